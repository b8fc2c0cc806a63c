/*
 * Fills a race's opponent list in up to four steps: cars, upgrades, paint and drivers. The
 * category's flags pick the steps, and each writes into the race's AICarHolder entries, where
 * later steps find the cars that earlier ones left. The random steps here seed the engine's shared
 * generator themselves, so they can also be called singly, but only SetAIs reseeds from the clock
 * at the end.
 */
#include "game/race/AISetterManager.h"

#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/cars/CarDatabaseListHelper.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/customization/RandomCustomizationHelper.h"
#include "game/catalogue/drivers/DriverConstants_SO.h"
#include "game/catalogue/drivers/DynamicDifficultyBasedOnCar.h"
#include "game/catalogue/drivers/DynamicDifficultyBasedOnRaceIndex.h"
#include "game/catalogue/races/Driver_SO.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/race/RaceSceneInterfaces.h"

#include <memory>
#include <vector>

namespace Zentavo::InGameSystem {

namespace {

using CarSystem::AIDynamicCreatedProperties;

// Takes the first objective that names an opponent and ignores later ones. Without one it returns
// 0, so the offsets in SetAIsBasedOnRaceIndex become plain list positions.
int OpponentIndexOf(const CarSystem::Race_SO_Base& race) {
    for (CarSystem::ObjectiveBase* objective : race.Objectives()) {
        if (const auto* opponent = dynamic_cast<const IOpponentObjective*>(objective)) {
            return opponent->OpponentIndex();
        }
    }
    return 0;
}

} // namespace

AISetterManager::AISetterManager(CarSystem::RaceCategoryListHolder_SO* list,
                                 const CarSystem::DynamicDifficulty* difficulty)
    : raceCategoryList(list), dynamicDifficulty(difficulty) {}

void AISetterManager::SetAIs(CarSystem::Race_SO_Base& race) {
    const AIDynamicCreatedProperties flags = raceCategoryList != nullptr
                                                 ? raceCategoryList->AIDynamicCreatedProperties()
                                                 : AIDynamicCreatedProperties::None;
    // The order matters. Upgrades and paint go to the cars already in the holders, so cars are
    // chosen first. The upgrade step also sorts the list, so paint and drivers are dealt out in
    // the sorted order; moving them ahead would change which car gets which draw.
    if (CarSystem::HasFlag(flags, AIDynamicCreatedProperties::CarDatabase_SO)) {
        FillAICarDatabaseList(race);
    }
    if (CarSystem::HasFlag(flags, AIDynamicCreatedProperties::Upgrade)) {
        FillAIsUpgrades(race);
    }
    if (CarSystem::HasFlag(flags, AIDynamicCreatedProperties::Customization)) {
        FillAIsCustomizations(race);
    }
    if (CarSystem::HasFlag(flags, AIDynamicCreatedProperties::Driver)) {
        FillAIsDriver(race);
    }
    // A step that gives up early returns to SetAIs, so the generator is still reseeded here.
    RevertRandomState();
}

int AISetterManager::RandomSeed(const CarSystem::Race_SO_Base& race,
                                const CarSystem::RaceCategoryListHolder_SO& list) {
    // Each part takes its own decimal places: race index 3, race type 2, category 1 and class 4
    // give 3 + 200 + 1000 + 40000 = 41203. Seeds stay distinct only while the index is below 100
    // and race type and category are below 10; race type 10 would add the same 1000 as category 1.
    return list.GetActiveRaceIndex() + static_cast<int>(race.RaceType()) * 100 +
           static_cast<int>(list.RaceCategory()) * 1000 + static_cast<int>(list.CarClass()) * 10000;
}

void AISetterManager::InitRandomState(const CarSystem::Race_SO_Base& race) {
    // Without a category list there is no seed, and the generator simply carries on from its
    // current state.
    if (raceCategoryList != nullptr) {
        engine::Random::InitState(RandomSeed(race, *raceCategoryList));
    }
}

void AISetterManager::RevertRandomState() {
    engine::Random::InitStateFromClock();
}

void AISetterManager::FillAICarDatabaseList(CarSystem::Race_SO_Base& race) {
    // Seeding at the start of each random step keeps its draws independent of how many numbers the
    // steps before it used, or whether they ran.
    InitRandomState(race);
    const CarSystem::AllCarsDatabase_SO* catalogue = CarSystem::AllCarsDatabase_SO::Instance();
    if (catalogue == nullptr || selectedCar == nullptr) {
        engine::Debug::LogError("Opponent cars need the car catalogue and the player's car");
        return;
    }
    const std::vector<CarSystem::CarDatabase_SO*> kept =
        CarSystem::CarDatabaseListHelper::FilterByRaceType(
            CarSystem::CarDatabaseListHelper::FilterByClass(catalogue->AllCars(), selectedCar->CarClass()),
            selectedCar->RaceType())
            .ToVector();
    // With nothing to draw from, the holders keep whatever cars they already had.
    if (kept.empty()) {
        engine::Debug::LogError(
            "The car catalogue has no car of the player's class and race type for the opponents");
        return;
    }
    for (CarSystem::AICarHolder& holder : race.AICarHolderList()) {
        // The draw is used directly as an index, which relies on Range leaving out its upper
        // bound. Nothing is removed from the list, so two opponents can draw the same car.
        const int index = engine::Random::Range(0, static_cast<int>(kept.size()));
        // The holder shares ownership of a clone, not of the catalogue's entry, so opponents that
        // drew the same car can still be upgraded and painted separately.
        holder.SetCarDatabase(
            std::shared_ptr<CarSystem::CarDatabase_SO>(kept[static_cast<std::size_t>(index)]->Clone()));
    }
}

void AISetterManager::FillAIsUpgrades(CarSystem::Race_SO_Base& race) {
    if (dynamicDifficulty == nullptr) {
        return;
    }
    if (dynamicDifficulty->DynamicDifficultyType() == CarSystem::DynamicDifficultyType::BasedOnRaceIndex) {
        SetAIsBasedOnRaceIndex(race);
    } else {
        SetAIsBasedOnActiveCar(race);
    }
    // The sort runs even when the chosen method returned without changing a car.
    SortAICarsByUpgradeLevel(race);
}

void AISetterManager::SetAIsBasedOnRaceIndex(CarSystem::Race_SO_Base& race) {
    const auto* byRaceIndex =
        dynamic_cast<const CarSystem::DynamicDifficultyBasedOnRaceIndex*>(dynamicDifficulty);
    // The cast fails when the object's class does not match the type it reported, or when there is
    // no difficulty at all; the cars then keep their upgrades.
    if (byRaceIndex == nullptr || raceCategoryList == nullptr) {
        return;
    }
    const int opponentIndex = OpponentIndexOf(race);
    auto& holders = race.AICarHolderList();
    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (CarSystem::CarDatabase_SO* car = holders[i].carDatabase) {
            // Passes the distance from the objective's opponent, not the position itself. With
            // opponent index 2 and five cars the offsets are -2, -1, 0, 1 and 2, counted in list
            // order before the sort.
            byRaceIndex->FillUpgradeVariables(*raceCategoryList, *car, static_cast<int>(i) - opponentIndex);
        }
    }
}

void AISetterManager::SetAIsBasedOnActiveCar(CarSystem::Race_SO_Base& race) {
    const auto* byCar = dynamic_cast<const CarSystem::DynamicDifficultyBasedOnCar*>(dynamicDifficulty);
    if (byCar == nullptr || selectedCar == nullptr) {
        return;
    }
    for (CarSystem::AICarHolder& holder : race.AICarHolderList()) {
        if (CarSystem::CarDatabase_SO* car = holder.carDatabase) {
            byCar->FillUpgradeVariables(*selectedCar, *car);
        }
    }
}

void AISetterManager::SortAICarsByUpgradeLevel(CarSystem::Race_SO_Base& race) {
    race.SortAICarsByUpgradeLevel();
}

void AISetterManager::FillAIsCustomizations(CarSystem::Race_SO_Base& race) {
    InitRandomState(race);
    for (const CarSystem::AICarHolder& holder : race.AICarHolderList()) {
        if (const CarSystem::CarDatabase_SO* car = holder.carDatabase) {
            CarSystem::RandomCustomizationHelper::RandomizeCustomization(*car);
        }
    }
}

void AISetterManager::FillAIsDriver(CarSystem::Race_SO_Base& race) {
    InitRandomState(race);
    const CarSystem::DriverConstants_SO* constants = CarSystem::DriverConstants_SO::Instance();
    if (constants == nullptr) {
        engine::Debug::LogError("Opponent drivers need the driver constants");
        return;
    }
    // Drawn once before the loop, so all opponents of the race take their icons from the same set.
    const CarSystem::DriverConstantData& driverSet = constants->Random();
    for (CarSystem::AICarHolder& holder : race.AICarHolderList()) {
        auto driver = std::make_shared<CarSystem::Driver_SO>();
        std::string name = constants->GetRandomDriverNameWithSeed(race);
        std::string icon;
        // An empty icon set leaves the icon string empty, and the driver still gets a name.
        if (!driverSet.driverIcons.empty()) {
            const int index = engine::Random::Range(0, static_cast<int>(driverSet.driverIcons.size()));
            icon = driverSet.driverIcons[static_cast<std::size_t>(index)];
        }
        driver->SetData(std::move(name), std::move(icon));
        holder.SetDriver(std::move(driver));
    }
}

} // namespace Zentavo::InGameSystem
