/*
 * Counts a car's changed customization groups and compares the count with a minimum.
 */
#include "game/catalogue/unlock/CarCustomizationRequirement.h"

#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"

#include <string>

namespace Zentavo::CarSystem {

int CarCustomizationRequirement::CustomizationCount(const CarDatabase_SO& carDatabase) {
    const CustomizationGroupDict* groups = CarCustomizationDatabase_SO::GroupsOf(carDatabase);
    if (groups == nullptr) {
        return 0;
    }
    int count = 0;
    for (const auto& [type, group] : *groups) {
        // Compares saved with default ids, so a group set back to its default no longer counts.
        // Four groups with one changed give 1.
        count += group.SavedItemId() != group.DefaultItemId() ? 1 : 0;
    }
    return count;
}

bool CarCustomizationRequirement::DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const {
    // A minimum of 0 accepts every non-null car, even one without groups; a null car fails
    // whatever the minimum.
    return carDatabase != nullptr && CustomizationCount(*carDatabase) >= minCustomizationCount;
}

std::string CarCustomizationRequirement::LocalizedUITextForRequirement() const {
    return Translate("MIN_CUSTOMIZATION_COUNT", std::to_string(minCustomizationCount));
}

void CarCustomizationRequirement::Describe(engine::reflect::Describer<CarCustomizationRequirement>& d) {
    d.Field("minCustomizationCount", "", &CarCustomizationRequirement::minCustomizationCount);
}

} // namespace Zentavo::CarSystem
