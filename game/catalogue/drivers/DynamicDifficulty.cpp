#include "game/catalogue/drivers/DynamicDifficulty.h"

#include "engine/reflect/PolymorphicRegistry.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/drivers/DynamicDifficultyBasedOnCar.h"
#include "game/catalogue/drivers/DynamicDifficultyBasedOnRaceIndex.h"

namespace Zentavo::CarSystem {

float DynamicDifficulty::AverageUpgradeLevel(const CarDatabase_SO& car) {
    const CarUpgradeVariablesHolder& holder = car.GetCarUpgradeVariablesHolder();
    return holder.GetFinalTotalUpgradeLevel() /
           static_cast<float>(holder.CarConstants().CarUpgradeTypeCount());
}

void DynamicDifficulty::Describe(engine::reflect::Describer<DynamicDifficulty>& d) {
    d.Property("dynamicDifficultyType", "", &DynamicDifficulty::DynamicDifficultyType).Discriminator();
    // The rules join the family as soon as any rule is described, so no document meets a rule before
    // its kinds are known.
    using engine::reflect::PolymorphicRegistry;
    PolymorphicRegistry::Register<DynamicDifficulty, DynamicDifficultyBasedOnCar>(
        static_cast<int>(DynamicDifficultyType::BasedOnCar));
    PolymorphicRegistry::Register<DynamicDifficulty, DynamicDifficultyBasedOnRaceIndex>(
        static_cast<int>(DynamicDifficultyType::BasedOnRaceIndex));
}

} // namespace Zentavo::CarSystem
