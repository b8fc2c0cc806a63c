/*
 * Offers a challenge to use nitro for a total number of seconds, and adds up the nitro time of
 * each race when it ends.
 */
#include "game/economy/challenges/kinds/UseNitroChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

std::string UseNitroChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/USE_NITRO",
                                     {{"TimeSeconds", ChallengeTexts::Number(TargetValue)}});
}

void UseNitroChallenge::Describe(engine::reflect::Describer<UseNitroChallenge>& d) {
    d.Base<Common::ChallengeMetaData>();
}

std::unique_ptr<UseNitroChallenge> UseNitroChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<UseNitroChallenge>();
    challenge->TargetValue = static_cast<float>(engine::Random::Range(10, 50));
    return challenge;
}

void UseNitroChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    // Races without nitro are skipped. With a target of 10, races of 4.5, 0 and 6 seconds add 4.5,
    // nothing and 6, which passes the target at 10.5.
    if (race.nitroSeconds > 0.0f) {
        AddValue(race.nitroSeconds, [](const Common::Challenge&, const UseNitroChallenge&) { return true; });
    }
}

} // namespace Zentavo::Managers
