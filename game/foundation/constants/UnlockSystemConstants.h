#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/CarEnums.h"

#include <limits>
#include <map>
#include <vector>

namespace Zentavo::Common {

class CarConstantsHolder_SO;

// The card thresholds of the car unlock system: per class, the cumulative card totals that unlock a
// car (entry 0) and reach each of its stars (entry k), and the stars a car shows before any is
// earned. Designer data, never saved.
class UnlockSystemConstants final : public engine::DataAsset {
public:
    static constexpr int NoMoreSteps = std::numeric_limits<int>::max();

    CarConstantsHolder_SO* CarConstantsHolder() const { return carConstantsHolder_SO; }
    const std::map<CarClass, int>& CarInitialStarCount() const { return carInitialStarCount; }
    const std::map<CarClass, std::vector<int>>& CarUnlockValues() const { return carUnlockValues; }

    // For a car of the class, locked or not, with that many stars earned. A car that earned every
    // star has no next step (NoMoreSteps). Throw std::out_of_range for a class or step the tables lack.
    int GetTotalRequiredCardCountForNextStep(CarClass carClass, bool isLocked, int starsEarned) const;
    int GetTotalRequiredCardCountForCurrentStep(CarClass carClass, bool isLocked, int starsEarned) const;
    int GetRequiredCardCountForNextStep(CarClass carClass, bool isLocked, int starsEarned) const;

    void OnEnable() override;

    static void Describe(engine::reflect::Describer<UnlockSystemConstants>& d);

private:
    int ExtraStarCount() const;
    const std::vector<int>& TotalsOf(CarClass carClass) const;

    CarConstantsHolder_SO* carConstantsHolder_SO = nullptr;
    std::map<CarClass, int> carInitialStarCount;
    std::map<CarClass, std::vector<int>> carUnlockValues;
};

} // namespace Zentavo::Common
