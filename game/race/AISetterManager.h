#pragma once

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class DynamicDifficulty;
class RaceCategoryListHolder_SO;
class Race_SO_Base;
} // namespace Zentavo::CarSystem

namespace Zentavo::InGameSystem {

// Chooses a race's opponents before the race scene loads: which cars they drive, how far those
// are upgraded, how they are painted and who drives them, as the category's flags ask. Every step
// seeds the engine's shared generator from the category, race and class, so the same race always
// gets the same opponents; at the end the generator is reseeded from the clock so later draws in
// the game are not repeatable. What it writes stays in the race until its next set-up.
//
// The race buttons make one when enabled, then call SetSelectedCar and SetAIs after they have
// written the active race.
class AISetterManager {
public:
    AISetterManager(CarSystem::RaceCategoryListHolder_SO* raceCategoryList,
                    const CarSystem::DynamicDifficulty* dynamicDifficulty);

    void SetSelectedCar(CarSystem::CarDatabase_SO* car) { selectedCar = car; }
    void SetAIs(CarSystem::Race_SO_Base& race);

    void FillAICarDatabaseList(CarSystem::Race_SO_Base& race);
    void FillAIsUpgrades(CarSystem::Race_SO_Base& race);
    void FillAIsCustomizations(CarSystem::Race_SO_Base& race);
    void FillAIsDriver(CarSystem::Race_SO_Base& race);
    void InitRandomState(const CarSystem::Race_SO_Base& race);
    static void RevertRandomState();
    void SetAIsBasedOnRaceIndex(CarSystem::Race_SO_Base& race);
    void SetAIsBasedOnActiveCar(CarSystem::Race_SO_Base& race);
    static void SortAICarsByUpgradeLevel(CarSystem::Race_SO_Base& race);

    // raceIndex + raceType * 100 + raceCategory * 1000 + carClass * 10000.
    static int RandomSeed(const CarSystem::Race_SO_Base& race,
                          const CarSystem::RaceCategoryListHolder_SO& list);

private:
    CarSystem::RaceCategoryListHolder_SO* raceCategoryList;
    const CarSystem::DynamicDifficulty* dynamicDifficulty;
    CarSystem::CarDatabase_SO* selectedCar = nullptr;
};

} // namespace Zentavo::InGameSystem
