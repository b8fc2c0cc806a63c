/*
 * Creates, describes and scores a challenge to buy one customization item of a drawn kind. The
 * generator starts from the shared car filters and adds the kind, the description names the kind
 * and the car class, and the controller checks both when the car system reports a purchase. The
 * purchase event reaches the controller between OnEnableInit and OnDisableInit.
 */
#include "game/economy/challenges/kinds/BuyCustomizationItemChallenge.h"

#include "engine/random/Random.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/challenges/ChallengeTexts.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::Managers {

std::string BuyCustomizationItemChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate(
        "CHALLENGES/BUY_CUSTOMIZATION_ITEM",
        {{"CustomizationType",
          ChallengeTexts::TitleTranslation(ChallengeTexts::KeyCase(Common::EnumToString(CustomizationType)))},
         {"CarClass", ChallengeTexts::ClassText(*this, false)}});
}

void BuyCustomizationItemChallenge::Describe(engine::reflect::Describer<BuyCustomizationItemChallenge>& d) {
    d.Base<CarRelatedChallengeMetaData>();
    d.Field("CustomizationType", "ct", &BuyCustomizationItemChallenge::CustomizationType);
}

std::unique_ptr<BuyCustomizationItemChallenge>
BuyCustomizationItemChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<BuyCustomizationItemChallenge>();
    RandomFillFields(*challenge);
    // The text above has no race type, so a filter on it would be a condition the player is not
    // told about. It is cleared after RandomFillFields, which may have set it.
    challenge->FilterByRaceType = false;
    // Draws again while the result is Neon, so no single other kind gets Neon's share of the draw,
    // as it would if Neon were mapped to a fixed kind.
    do {
        challenge->CustomizationType = static_cast<Common::CustomizationType>(engine::Random::Range(0, 9));
    } while (challenge->CustomizationType == Common::CustomizationType::Neon);
    challenge->TargetValue = 1.0f;
    return challenge;
}

void BuyCustomizationItemChallengeController::OnEnableInit() {
    ChallengeControllerOf::OnEnableInit();
    CarSystem::EventManager::OnCustomizationItemBuy.Subscribe(
        this, &BuyCustomizationItemChallengeController::OnCustomizationItemBuy);
}

void BuyCustomizationItemChallengeController::OnDisableInit() {
    ChallengeControllerOf::OnDisableInit();
    CarSystem::EventManager::OnCustomizationItemBuy.Unsubscribe(
        this, &BuyCustomizationItemChallengeController::OnCustomizationItemBuy);
}

void BuyCustomizationItemChallengeController::OnCustomizationItemBuy(CarSystem::CarDatabase_SO* car,
                                                                     CarSystem::CustomizationItem* item) {
    // The properties are checked here because the kind is read from them before any challenge is
    // looked at.
    if (car == nullptr || item == nullptr || item->GetCustomizationItemProperties() == nullptr) {
        return;
    }
    const Common::CustomizationType type = item->GetCustomizationItemProperties()->CustomizationType();
    AddValue(1.0f, [car, type](const Common::Challenge&, const BuyCustomizationItemChallenge& description) {
        return type == description.CustomizationType &&
               description.IsCarRelatedFilterPass(car->CarClass(), car->RaceType());
    });
}

} // namespace Zentavo::Managers
