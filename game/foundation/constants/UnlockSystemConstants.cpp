/*
 * Answers how many cards a car needs for its next unlock or star, from per-class tables of
 * cumulative totals. The three queries share one path: the earned stars are checked against the
 * limit held by the car constants, then TotalsOf finds the table of the class and TotalAt reads
 * one entry with a range check. OnEnable goes over the same tables in advance and logs gaps, while
 * the queries throw when they meet one.
 */
#include "game/foundation/constants/UnlockSystemConstants.h"

#include "engine/log/Debug.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"

#include <algorithm>
#include <stdexcept>

namespace Zentavo::Common {

namespace {

// The sign is tested before the cast, so only a non-negative step is compared with the unsigned
// size. The class is passed in just for the error text.
int TotalAt(const std::vector<int>& totals, int step, CarClass carClass) {
    if (step < 0 || static_cast<std::size_t>(step) >= totals.size()) {
        throw std::out_of_range("the unlock constants have no card total " + std::to_string(step) +
                                " for class " + EnumToString(carClass));
    }
    return totals[static_cast<std::size_t>(step)];
}

} // namespace

void UnlockSystemConstants::Describe(engine::reflect::Describer<UnlockSystemConstants>& d) {
    d.Field("carConstantsHolder_SO", "", &UnlockSystemConstants::carConstantsHolder_SO);
    d.Field("carInitialStarCount", "", &UnlockSystemConstants::carInitialStarCount);
    d.Field("carUnlockValues", "", &UnlockSystemConstants::carUnlockValues);
}

// Every query calls this first, so without car constants even a question about a locked car
// throws.
int UnlockSystemConstants::ExtraStarCount() const {
    if (carConstantsHolder_SO == nullptr) {
        throw std::out_of_range("\"" + name + "\" has no car constants");
    }
    return carConstantsHolder_SO->ExtraStarCount();
}

// Returns a reference into carUnlockValues, which stays valid only while that entry exists.
const std::vector<int>& UnlockSystemConstants::TotalsOf(CarClass carClass) const {
    const auto found = carUnlockValues.find(carClass);
    if (found == carUnlockValues.end()) {
        throw std::out_of_range("\"" + name + "\" has no card totals for class " + EnumToString(carClass));
    }
    return found->second;
}

int UnlockSystemConstants::GetTotalRequiredCardCountForNextStep(CarClass carClass, bool isLocked,
                                                                int starsEarned) const {
    // This test comes before the table lookup, so a car with all its stars gets NoMoreSteps even
    // if its class has no table.
    if (starsEarned >= ExtraStarCount()) {
        return NoMoreSteps;
    }
    const auto& totals = TotalsOf(carClass);
    // With totals 10, 30, 70 and a limit of 2 stars, a locked car gets 10, an unlocked one with 0
    // stars gets 30 and one with 1 star gets 70.
    return isLocked ? TotalAt(totals, 0, carClass) : TotalAt(totals, starsEarned + 1, carClass);
}

int UnlockSystemConstants::GetTotalRequiredCardCountForCurrentStep(CarClass carClass, bool isLocked,
                                                                   int starsEarned) const {
    if (starsEarned >= ExtraStarCount()) {
        return NoMoreSteps;
    }
    // A locked car has reached no threshold, so it gets 0 without a table lookup. Entry 0 is the
    // unlock itself, which makes it the current total of an unlocked car with 0 stars.
    return isLocked ? 0 : TotalAt(TotalsOf(carClass), starsEarned, carClass);
}

int UnlockSystemConstants::GetRequiredCardCountForNextStep(CarClass carClass, bool isLocked,
                                                           int starsEarned) const {
    if (starsEarned >= ExtraStarCount()) {
        return NoMoreSteps;
    }
    const auto& totals = TotalsOf(carClass);
    if (isLocked) {
        return TotalAt(totals, 0, carClass);
    }
    // The totals are cumulative, so the cost of one step is the difference of two neighbours: with
    // 10, 30, 70 and 1 star it is 70 - 30 = 40.
    return TotalAt(totals, starsEarned + 1, carClass) - TotalAt(totals, starsEarned, carClass);
}

void UnlockSystemConstants::OnEnable() {
    // Missing car constants count as 0 stars here instead of throwing, so the tables are still
    // checked for at least their unlock entry.
    const int extraStars = carConstantsHolder_SO == nullptr ? 0 : carConstantsHolder_SO->ExtraStarCount();
    for (const CarClass carClass : EnumValues<CarClass>()) {
        if (!carInitialStarCount.contains(carClass)) {
            engine::Debug::LogError("\"" + name + "\": carInitialStarCount has no entry for class " +
                                    EnumToString(carClass));
        }
        const auto found = carUnlockValues.find(carClass);
        // The highest entry a query reads is the star limit itself, hence limit + 1 entries. Equal
        // neighbours pass as sorted, and such a step costs 0 cards.
        if (found == carUnlockValues.end() ||
            found->second.size() < static_cast<std::size_t>(extraStars) + 1 ||
            !std::is_sorted(found->second.begin(), found->second.end())) {
            engine::Debug::LogError("\"" + name + "\": carUnlockValues of class " + EnumToString(carClass) +
                                    " needs at least " + std::to_string(extraStars + 1) +
                                    " ascending totals");
        }
    }
}

} // namespace Zentavo::Common
