/*
 * Resolves the all-cars database on first use, judges the demand against the active car before the
 * other unlocked ones, and builds the requirement texts from translation keys.
 */
#include "game/catalogue/unlock/Requirement_Base.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/foundation/text/LocalizationHelper.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

AllCarsDatabase_SO& Requirement_Base::AllCarsDatabase() const {
    // The looked-up pointer is kept, so a database given through the setter wins over the
    // content's instance. Giving nullptr brings the instance back, and a failed lookup is tried
    // again on the next call.
    if (mAllCarsDatabase == nullptr) {
        mAllCarsDatabase = AllCarsDatabase_SO::Instance();
    }
    if (mAllCarsDatabase == nullptr) {
        throw std::runtime_error("a requirement has no all-cars database to judge");
    }
    return *mAllCarsDatabase;
}

Common::RequirementMetState Requirement_Base::IsRequirementMet() const {
    const AllCarsDatabase_SO& cars = AllCarsDatabase();
    if (DoesCarMeetsReq(cars.ActiveCarDatabase())) {
        return Common::RequirementMetState::CurrentCarMeets;
    }
    for (const CarDatabase_SO* car : cars.GetUnlockedCars()) {
        if (DoesCarMeetsReq(car)) {
            return Common::RequirementMetState::AnotherUserCarMeets;
        }
    }
    return Common::RequirementMetState::NONE;
}

Query<CarDatabase_SO> Requirement_Base::ApplyMetFiler(const Query<CarDatabase_SO>& cars) const {
    // The lambda holds this requirement by pointer, so the requirement must outlive every walk of
    // the returned query.
    return cars.Where([this](const CarDatabase_SO& car) { return DoesCarMeetsReq(&car); });
}

std::string Requirement_Base::Translate(std::string_view key, std::string value) {
    std::string fullKey(localizationCategory);
    fullKey += key;
    return Common::LocalizationHelper::GetTranslation(fullKey, {{"X", std::move(value)}});
}

} // namespace Zentavo::CarSystem
