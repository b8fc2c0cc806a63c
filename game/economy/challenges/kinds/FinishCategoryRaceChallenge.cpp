/*
 * Creates, describes and scores a challenge to complete one race, with optional conditions on win,
 * category and car class. The generator switches those conditions on or off independently, and the
 * description and the controller both read the same flags, so a category that was drawn but not
 * enabled is shown as any and not tested. Category names come from the shared constants holder.
 */
#include "game/economy/challenges/kinds/FinishCategoryRaceChallenge.h"

#include "engine/random/Random.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

namespace {

// Looks up the translation key of a category; gives an empty string when the holder is not
// available or the map has no entry, so the caller needs no check of its own.
std::string CategoryNameKey(CarSystem::RaceCategory category) {
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    if (constants == nullptr) {
        return {};
    }
    const auto& keys = constants->RaceConstants().categoryNameKeys;
    const auto found = keys.find(category);
    return found == keys.end() ? std::string() : found->second;
}

} // namespace

std::string FinishCategoryRaceChallenge::GetLocalizedDescription() const {
    const std::string category = ChallengeTexts::TitleTranslation(
        FilterByRaceCategory ? CategoryNameKey(RaceCategory) : std::string("ANY"));
    return ChallengeTexts::Translate("CHALLENGES/FINISH_CATEGORY",
                                     {{"Win", ShouldWin ? "1" : "0"},
                                      {"RaceCategory", category},
                                      {"CarClass", ChallengeTexts::ClassText(*this, false)}});
}

void FinishCategoryRaceChallenge::Describe(engine::reflect::Describer<FinishCategoryRaceChallenge>& d) {
    d.Base<RaceRelatedChallengeMetaData>();
}

std::unique_ptr<FinishCategoryRaceChallenge> FinishCategoryRaceChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<FinishCategoryRaceChallenge>();
    RandomFillFields(*challenge);
    challenge->TargetValue = 1.0f;
    challenge->RaceCategory = static_cast<CarSystem::RaceCategory>(engine::Random::Range(0, 7));
    challenge->ShouldWin = engine::Random::value() < 0.5f;
    // The description does not mention a race type, so the filter the shared draw may have set is
    // turned off.
    challenge->FilterByRaceType = false;
    challenge->FilterByRaceCategory = engine::Random::value() > 0.5f;
    // Replaces the filter draw's choice of class filter; the class it may have drawn stays.
    challenge->FilterByCarClass = engine::Random::value() < 0.5f;
    return challenge;
}

void FinishCategoryRaceChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    AddValue(1.0f, [&race](const Common::Challenge&, const FinishCategoryRaceChallenge& description) {
        if (!description.IsCarRelatedFilterPass(race.categoryCarClass, race.raceType)) {
            return false;
        }
        // A lost race fails only if a win is required; with ShouldWin false, win and loss count
        // alike.
        if (description.ShouldWin && !race.isWin) {
            return false;
        }
        return !description.FilterByRaceCategory || race.raceCategory == description.RaceCategory;
    });
}

} // namespace Zentavo::Managers
