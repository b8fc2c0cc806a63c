/*
 * Plays a catalogue run into a rich, known state and checks that its four databases come back
 * unchanged from a save. A table gives each database a getter and the text pieces its save must
 * hold, and the tests walk that table so that each one gets the same checks. Progress is read back
 * in place after a reset, in a new run over the same store, and from one full text loaded over
 * another store. The written texts are collected in table order, so the index links a text to its
 * database.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/economy/Stock_SO.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CarClass;
using Zentavo::Common::CardUnlockStatus;
using Zentavo::Common::CarUpgradeType;
using Zentavo::SaveSystem::SaveableDatabaseRootOnly_Base;

namespace {

class CatalogueSaves : public ::testing::Test {
protected:
    // A new run over the same store acts as a restart of the game. The tests let one run go out of
    // scope before they start the next.
    std::unique_ptr<CatalogueTest::Run> Start() { return std::make_unique<CatalogueTest::Run>(store); }

    // A player some way into the game: cars unlocked, upgraded, starred and fitted with parts, a stage
    // being built, a second garage, lists played, a daily stock used up with its refill counting.
    static void Play(CatalogueTest::Run& run) {
        AllCarsDatabase_SO& cars = run.Cars();
        int unlocked = 0;
        // The counter goes up for every car looked at, so the first seven in catalogue order are
        // unlocked, and the supra by its id wherever it stands.
        for (CarDatabase_SO* car : cars.Items()) {
            if (unlocked++ < 7 || car->IdText() == "car_supra_drift") {
                car->SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
                // A negative index means the car is in no garage. The starter car is already in
                // one and must not be added twice.
                if (run.Garage().GetGarageIndexOfCar(car->IdText()) < 0) {
                    run.Garage().AddCar(*car);
                }
            }
        }
        CarDatabase_SO& supra = run.Car("car_supra_drift");
        supra.SetCardCount(75);
        supra.SetStarsEarned(2);
        // A chosen paint travels with the car's own save.
        ASSERT_NE(CarCustomizationDatabase_SO::GroupOf(supra, Zentavo::Common::CustomizationType::BodyColor),
                  nullptr);
        CarCustomizationDatabase_SO::GroupOf(supra, Zentavo::Common::CustomizationType::BodyColor)
            ->SetSavedItemId("body_red");
        CarUpgradeVariablesHolder& holder = supra.GetCarUpgradeVariablesHolder();
        // The save holds the level less one: 5 is written as "l":4.0, and the 3 of the tires as
        // "l":2.0.
        holder.GetUpgradeVariableByType(CarUpgradeType::ENGINE).SetStageLevel(5.0f);
        holder.GetUpgradeVariableByType(CarUpgradeType::TIRES).SetStageLevel(3.0f);
        holder.GetUpgradeVariableByType(CarUpgradeType::GEARBOX)
            .SetUpgradeTimer("ut_car_supra_drift1", 600.0f);
        PerformancePart& part = *run.Parts().FindItemById("pp_c_engine_toyota");
        // Three copies are owned and two get fitted, in slots 0 and 3. The part's save carries the
        // total, while the car's save lists the slots with null for the empty ones.
        part.IncreaseTotalCount(3);
        run.Parts().FindItemById("pp_a_nitro_generic")->IncreaseTotalCount(1);
        EXPECT_TRUE(run.parts->UsePerformancePartAtIndex(supra, part, CarUpgradeType::ENGINE, 0));
        EXPECT_TRUE(run.parts->UsePerformancePartAtIndex(supra, part, CarUpgradeType::ENGINE, 3));
        run.Car("car_rx7_custom_drag").SetCardUnlockStatus(CardUnlockStatus::LOCKED_BUT_UNLOCKABLE);
        run.Car("car_rx7_custom_drag").SetCardCount(21);
        // The supra is made active first and then another car. The supra must remain the last
        // selected car for its own race type and class, which is checked after the restart.
        cars.SetActiveCar("car_supra_drift");
        cars.SetActiveCar("car_rx7_custom_drift");

        // The ids are copied before the swap, since it changes the lists they are read from.
        // Reading garage 1 relies on the cars added above having filled more than one garage.
        const std::string first = run.Garage().GarageIndexAndCarIDListList()[0][0];
        const std::string last = run.Garage().GarageIndexAndCarIDListList()[1][0];
        run.Garage().SwapCar(last, first, 1, 0, cars.GetCarSOByID(last));

        RaceCategoryListHolder_SO& career = *run.Lists().GetCategory(CarClass::C, RaceCategory::Career);
        career.SetIsUnlocked(true);
        // Moves the index to 1. The save must then show "ari":1 beside "lpi":0, so the last played
        // race is not simply the race that is active now.
        career.SetNextRace();
        career.IncreaseRacePlayCount();
        career.IncreaseRacePlayCount();
        career.IncreaseRaceFinishCount();
        career.SetLastPlayedIndex();
        run.Lists().GetCategory(CarClass::E, RaceCategory::Money_Grinder)->SetIsUnlocked(true);
        auto& daily = dynamic_cast<TimeLimitedRaceCategoryListHolder_SO&>(
            *run.Lists().GetCategory(CarClass::C, RaceCategory::Daily_Car_Delivery));
        // The stock is used up and its refill is counting, so the save must carry both the zero
        // and the countdown.
        daily.Stock_SO()->SetStockCountToSavedValue(0);
        daily.SetUnbiasedTimerObject(
            Zentavo::Common::UnbiasedTimerObject::CreateTimerObject(daily.timerID(), 3600.0f));
    }

    struct Database {
        const char* name;
        // Each run has its own databases, so they are looked up anew from the run passed in. The
        // lambdas in the table spell out their return type because a deduced one would return a
        // copy instead of a reference.
        std::function<SaveableDatabaseRootOnly_Base&(CatalogueTest::Run&)> get;
        std::vector<std::string> holds;
    };
    // These pieces pin down key names and number formats as well as values, so a change to the
    // save layout shows up here even when it still reads back.
    const std::vector<Database> databases{
        {"all cars",
         [](CatalogueTest::Run& run) -> SaveableDatabaseRootOnly_Base& { return run.Cars(); },
         {R"("sv":"body_red")", R"({"id":"car_supra_drift","cus":2,"cc":75,"cust":{"0":{)",
          R"("se":2,"upg":{"v":{"0":{"l":4.0,"pp":{"ids":["pp_c_engine_toyota",null,null,"pp_c_engine_toyota",null]}},"1":{"ut":)",
          R"("5":{"l":2.0})", R"({"id":"car_rx7_custom_drag","cus":1,"cc":21,"cust":{}})",
          R"({"c":2,"id":"car_supra_drift"})"}},
        {"garages",
         [](CatalogueTest::Run& run) -> SaveableDatabaseRootOnly_Base& { return run.Garage(); },
         {R"("gl":[[")"}},
        {"performance parts",
         [](CatalogueTest::Run& run) -> SaveableDatabaseRootOnly_Base& { return run.Parts(); },
         {R"({"id":"pp_c_engine_toyota","tc":3})", R"({"id":"pp_a_nitro_generic","tc":1})"}},
        {"race lists",
         [](CatalogueTest::Run& run) -> SaveableDatabaseRootOnly_Base& { return run.Lists(); },
         {R"({"id":"rl_c_career","ul":true,"ari":1,"rfc":1,"rpc":2,"lpi":0})",
          R"({"id":"rl_e_money_grinder","ul":true})", R"("ss":{"id":"stock_c_daily_car_delivery","c":0})",
          R"("ut":{"id":"tlrc5","edt":")"}},
    };

    CatalogueTest::Clock clock;
    // Belongs to the fixture and not to a run, so what one run saves is still there for the next.
    engine::MemoryKeyValueStore store;
};

TEST_F(CatalogueSaves, ANewPlayerStartsWithTheStarterCarOwnedAndActive) {
    std::string starter;
    {
        auto run = Start();
        starter = run->Cars().StarterCarId();
        // An empty id would make the comparisons below prove little, so the test stops here.
        ASSERT_FALSE(starter.empty());
        EXPECT_EQ(run->Cars().ActiveCarID(), starter);
        EXPECT_EQ(run->Cars().ActiveCarDatabase()->CardUnlockStatus(), CardUnlockStatus::UNLOCKED);
        EXPECT_EQ(run->Cars().GetUnlockedCars().Count(), 1u);
        EXPECT_EQ(run->Garage().GetGarageIndexOfCar(starter), 0);
        EXPECT_EQ(run->Cars().GetLastSelectedCar(run->Cars().ActiveCarDatabase()->RaceType(), CarClass::E),
                  run->Cars().ActiveCarDatabase());
        run->Frame();
        EXPECT_TRUE(run->manager->SaveAll());
    }
    // The second pass shows that loading does not add to the progress: the starter must still
    // stand once, in a single garage.
    for (int restart = 0; restart < 2; ++restart) {
        auto run = Start();
        EXPECT_EQ(run->Cars().ActiveCarID(), starter);
        EXPECT_TRUE(run->Cars().ActiveCarDatabase()->IsUnlocked());
        EXPECT_EQ(run->Garage().GarageIndexAndCarIDListList(), std::vector<Garage_SO::CarIdList>{{starter}});
        run->Frame();
    }
}

TEST_F(CatalogueSaves, EveryDatabaseReadsBackExactlyWhatItWrote) {
    std::vector<std::string> written;
    std::string active;
    {
        auto run = Start();
        Play(*run);
        active = run->Cars().ActiveCarID();
        for (const Database& database : databases) {
            SaveableDatabaseRootOnly_Base& db = database.get(*run);
            const std::string text = db.SaveDataString();
            for (const std::string& part : database.holds) {
                EXPECT_NE(text.find(part), std::string::npos) << database.name << " holds " << part << "\n"
                                                              << text;
            }
            written.push_back(text);
        }
        ASSERT_TRUE(run->manager->SaveAll());

        // The reset has to be seen to work. If the defaults left a database as it was, the check
        // after loading would pass without anything having been read.
        run->manager->LoadDefaultsAll();
        for (std::size_t i = 0; i < databases.size(); ++i) {
            EXPECT_NE(databases[i].get(*run).SaveDataString(), written[i])
                << databases[i].name << " was reset";
        }
        ASSERT_TRUE(run->manager->LoadAll());
        for (std::size_t i = 0; i < databases.size(); ++i) {
            EXPECT_EQ(databases[i].get(*run).SaveDataString(), written[i])
                << databases[i].name << " read back in place";
        }
    }
    // The first run is gone by now, so these texts can come from the store and no longer from
    // objects in memory.
    auto run = Start();
    for (std::size_t i = 0; i < databases.size(); ++i) {
        EXPECT_EQ(databases[i].get(*run).SaveDataString(), written[i])
            << databases[i].name << " after a restart";
    }
    const CarDatabase_SO& supra = run->Car("car_supra_drift");
    EXPECT_EQ(supra.StarsEarned(), 2);
    EXPECT_EQ(run->Cars().ActiveCarID(), active);
    const PerformancePart* part = run->Parts().FindItemById("pp_c_engine_toyota");
    // The saved part entry has a total of 3 and no count of fitted copies, so the 2 must be
    // rebuilt from the car's slots 0 and 3.
    EXPECT_EQ(part->UseCount(), 2) << "fitted copies counted again from the slots";
    EXPECT_EQ(supra.GetCarUpgradeVariablesHolder()
                  .GetUpgradeVariableByType(CarUpgradeType::GEARBOX)
                  .GetCarUpgradeState(),
              CarUpgradeState::InProgress);
    // This counts the gearbox stage alone; the daily list's refill countdown is not part of it.
    EXPECT_EQ(run->upgrades->RunningTimerCount(), 1u) << "the stage being built counts on";
    EXPECT_EQ(run->Cars().GetLastSelectedCar(Zentavo::Common::RaceType::DRIFT, CarClass::C), &supra);
    EXPECT_EQ(run->Garage().GarageCount(), 2);
    // The refill is still counting, so the stock must stay at zero after loading and not return to
    // its default.
    EXPECT_FALSE(dynamic_cast<TimeLimitedRaceCategoryListHolder_SO&>(
                     *run->Lists().GetCategory(CarClass::C, RaceCategory::Daily_Car_Delivery))
                     .Stock_SO()
                     ->HasStock());
}

// The cloud copy: the whole progress as one text, read back over a reset game.
TEST_F(CatalogueSaves, TheFullSaveTextCarriesTheCatalogue) {
    std::string full;
    std::vector<std::string> written;
    {
        auto run = Start();
        Play(*run);
        full = run->manager->SaveDataString();
        for (const Database& database : databases) {
            written.push_back(database.get(*run).SaveDataString());
        }
    }
    // A separate, empty store: nothing saved by the first run can be found here, so whatever
    // matches below must have come through the text.
    engine::MemoryKeyValueStore other;
    CatalogueTest::Run run(other);
    ASSERT_TRUE(run.manager->ReplaceAllFromFullSave(full));
    for (std::size_t i = 0; i < databases.size(); ++i) {
        EXPECT_EQ(databases[i].get(run).SaveDataString(), written[i]) << databases[i].name;
    }
}

} // namespace
