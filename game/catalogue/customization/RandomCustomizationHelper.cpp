#include "game/catalogue/customization/RandomCustomizationHelper.h"

#include "engine/random/Random.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::CarSystem {

void RandomCustomizationHelper::RandomizeCustomization(const CarDatabase_SO& car) {
    CustomizationGroupDict* groups = CarCustomizationDatabase_SO::GroupsOf(car);
    if (groups == nullptr) {
        return;
    }
    for (const auto& entry : Common::EnumTable<Common::CustomizationType>::entries) {
        const auto found = groups->find(entry.value);
        if (found == groups->end() || found->second.ItemList().empty()) {
            continue;
        }
        CustomizationGroup& group = found->second;
        const int count = static_cast<int>(group.ItemList().size());
        const int index = engine::Random::Range(0, count);
        group.SetSavedItemId(group.ItemList().at(static_cast<std::size_t>(index)).IDText());
    }
}

} // namespace Zentavo::CarSystem
