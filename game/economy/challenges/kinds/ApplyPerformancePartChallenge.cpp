/*
 * Builds, describes and scores a challenge that is met by installing one performance part of a
 * drawn rarity. The generator fills in the target and the rarity, the description turns that
 * rarity into translated text, and the controller compares it with the rarity of parts reported by
 * the car system's install event. The controller hears that event between OnEnableInit and
 * OnDisableInit.
 */
#include "game/economy/challenges/kinds/ApplyPerformancePartChallenge.h"

#include "engine/random/Random.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/economy/challenges/ChallengeTexts.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::Managers {

std::string ApplyPerformancePartChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate(
        "CHALLENGES/APPLY_PERFORMANCE_PART",
        {{"Rarity", ChallengeTexts::TitleTranslation(
                        "RARITY/" + ChallengeTexts::KeyCase(Common::EnumToString(Rarity)))}});
}

void ApplyPerformancePartChallenge::Describe(engine::reflect::Describer<ApplyPerformancePartChallenge>& d) {
    d.Base<Common::ChallengeMetaData>();
    d.Field("Rarity", "r", &ApplyPerformancePartChallenge::Rarity);
}

std::unique_ptr<ApplyPerformancePartChallenge>
ApplyPerformacePartChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<ApplyPerformancePartChallenge>();
    challenge->TargetValue = 1.0f;
    // The drawn number is cast straight to the enum, so reordering Common::Rarity changes which
    // rarities can be asked for.
    challenge->Rarity = static_cast<Common::Rarity>(engine::Random::Range(0, 4));
    return challenge;
}

void ApplyPerformacePartChallengeController::OnEnableInit() {
    ChallengeControllerOf::OnEnableInit();
    CarSystem::EventManager::OnPerformancePartInstalled.Subscribe(
        this, &ApplyPerformacePartChallengeController::OnPerformancePartInstalled);
}

// Passes the same object and method as OnEnableInit; if the two differ, the event keeps calling
// this controller after it is disabled.
void ApplyPerformacePartChallengeController::OnDisableInit() {
    ChallengeControllerOf::OnDisableInit();
    CarSystem::EventManager::OnPerformancePartInstalled.Unsubscribe(
        this, &ApplyPerformacePartChallengeController::OnPerformancePartInstalled);
}

void ApplyPerformacePartChallengeController::OnPerformancePartInstalled(CarSystem::CarDatabase_SO*,
                                                                        Common::CarUpgradeType, int,
                                                                        CarSystem::PerformancePart* part) {
    // Without a part there is no rarity to compare, and the test below dereferences the pointer.
    if (part == nullptr) {
        return;
    }
    AddValue(1.0f, [part](const Common::Challenge&, const ApplyPerformancePartChallenge& description) {
        return part->Rarity() == description.Rarity;
    });
}

} // namespace Zentavo::Managers
