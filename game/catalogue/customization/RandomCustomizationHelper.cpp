/*
 * Both public overloads run one template that walks the customization types in table order and
 * saves the id of a drawn item in each group the car has. They differ only in the generator that
 * supplies the index. The choice is stored in the group as its saved item; putting it on a car
 * model is not done here.
 */
#include "game/catalogue/customization/RandomCustomizationHelper.h"

#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::CarSystem {

namespace {

template <class DrawIndex> void Randomize(const CarDatabase_SO& car, DrawIndex drawIndex) {
    CustomizationGroupDict* groups = CarCustomizationDatabase_SO::GroupsOf(car);
    if (groups == nullptr) {
        return;
    }
    for (const auto& entry : Common::EnumTable<Common::CustomizationType>::entries) {
        const auto found = groups->find(entry.value);
        // Skipping before the draw means an absent or empty group uses up no random number, and
        // the count handed to drawIndex is at least 1.
        if (found == groups->end() || found->second.ItemList().empty()) {
            continue;
        }
        CustomizationGroup& group = found->second;
        const int index = drawIndex(static_cast<int>(group.ItemList().size()));
        group.SetSavedItemId(group.ItemList().at(static_cast<std::size_t>(index)).IDText());
    }
}

} // namespace

void RandomCustomizationHelper::RandomizeCustomization(const CarDatabase_SO& car) {
    Randomize(car, [](int count) { return engine::Random::Range(0, count); });
}

void RandomCustomizationHelper::RandomizeCustomization(const CarDatabase_SO& car,
                                                       engine::RandomGenerator& generator) {
    Randomize(car, [&generator](int count) { return generator.Range(0, count); });
}

} // namespace Zentavo::CarSystem
