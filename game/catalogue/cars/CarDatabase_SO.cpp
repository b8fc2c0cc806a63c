/*
 * Answers questions about one catalogue car by combining three sources: its model (class, maker,
 * templates), the shared constants (names, star and card thresholds) and the player's progress
 * held in the object. OnEnable caches the constants, fills in missing customization groups and
 * ties the upgrade holder to this car. IsDefault, SetToDefaultValues, Clone and Describe each
 * handle the progress fields, so a new one has to be considered in all four.
 */
#include "game/catalogue/cars/CarDatabase_SO.h"

#include "engine/reflect/Reflect.h"
#include "game/catalogue/cars/CarModel_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/foundation/rendering/SnapshotHelper.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

const CarModel_SO& CarDatabase_SO::Model() const {
    if (carModelSO == nullptr) {
        throw std::logic_error("car \"" + IdText() + "\" has no car model");
    }
    return *carModelSO;
}

// The cached pointer is set by OnEnable or Clone; a car that went through neither falls back to
// the shared instance, which throws rather than returning null.
const CarSystemConstantsHolder_SO& CarDatabase_SO::Constants() const {
    return carSystemConstantsHolder_SO != nullptr ? *carSystemConstantsHolder_SO
                                                  : *CarSystemConstantsHolder_SO::Instance();
}

Common::CarClass CarDatabase_SO::CarClass() const {
    return Model().CarClass();
}
CarManufacturer CarDatabase_SO::Manufacturer() const {
    return Model().CarManufacturer();
}
CarModel CarDatabase_SO::CarModel() const {
    return Model().CarModel();
}

// With 2 initial stars for the class and 3 earned, the level is 5. Only the earned part is stored,
// so a change to the class's initial count shifts the level of existing cars too.
int CarDatabase_SO::StarLevel() const {
    return Constants().UnlockSystemConstants().CarInitialStarCount().at(CarClass()) + starsEarned;
}

// The price depends on the class, so a car without a model throws here as well.
std::shared_ptr<StoreSystem::Currency> CarDatabase_SO::Price() const {
    return dynamicItemPrice.GetCurrency(CarClass());
}

const std::string& CarDatabase_SO::AddressableReferencePlayer() const {
    return Model().GetAddressable(raceType, true);
}
const std::string& CarDatabase_SO::AddressableReferenceAI() const {
    return Model().GetAddressable(raceType, false);
}

std::string CarDatabase_SO::CarName() const {
    const CarSystemConstantsHolder_SO& constants = Constants();
    return constants.CarmanufacturerInfos().at(Manufacturer()).name + " " +
           constants.CarModelNames().at(CarModel());
}

std::string CarDatabase_SO::CarManufacturerName() const {
    return Constants().CarmanufacturerInfos().at(Manufacturer()).name;
}

std::string CarDatabase_SO::CarBrandString() const {
    return Model().CarBrandString();
}
std::string CarDatabase_SO::CarModelString() const {
    return Model().CarModelString();
}

// Chosen by race type, not by maker; the maker's own logo comes from
// CarModel_SO::CarBrandSmallLogo.
std::string CarDatabase_SO::CarBrandSmallLogo() const {
    return Constants().RaceConstants().brandPlaceHolderCategoryIcons.at(raceType);
}

// Copies the described members first and then clears the progress that came along with them, so
// the resets have to stay after CopyMembers.
std::unique_ptr<CarDatabase_SO> CarDatabase_SO::Clone() const {
    auto copy = std::make_unique<CarDatabase_SO>();
    engine::reflect::CopyMembers(*copy, *this);
    copy->name = name + "(Clone)";
    // Not listed in Describe, so it is carried over by hand.
    copy->carSystemConstantsHolder_SO = carSystemConstantsHolder_SO;
    copy->cardUnlockStatus = Common::CardUnlockStatus::LOCKED;
    copy->cardCount = 0;
    copy->starsEarned = 0;
    copy->carUpgradeVariablesHolder.SetToDefaultValues();
    // Ties the copy's upgrade holder to the copy itself instead of the source car.
    copy->Init();
    return copy;
}

// The file is keyed by the asset name, so a clone asks for a path under its own "(Clone)" name.
std::string CarDatabase_SO::GetImageSavePath() const {
    return Helper::SnapshotHelper::ThumbnailPath("CarThumbs", name);
}

Common::StarUpStatus CarDatabase_SO::GetStarUpStatus() const {
    const CarSystemConstantsHolder_SO& constants = Constants();
    // Tested before the card lookup, because a car with all extra stars has no next step to ask a
    // threshold for.
    if (starsEarned >= constants.CarConstantsHolder().ExtraStarCount()) {
        return Common::StarUpStatus::MAX_OUT;
    }
    const bool locked = cardUnlockStatus == Common::CardUnlockStatus::LOCKED;
    const int needed = constants.UnlockSystemConstants().GetTotalRequiredCardCountForNextStep(
        CarClass(), locked, starsEarned);
    // Thresholds are inclusive: if the next step needs 10 cards in total, 9 gives STARUP_NOT_READY
    // and 10 gives STARUP_READY.
    return cardCount < needed ? Common::StarUpStatus::STARUP_NOT_READY : Common::StarUpStatus::STARUP_READY;
}

// cardCount is measured against a running total, so the cards of the current step are what remains
// above its threshold: 25 cards with a threshold of 10 give 15.
int CarDatabase_SO::GetCardCountInCurrentProgress() const {
    const bool locked = cardUnlockStatus != Common::CardUnlockStatus::UNLOCKED;
    return cardCount - Constants().UnlockSystemConstants().GetTotalRequiredCardCountForCurrentStep(
                           CarClass(), locked, starsEarned);
}

// True only when every part of the progress is untouched. One earned star, one card or one changed
// customization group is enough to make the car count as having progress.
bool CarDatabase_SO::IsDefault() const {
    return Buyable::IsDefault() && cardUnlockStatus == Common::CardUnlockStatus::LOCKED && cardCount == 0 &&
           carUpgradeVariablesHolder.IsDefault() && starsEarned == 0 &&
           CarCustomizationDatabase_SO::IsDefault(customizationGroupDict);
}

// Must leave the car in a state that IsDefault accepts, so both have to cover the same fields.
// Designer data such as the model and race type stays as it is.
void CarDatabase_SO::SetToDefaultValues() {
    Buyable::SetToDefaultValues();
    starsEarned = 0;
    cardUnlockStatus = Common::CardUnlockStatus::LOCKED;
    cardCount = 0;
    carUpgradeVariablesHolder.SetToDefaultValues();
    CarCustomizationDatabase_SO::SetToDefaultValues(customizationGroupDict);
}

void CarDatabase_SO::OnEnable() {
    carSystemConstantsHolder_SO = CarSystemConstantsHolder_SO::Instance();
    // The groups' items are designers' data kept with the customization content; the car holds
    // its own copy so its save carries the player's choices with the rest of the car.
    if (customizationGroupDict.empty()) {
        if (CarCustomizationDatabase_SO* customization = CarCustomizationDatabase_SO::Instance()) {
            // Groups are looked up by the car's asset name; with no match the dictionary stays
            // empty. Groups already present are never replaced, so enabling the car again keeps
            // the player's choices.
            if (const CustomizationGroupDict* groups = customization->Find(name)) {
                customizationGroupDict = *groups;
            }
        }
    }
    Init();
}

// The short second names, such as "cus" and "cc", are the keys of the saved progress; renaming one
// would make existing saves lose that value.
void CarDatabase_SO::Describe(engine::reflect::Describer<CarDatabase_SO>& d) {
    d.Base<Common::Buyable>();
    d.Field("CardUnlockStatus", "cus", &CarDatabase_SO::cardUnlockStatus)
        .Default(Common::CardUnlockStatus::LOCKED);
    d.Field("CardCount", "cc", &CarDatabase_SO::cardCount);
    d.Field("customizationGroupDict", "cust", &CarDatabase_SO::customizationGroupDict);
    d.Field("StarsEarned", "se", &CarDatabase_SO::starsEarned);
    d.Field("carUpgradeVariablesHolder", "upg", &CarDatabase_SO::carUpgradeVariablesHolder);
    d.Field("dynamicItemPrice", "", &CarDatabase_SO::dynamicItemPrice);
    d.Field("carModelSO", "", &CarDatabase_SO::carModelSO);
    d.Field("raceType", "", &CarDatabase_SO::raceType);
    d.Field("carDefaultThumbnail", "", &CarDatabase_SO::carDefaultThumbnail);
}

} // namespace Zentavo::CarSystem
