#pragma once

#include "game/catalogue/customization/CustomizationGroup.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/prices/DynamicItemPrice.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/economy/currency/Buyable.h"
#include "game/foundation/common/CarEnums.h"

#include <memory>
#include <string>

// The car catalogue: one data asset per car entry (a model for one race type) carrying, in the same
// object, the player's progress on it: card status and count, stars earned, upgrade levels with fitted
// parts. Designer data comes from the car's content file; progress is saved inside the all-cars
// database as {"id","cus","cc","se","upg"}, and a car with no progress is left out.

namespace Zentavo::CarSystem {

class CarModel_SO;
class CarSystemConstantsHolder_SO;

// One car entry of the catalogue with the player's progress on it.
class CarDatabase_SO : public Common::Buyable {
public:
    CarDatabase_SO() = default;

    Common::CardUnlockStatus CardUnlockStatus() const { return cardUnlockStatus; }
    void SetCardUnlockStatus(Common::CardUnlockStatus status) { cardUnlockStatus = status; }
    int CardCount() const { return cardCount; }
    void SetCardCount(int count) { cardCount = count; }
    int StarsEarned() const { return starsEarned; }
    void SetStarsEarned(int stars) { starsEarned = stars; }
    bool IsUnlocked() const { return cardUnlockStatus == Common::CardUnlockStatus::UNLOCKED; }

    CarUpgradeVariablesHolder& GetCarUpgradeVariablesHolder() { return carUpgradeVariablesHolder; }
    CustomizationGroupDict& CustomizationGroups() { return customizationGroupDict; }
    const CustomizationGroupDict& CustomizationGroups() const { return customizationGroupDict; }
    const CarUpgradeVariablesHolder& GetCarUpgradeVariablesHolder() const {
        return carUpgradeVariablesHolder;
    }
    const CarModel_SO* CarModelSO() const { return carModelSO; }
    Common::RaceType RaceType() const { return raceType; }
    const std::string& CarDefaultThumbnail() const { return carDefaultThumbnail; }
    const std::shared_ptr<engine::Sprite>& CarThumbnail() const { return carThumbnail; }
    void SetCarThumbnail(std::shared_ptr<engine::Sprite> sprite) { carThumbnail = std::move(sprite); }
    engine::Transform* RuntimeTransform() const { return runtimeTransform.get(); }
    void SetRuntimeTransform(engine::Transform* transform) {
        runtimeTransform = engine::WeakRef<engine::Transform>(transform);
    }

    // Of the car's model; a car without a model is a content error (std::logic_error).
    Common::CarClass CarClass() const;
    CarSystem::CarManufacturer Manufacturer() const;
    CarSystem::CarModel CarModel() const;
    // The class's initial stars plus the stars earned.
    int StarLevel() const;

    std::shared_ptr<StoreSystem::Currency> Price() const override;
    const std::string& AddressableReferencePlayer() const;
    const std::string& AddressableReferenceAI() const;

    // The maker's raw name, a blank and the model's name.
    std::string CarName() const;
    std::string CarManufacturerName() const;
    std::string CarBrandString() const;
    std::string CarModelString() const;
    // The placeholder brand icon of the car's race type.
    std::string CarBrandSmallLogo() const;

    void Init() { carUpgradeVariablesHolder.Init(this); }
    // A run-time copy with the same id and designer data, stage 1 on every upgrade, no timers, no parts
    // and no card progress (locked, no cards, no stars): it belongs to the caller and is never saved.
    std::unique_ptr<CarDatabase_SO> Clone() const;
    // Where the car's snapshot picture is kept; empty when the data folder cannot hold it.
    std::string GetImageSavePath() const;

    Common::StarUpStatus GetStarUpStatus() const;
    int GetCardCountInCurrentProgress() const;

    const CarSystemConstantsHolder_SO& Constants() const;

    bool IsDefault() const override;
    void SetToDefaultValues() override;
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<CarDatabase_SO>& d);

    // Designer data.
    CarDynamicItemPrice dynamicItemPrice;
    CarModel_SO* carModelSO = nullptr;
    Common::RaceType raceType = Common::RaceType::DRIFT;
    std::string carDefaultThumbnail;

private:
    const CarModel_SO& Model() const;

    Common::CardUnlockStatus cardUnlockStatus = Common::CardUnlockStatus::LOCKED;
    int cardCount = 0;
    // The car's customization groups: the items come from the customization content when the car
    // loads, the player's choices and unlocks from the save.
    CustomizationGroupDict customizationGroupDict;
    CarUpgradeVariablesHolder carUpgradeVariablesHolder;
    int starsEarned = 0;
    std::shared_ptr<engine::Sprite> carThumbnail;
    engine::WeakRef<engine::Transform> runtimeTransform;
    CarSystemConstantsHolder_SO* carSystemConstantsHolder_SO = nullptr;
};

} // namespace Zentavo::CarSystem
