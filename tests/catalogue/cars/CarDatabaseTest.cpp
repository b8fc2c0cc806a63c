/*
 * Checks the car catalogue on the game's own content: the active car, unlock queries, clones,
 * saved text, names and the body colour shuffle. Each test starts from an empty memory store and a
 * fresh Run, and records the active-car events it causes. Car ids, classes and expected numbers
 * come from the content, so an edit there can change results here.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "engine/random/RandomGenerator.h"
#include "game/catalogue/cars/CarDatabaseListHelper.h"
#include "game/catalogue/cars/CarModel_SO.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"

#include <gtest/gtest.h>

#include <set>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CarClass;
using Zentavo::Common::CardUnlockStatus;
using Zentavo::Common::RaceType;

namespace {

class CarDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        // Subscribing has to wait until SetUp: the Run is built with the fixture, and its
        // constructor clears this hub's listeners.
        EventManager::OnActiveCarChanged.Subscribe(this,
                                                   [this](CarDatabase_SO* car) { changes.push_back(car); });
    }

    AllCarsDatabase_SO& Cars() { return run.Cars(); }
    CarDatabase_SO& Car(const std::string& id) { return run.Car(id); }

    // Declared before the run, which keeps a reference to it, so the store is built first and
    // destroyed last.
    engine::MemoryKeyValueStore store;
    // Without managers the run's `timers`, `parts`, `upgrades` and `cards` stay null; the tests
    // use the asset accessors alone.
    CatalogueTest::Run run{store, false};
    std::vector<CarDatabase_SO*> changes;
};

TEST_F(CarDatabase, SettingTheActiveCarRecordsItAsLastUsedOfItsClassAndRaceType) {
    // Counts are compared with the starting size, so the test does not depend on the list being
    // empty at first.
    const std::size_t before = Cars().LastUsedCarList().size();
    Cars().SetActiveCar(&Car("car_supra_street"));
    // The repeat raises the event again but must not add a second record for the same class and
    // race type.
    Cars().SetActiveCar(&Car("car_supra_street"));
    EXPECT_EQ(changes.size(), 2u) << "raised every time";
    EXPECT_EQ(Cars().LastUsedCarList().size(), before + 1);

    Cars().SetActiveCar("car_s2000_street");
    EXPECT_EQ(Cars().LastUsedCarList().size(), before + 1) << "same class and race type: replaced";
    EXPECT_EQ(Cars().GetLastSelectedCar(RaceType::STREET, CarClass::C), &Car("car_s2000_street"));

    // Another race type gets a record of its own. The drift query below still finds nothing, so a
    // record answers only for the race type it was made under.
    Cars().SetActiveCar("car_supra_drag");
    EXPECT_EQ(Cars().LastUsedCarList().size(), before + 2);
    EXPECT_EQ(Cars().ActiveCarDatabase(), &Car("car_supra_drag"));
    EXPECT_EQ(Cars().GetLastSelectedCar(RaceType::DRIFT, CarClass::C), nullptr);
}

TEST_F(CarDatabase, AnUnknownIdIsRefusedAndChangesNothing) {
    const std::string active = Cars().ActiveCarID();
    Cars().SetActiveCar("no_such_car");
    EXPECT_EQ(Cars().ActiveCarID(), active);
    // The refusal is silent as well: no listener hears of a change.
    EXPECT_TRUE(changes.empty());
}

TEST_F(CarDatabase, TheBestUnlockedClassIsTheHighestAmongUnlockedCars) {
    // Locks everything first, so that cars the content starts unlocked cannot affect the answer.
    // With none unlocked the result is E, the GT-R raises it to A, and the later Skyline must not
    // lower it.
    for (CarDatabase_SO* car : Cars().Items()) {
        car->SetCardUnlockStatus(CardUnlockStatus::LOCKED);
    }
    EXPECT_EQ(Cars().GetBestUnlockedCarClass(), CarClass::E);
    Car("car_gtr_drag").SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
    EXPECT_EQ(Cars().GetBestUnlockedCarClass(), CarClass::A);
    Car("car_skyline_drift").SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
    EXPECT_EQ(Cars().GetBestUnlockedCarClass(), CarClass::A);
}

TEST_F(CarDatabase, QueriesSeeTheCatalogueAsItIsWhenTheyAreRead) {
    // Both queries are built before any car is unlocked here and read afterwards. A query that
    // copied its matches when made would miss the Evo.
    const Query<CarDatabase_SO> unlocked = Cars().GetUnlockedCars();
    const Query<CarDatabase_SO> streetOfClassB = CarDatabaseListHelper::FilterByClass(
        CarDatabaseListHelper::FilterByRaceType(unlocked, RaceType::STREET), CarClass::B);
    // Reading the query once while it is empty also shows that a read does not freeze its result.
    EXPECT_FALSE(streetOfClassB.Any());
    Car("car_evo_street").SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
    // Unlocked too, but a drag car, so the race type filter has to keep it out of the list.
    Car("car_skyline_drag").SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
    EXPECT_EQ(streetOfClassB.ToVector(), std::vector<CarDatabase_SO*>{&Car("car_evo_street")});
    // Counts over the whole catalogue, locked cars included, and not over the unlocked query.
    EXPECT_EQ(CarDatabaseListHelper::FilterByManufacturer(Cars().AllCars(), CarManufacturer::NISSAN).Count(),
              6u);
}

TEST_F(CarDatabase, EachRaceTypeSpawnsItsOwnTemplates) {
    // The same model in its three race types, so the template folder can differ only through the
    // race type: car_skyline_drift gives Cars/Template/DRIFT/Player and Cars/Template/DRIFT/AI.
    const std::pair<std::string, std::string> cases[] = {
        {"car_skyline_drift", "Cars/Template/DRIFT/"},
        {"car_skyline_drag", "Cars/Template/DRAG/"},
        {"car_skyline_street", "Cars/Template/STREET/"},
    };
    for (const auto& [id, prefix] : cases) {
        EXPECT_EQ(Car(id).AddressableReferencePlayer(), prefix + "Player");
        EXPECT_EQ(Car(id).AddressableReferenceAI(), prefix + "AI");
    }
}

TEST_F(CarDatabase, ACloneIsTheSameCarAtStageOneWithNoProgress) {
    CarDatabase_SO& original = Car("car_e36_street");
    // The original gets stars, a raised stage and a part first; on an untouched car a plain copy
    // would pass the checks below just as well.
    original.SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
    original.SetStarsEarned(2);
    UpgradeVariable& engine = original.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(
        Zentavo::Common::CarUpgradeType::ENGINE);
    engine.SetStageLevel(4.0f);
    engine.GetPerformancePartsHolder().UsePartAtIndex(0, run.Parts().FindItemById("pp_d_engine_generic"));

    const std::unique_ptr<CarDatabase_SO> clone = original.Clone();
    EXPECT_EQ(clone->ID(), original.ID());
    EXPECT_EQ(clone->CarModelSO(), original.CarModelSO());
    EXPECT_EQ(clone->StarsEarned(), 0);
    EXPECT_FLOAT_EQ(clone->GetCarUpgradeVariablesHolder().GetFinalTotalUpgradeLevel(), 6.0f);
    EXPECT_TRUE(clone->GetCarUpgradeVariablesHolder().IsDefault());

    // Changes the clone and then reads the original. Its tires were never touched, so they stand
    // at stage 1 plus the 3 from its two stars, which is 4; a shared variable would carry the
    // clone's 9 over.
    clone->GetCarUpgradeVariablesHolder()
        .GetUpgradeVariableByType(Zentavo::Common::CarUpgradeType::TIRES)
        .SetStageLevel(9.0f);
    EXPECT_FLOAT_EQ(
        original.GetCarUpgradeVariablesHolder().GetFinalUpgradeLevel(Zentavo::Common::CarUpgradeType::TIRES),
        4.0f)
        << "the clone shares no upgrade variable with its original (2 stars give +3)";
    // Both cars have the same id, so this lookup would show a clone that had replaced its
    // original.
    EXPECT_EQ(Cars().GetCarSOByID(*original.ID()), &original) << "the clone never joins the catalogue";
}

TEST_F(CarDatabase, AnUntouchedCarIsLeftOutOfTheSaveAndAnUnlockedOneWritten) {
    const std::string before = Cars().SaveDataString();
    EXPECT_EQ(before.find("car_carrera_street"), std::string::npos);
    Car("car_carrera_street").SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
    // The record is matched as text from brace to brace, so the key order, the spacing and the
    // absence of further fields are all part of the check.
    EXPECT_NE(Cars().SaveDataString().find(R"({"id":"car_carrera_street","cus":2,"cust":{}})"),
              std::string::npos)
        << Cars().SaveDataString();
}

TEST_F(CarDatabase, NamesComeFromTheConstants) {
    EXPECT_EQ(Car("car_gtr_drift").CarName(), "Nissan GT-R");
    EXPECT_EQ(Car("car_gtr_drift").CarBrandString(), "Nissan");
    EXPECT_EQ(Car("car_vaz_2105_drag").CarModelString(), "2105");
    // The small logo's path ends in the race type here, not in the brand.
    EXPECT_EQ(Car("car_vaz_2105_drag").CarBrandSmallLogo(), "Icons/Brand/Drag");
    EXPECT_EQ(Car("car_gtr_drift").StarLevel(), 1);
}

TEST_F(CarDatabase, TheBodyColourShuffleDrawsAnIndexBelowTheLastItemForEveryCar) {
    using Zentavo::Common::CustomizationType;
    engine::RandomGenerator generator(7);
    // Same seed as `generator`, so the twin predicts each draw, provided both draw once per
    // painted car in the order of Items().
    engine::RandomGenerator twin(7);
    std::size_t shuffled = 0;
    Cars().SetRandomSavedItemIdForBodyColor(generator);
    for (CarDatabase_SO* car : Cars().Items()) {
        const CustomizationGroup* group =
            CarCustomizationDatabase_SO::GroupOf(*car, CustomizationType::BodyColor);
        if (group == nullptr) {
            // No draw for a car without body colours: an extra one on either side would put all
            // later cars out of step.
            continue;
        }
        ++shuffled;
        const int count = static_cast<int>(group->ItemList().size());
        // The upper bound of Range is exclusive and is already one below the item count, so five
        // colours give indexes 0 to 3 and never 4.
        EXPECT_EQ(group->SavedItemId(), std::to_string(twin.Range(0, count - 1))) << car->IdText();
    }
    // Without this the loop above would pass even if no car had a body colour group.
    ASSERT_GT(shuffled, 0u) << "the content paints its cars";

    // Many shuffles of one car: every index but the last turns up, the last never.
    CarDatabase_SO* painted = nullptr;
    for (CarDatabase_SO* car : Cars().Items()) {
        const CustomizationGroup* group =
            CarCustomizationDatabase_SO::GroupOf(*car, CustomizationType::BodyColor);
        // With two items only index 0 can be drawn; three are the fewest that leave a choice to
        // observe.
        if (group != nullptr && group->ItemList().size() >= 3) {
            painted = car;
            break;
        }
    }
    ASSERT_NE(painted, nullptr);
    const CustomizationGroup* group =
        CarCustomizationDatabase_SO::GroupOf(*painted, CustomizationType::BodyColor);
    std::set<std::string> seen;
    // Each shuffle redraws every car and so gives this one a single new index. The fixed seed
    // makes the 200 rounds the same on every run.
    for (int i = 0; i < 200; ++i) {
        Cars().SetRandomSavedItemIdForBodyColor(generator);
        seen.insert(group->SavedItemId());
    }
    std::set<std::string> expected;
    // Leaves out the last index: four items give 0, 1 and 2. Comparing whole sets catches both an
    // index that never came up and one that should not have.
    for (std::size_t i = 0; i + 1 < group->ItemList().size(); ++i) {
        expected.insert(std::to_string(i));
    }
    EXPECT_EQ(seen, expected);
}

} // namespace
