/*
 * Offers a challenge to upgrade cars a number of times, and counts upgrades as the car system
 * reports them, outside any race. The class and race type filters come from the shared random
 * fill, and the generator may add a filter on one upgrade type. An upgrade adds 1 to a challenge
 * when it passes all the filters that challenge has switched on.
 */
#include "game/economy/challenges/kinds/UpgradeCarChallenge.h"

#include "engine/random/Random.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/challenges/ChallengeTexts.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::Managers {

std::string UpgradeCarChallenge::GetLocalizedDescription() const {
    // CarUpgradeType holds a value even when its filter is off, so the flag decides whether the
    // text names it or says any.
    const std::string upgradeType =
        FilterByCarUpgradeType ? ChallengeTexts::TitleTranslation(Common::EnumToString(CarUpgradeType))
                               : ChallengeTexts::TitleTranslation("ANY");
    return ChallengeTexts::Translate("CHALLENGES/UPGRADE_CAR",
                                     {{"Number", ChallengeTexts::Number(TargetValue)},
                                      {"CarClass", ChallengeTexts::ClassText(*this, true)},
                                      {"UpgradeType", upgradeType}});
}

void UpgradeCarChallenge::Describe(engine::reflect::Describer<UpgradeCarChallenge>& d) {
    d.Base<CarRelatedChallengeMetaData>();
    d.Field("CarUpgradeType", "cut", &UpgradeCarChallenge::CarUpgradeType);
    d.Field("FilterByCarUpgradeType", "fcut", &UpgradeCarChallenge::FilterByCarUpgradeType);
}

std::unique_ptr<UpgradeCarChallenge> UpgradeCarChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<UpgradeCarChallenge>();
    challenge->TargetValue = static_cast<float>(engine::Random::Range(3, 10));
    RandomFillFields(*challenge);
    // A draw of 0.3 asks for one upgrade type; a draw of 0.7 leaves the filter off and the type at
    // its ENGINE default.
    if (engine::Random::value() < 0.5f) {
        challenge->FilterByCarUpgradeType = true;
        challenge->CarUpgradeType = static_cast<Common::CarUpgradeType>(engine::Random::Range(0, 6));
    }
    return challenge;
}

void UpgradeCarChallengeController::OnEnableInit() {
    ChallengeControllerOf::OnEnableInit();
    CarSystem::EventManager::OnCarUpgraded.Subscribe(this, &UpgradeCarChallengeController::OnCarUpgraded);
}

void UpgradeCarChallengeController::OnDisableInit() {
    ChallengeControllerOf::OnDisableInit();
    CarSystem::EventManager::OnCarUpgraded.Unsubscribe(this, &UpgradeCarChallengeController::OnCarUpgraded);
}

void UpgradeCarChallengeController::OnCarUpgraded(CarSystem::CarDatabase_SO* car,
                                                  Common::CarUpgradeType upgradeType) {
    // The filter below reads the class and race type from the car, so an event without one is
    // dropped first.
    if (car == nullptr) {
        return;
    }
    AddValue(1.0f, [car, upgradeType](const Common::Challenge&, const UpgradeCarChallenge& description) {
        if (!description.IsCarRelatedFilterPass(car->CarClass(), car->RaceType())) {
            return false;
        }
        // The flag is tested first: with it off any type counts, and the default ENGINE is not
        // taken as a demand.
        return !description.FilterByCarUpgradeType || upgradeType == description.CarUpgradeType;
    });
}

} // namespace Zentavo::Managers
