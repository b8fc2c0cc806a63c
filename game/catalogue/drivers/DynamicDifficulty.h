#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"

#include <cstdint>
#include <map>
#include <memory>

// Dynamic difficulty: how strong a category's opponents are made. A rule gives the average upgrade
// level the opponents should reach (in stage levels, stage 1 being the lowest) and sets an opponent
// car's upgrade levels to match; the difficulty classes of the race buttons compare that target with
// the player's car.
//
// Two rules exist: around the player's car (a random offset inside a range, drawn from the engine's
// shared generator, so the race set-up seeds it first) and along the category's progress (a curve from
// the list's first race to its last). Content names the rule under "dynamicDifficultyType".

namespace Zentavo::CarSystem {

class CarDatabase_SO;
class RaceCategoryListHolder_SO;

enum class DynamicDifficultyType : std::int32_t {
    BasedOnCar = 0,
    BasedOnRaceIndex = 1,
};

// The base of the rules; see the banner above.
class DynamicDifficulty {
public:
    virtual ~DynamicDifficulty() = default;

    virtual CarSystem::DynamicDifficultyType DynamicDifficultyType() const = 0;
    virtual double GetTargetAverageUpgradeLevel(const RaceCategoryListHolder_SO& raceCategoryList,
                                                const CarDatabase_SO& referenceCar) const = 0;
    virtual double GetTargetAverageUpgradeLevel(int raceIndex,
                                                const RaceCategoryListHolder_SO& raceCategoryList,
                                                float referenceLevel) const = 0;

    // The car's final total upgrade level over the number of upgrade types.
    static float AverageUpgradeLevel(const CarDatabase_SO& car);

    static void Describe(engine::reflect::Describer<DynamicDifficulty>& d);

protected:
    DynamicDifficulty() = default;
    DynamicDifficulty(const DynamicDifficulty&) = default;
    DynamicDifficulty& operator=(const DynamicDifficulty&) = default;
};

// The rule of each category; a category without an entry, or with an empty one, has no rule.
using CategoryDifficultyTypes = std::map<RaceCategory, std::shared_ptr<DynamicDifficulty>>;

} // namespace Zentavo::CarSystem
