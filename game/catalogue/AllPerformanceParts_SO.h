#pragma once

#include "game/catalogue/PerformancePart.h"
#include "game/foundation/save/SaveableDatabaseRootOnly.h"

namespace Zentavo::CarSystem {

// The saved database of every performance part the player can hold. It is "app" of the full-save text.
class AllPerformanceParts_SO final : public SaveSystem::SaveableDatabaseRootOnly<PerformancePart> {
public:
    static void Describe(engine::reflect::Describer<AllPerformanceParts_SO>& d) {
        d.Base<SaveSystem::SaveableDatabaseRootOnly<PerformancePart>>();
    }
};

} // namespace Zentavo::CarSystem
