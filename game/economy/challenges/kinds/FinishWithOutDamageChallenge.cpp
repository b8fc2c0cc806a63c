/*
 * Creates and scores a challenge to finish several races with little damage. The generator draws
 * the number of races, and the controller adds 1 for a race whose total damage stays under the
 * fixed limit. The outcome of the race is not looked at.
 */
#include "game/economy/challenges/kinds/FinishWithOutDamageChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

std::string FinishWithOutDamageChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/FINISH_WITHOUT_DAMAGE",
                                     {{"Number", ChallengeTexts::Number(TargetValue)}});
}

void FinishWithOutDamageChallenge::Describe(engine::reflect::Describer<FinishWithOutDamageChallenge>& d) {
    d.Base<Common::ChallengeMetaData>();
}

std::unique_ptr<FinishWithOutDamageChallenge>
FinishWithOutDamageChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<FinishWithOutDamageChallenge>();
    challenge->TargetValue = static_cast<float>(engine::Random::Range(5, 10));
    return challenge;
}

void FinishWithOutDamageChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    // The limit is the same for every challenge, so it is checked once here and the test passed to
    // AddValue accepts them all.
    if (race.carTotalDamage < DamageLimit) {
        AddValue(1.0f, [](const Common::Challenge&, const FinishWithOutDamageChallenge&) { return true; });
    }
}

} // namespace Zentavo::Managers
