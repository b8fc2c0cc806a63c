/*
 * Gives access to the content's performance-part database and checks that content when it is
 * enabled.
 */
#include "game/catalogue/AllPerformanceParts_SO.h"

#include "engine/assets/Resources.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/CatalogueContentCheck.h"

namespace Zentavo::CarSystem {

AllPerformanceParts_SO* AllPerformanceParts_SO::Instance() {
    // Comes before Load, since content files name their types and the loader must know them by
    // then.
    RegisterCatalogueAssetTypes();
    return engine::Resources::Load<AllPerformanceParts_SO>(ResourceName);
}

Query<PerformancePart> AllPerformanceParts_SO::AllParts() const {
    // Returns a reference to the live list, so the query must not outlive this object.
    return Query<PerformancePart>([this]() -> const std::vector<PerformancePart*>& { return items; });
}

void AllPerformanceParts_SO::OnEnable() {
    CatalogueContentCheck::Report(CatalogueContentCheck::Check(*this));
}

void AllPerformanceParts_SO::Describe(engine::reflect::Describer<AllPerformanceParts_SO>& d) {
    d.Base<SaveSystem::SaveableDatabaseRootOnly<PerformancePart>>();
}

} // namespace Zentavo::CarSystem
