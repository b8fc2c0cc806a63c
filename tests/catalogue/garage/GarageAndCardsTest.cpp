/*
 * Runs the garages, the card counts and the unlock and star steps against a whole catalogue run
 * over an in-memory store. Cards come in through EventManager, which moves a car from locked to
 * unlockable; unlocking then raises OnUnlockCar, which the fixture records, and puts the car into
 * a garage. The garages are lists of car ids, so the tests mostly compare ids and list sizes.
 * Saved state is checked as text read back from PlayerPrefs.
 */
#include "catalogue/CatalogueTestSupport.h"

#include <gtest/gtest.h>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CardUnlockStatus;
using Zentavo::Common::StarUpStatus;

namespace {

class GarageAndCards : public ::testing::Test {
protected:
    void SetUp() override {
        // The run is a member and so is built before SetUp; unlocks raised during its construction
        // are not in this list.
        EventManager::OnUnlockCar.Subscribe(this, [this](CarDatabase_SO* car) { unlocked.push_back(car); });
    }
    // The test's own cars leave the catalogue before the end of the run writes it.
    void TearDown() override {
        // The catalogue holds raw pointers, while extraCars owns the clones. Members are destroyed
        // in reverse order, so extraCars goes before run, and a clone left in Items() would dangle
        // while the run shuts down.
        auto& items = run.Cars().Items();
        std::erase_if(items, [this](CarDatabase_SO* car) {
            return std::any_of(extraCars.begin(), extraCars.end(),
                               [car](const auto& extra) { return extra.get() == car; });
        });
    }

    Garage_SO& Garage() { return run.Garage(); }
    CarDatabase_SO& Car(const std::string& id) { return run.Car(id); }
    // Puts cars into the garages until they hold count cars in all: the catalogue's first, then more
    // cars of the test's own, so every car stands in one place only.
    void FillGarages(std::size_t count) {
        // The count includes cars already placed, such as the starter car: for a new player
        // FillGarages(7) adds six.
        std::size_t held = 0;
        for (const auto& garage : Garage().GarageIndexAndCarIDListList()) {
            held += garage.size();
        }
        const std::vector<CarDatabase_SO*> catalogue = run.Cars().Items();
        for (CarDatabase_SO* car : catalogue) {
            // A negative index means the car stands in no garage. Once count is reached the loop
            // only passes over the remaining cars.
            if (held < count && Garage().GetGarageIndexOfCar(car->IdText()) < 0) {
                Garage().AddCar(*car);
                ++held;
            }
        }
        while (held < count) {
            // Garages store ids, so each clone needs an id of its own. The size is read after the
            // push_back, which makes the first one extra_car_1. The catalogue gets a plain pointer
            // and the fixture keeps ownership.
            extraCars.push_back(catalogue.front()->Clone());
            extraCars.back()->SetID("extra_car_" + std::to_string(extraCars.size()));
            run.Cars().Items().push_back(extraCars.back().get());
            Garage().AddCar(*extraCars.back());
            ++held;
        }
    }
    // One entry per garage in index order, so {6, 1} is a full first garage and a second one with
    // a single car.
    std::vector<std::size_t> Sizes() {
        std::vector<std::size_t> sizes;
        for (const auto& garage : Garage().GarageIndexAndCarIDListList()) {
            sizes.push_back(garage.size());
        }
        return sizes;
    }

    // Declared before run, which is built on it, so the store also outlives the run's destruction.
    engine::MemoryKeyValueStore store;
    CatalogueTest::Run run{store};
    std::vector<CarDatabase_SO*> unlocked;
    std::vector<std::unique_ptr<CarDatabase_SO>> extraCars;
};

TEST_F(GarageAndCards, ANewPlayerHasTheStarterCarInTheFirstGarage) {
    EXPECT_EQ(Sizes(), std::vector<std::size_t>{1});
    EXPECT_EQ(Garage().ActiveGarageIndex(), 0);
    EXPECT_EQ(Garage().GetActiveCarIndex(), 0);
    EXPECT_EQ(*Garage().GetCarIdInActiveGarage(0), run.Cars().StarterCarId());
    // The id comes back as a pointer, null for a place past the end or below zero. The line above
    // may dereference it only because place 0 is filled.
    EXPECT_EQ(Garage().GetCarIdInActiveGarage(1), nullptr);
    EXPECT_EQ(Garage().GetCarIdInActiveGarage(-1), nullptr);
    EXPECT_FALSE(Garage().IsNextGarageExist());
    EXPECT_FALSE(Garage().IsPreviousGarageExist());
}

TEST_F(GarageAndCards, CarsFillGaragesOfSixInOrder) {
    FillGarages(7);
    EXPECT_EQ(Sizes(), (std::vector<std::size_t>{6, 1}));
    EXPECT_TRUE(Garage().IsNextGarageExist());

    // Both ids are copied as strings because the swap rewrites the very lists they come from.
    const std::string first = Garage().GarageIndexAndCarIDListList()[0][1];
    const std::string second = Garage().GarageIndexAndCarIDListList()[1][0];
    // Each id goes with the index of the garage it stands in: second is in garage 1, first in
    // garage 0. The car passed last is the active one afterwards.
    Garage().SwapCar(second, first, 1, 0, &Car(second));
    EXPECT_EQ(Garage().GarageIndexAndCarIDListList()[0][1], second);
    EXPECT_EQ(Garage().GarageIndexAndCarIDListList()[1][0], first);
    EXPECT_EQ(run.Cars().ActiveCarID(), second);
    EXPECT_TRUE(Garage().IsGarageChanged());

    Garage().AddCar(Car("car_gtr_drift"));
    EXPECT_EQ(Sizes(), (std::vector<std::size_t>{6, 2})) << "the first garage with room takes it";
}

TEST_F(GarageAndCards, SwappingInsideOneGarageTradesPlaces) {
    FillGarages(4);
    // A copy, so the old order is still there to compare with once the swap has changed the list.
    const auto before = Garage().GarageIndexAndCarIDListList()[0];
    Garage().SwapCar(before[0], before[3], 0, 0, &Car(before[0]));
    const auto& after = Garage().GarageIndexAndCarIDListList()[0];
    EXPECT_EQ(after[0], before[3]);
    EXPECT_EQ(after[3], before[0]);

    Garage().SwapCar(before[1], "not_here", 0, 0, &Car(before[1]));
    EXPECT_EQ(Garage().GarageIndexAndCarIDListList()[0], after) << "an id outside its garage swaps nothing";
}

TEST_F(GarageAndCards, EveryExistingGarageCanBeChosenAndNoOther) {
    // 33 cars are five full garages (30) and a sixth with three, so the valid indexes are 0 to 5.
    FillGarages(33);
    ASSERT_EQ(Garage().GarageCount(), 6);
    int changes = 0;
    EventManager::OnActiveCarChanged.Subscribe(this, [&](CarDatabase_SO*) { ++changes; });

    Garage().SetActiveGarageIndex(0);
    EXPECT_EQ(changes, 0) << "the active garage itself";
    EXPECT_FALSE(Garage().IsGarageChanged());

    Garage().SetActiveGarageIndex(5);
    EXPECT_EQ(Garage().ActiveGarageIndex(), 5) << "a sixth garage is as good as the others";
    // Choosing a garage also makes the first car in it the active one.
    EXPECT_EQ(run.Cars().ActiveCarID(), Garage().GarageIndexAndCarIDListList()[5][0]);
    EXPECT_TRUE(Garage().IsGarageChanged());

    // 6 is the first index past the end. A refused index leaves the active garage as it was and
    // raises no event, so changes stays at the single move from 0 to 5.
    for (const int index : {6, 40, -1}) {
        Garage().SetActiveGarageIndex(index);
        EXPECT_EQ(Garage().ActiveGarageIndex(), 5) << index;
    }
    EXPECT_EQ(changes, 1);
}

TEST_F(GarageAndCards, ANewGarageDatabaseHoldsEveryUnlockedCar) {
    int count = 0;
    for (CarDatabase_SO* car : run.Cars().Items()) {
        if (count++ < 14) {
            car->SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
        }
    }
    // The lists are rebuilt from the unlock statuses set above, not from what the garages held: 14
    // cars split into 6, 6 and 2.
    Garage().SetToDefaultValues();
    EXPECT_EQ(Sizes(), (std::vector<std::size_t>{6, 6, 2}));
}

TEST_F(GarageAndCards, CardsUnlockACarAndEarnStarsAtTheirThresholds) {
    CarDatabase_SO& car = Car("car_crx_street");
    // Class E needs 10 cards to unlock, then 20, 40, 70, 110 and 160 in all for its five stars.
    EventManager::CarDatabaseCardEarned(&car, 9);
    EXPECT_EQ(car.CardUnlockStatus(), CardUnlockStatus::LOCKED);
    EXPECT_EQ(car.GetStarUpStatus(), StarUpStatus::STARUP_NOT_READY);
    EXPECT_EQ(car.GetCardCountInCurrentProgress(), 9);
    EXPECT_NE(engine::PlayerPrefs::GetString("AllCarsDatabase").find(R"("cc":9)"), std::string::npos)
        << "card counts are written at once";

    // The tenth card reaches the unlock threshold, but the car still waits for an explicit unlock.
    // Its star status does not move, since the first star needs 20 cards.
    EventManager::CarDatabaseCardEarned(&car, 1);
    EXPECT_EQ(car.CardUnlockStatus(), CardUnlockStatus::LOCKED_BUT_UNLOCKABLE);
    EXPECT_EQ(car.GetStarUpStatus(), StarUpStatus::STARUP_NOT_READY);

    // Stars are set by hand on a car not yet unlocked, so that the reset done by the unlock can be
    // seen.
    car.SetStarsEarned(3);
    run.cards->UnlockCard(&car);
    EXPECT_EQ(car.CardUnlockStatus(), CardUnlockStatus::UNLOCKED);
    EXPECT_EQ(car.StarsEarned(), 0) << "a car starts its stars at unlock";
    EXPECT_EQ(unlocked, std::vector<CarDatabase_SO*>{&car});
    EXPECT_EQ(Garage().GetGarageIndexOfCar("car_crx_street"), 0);
    run.Frame();
    EXPECT_NE(engine::PlayerPrefs::GetString("Garage").find("car_crx_street"), std::string::npos);

    // Ten cards are short of the 20 for the first star, so the call changes nothing.
    run.cards->StarUp(car);
    EXPECT_EQ(car.StarsEarned(), 0) << "not ready";
    const std::pair<int, int> steps[] = {{20, 1}, {40, 2}, {70, 3}, {110, 4}, {160, 5}};
    for (const auto& [total, stars] : steps) {
        // Brings the car to one card below the threshold. In the first round that is 20 - 1 - 10 =
        // 9 cards, giving 19; the single card after it makes 20. Thresholds are totals, and
        // earning a star spends no cards.
        EventManager::CarDatabaseCardEarned(&car, total - 1 - car.CardCount());
        EXPECT_EQ(car.GetStarUpStatus(), StarUpStatus::STARUP_NOT_READY) << total;
        EventManager::CarDatabaseCardEarned(&car, 1);
        EXPECT_EQ(car.GetStarUpStatus(), StarUpStatus::STARUP_READY) << total;
        run.cards->StarUp(car);
        EXPECT_EQ(car.StarsEarned(), stars);
    }
    EXPECT_EQ(car.GetStarUpStatus(), StarUpStatus::MAX_OUT);
    EventManager::CarDatabaseCardEarned(&car, 50);
    EXPECT_EQ(car.CardCount(), 210) << "cards still count after the last star";
    EXPECT_NE(engine::PlayerPrefs::GetString("AllCarsDatabase").find(R"("se":5)"), std::string::npos);
}

TEST_F(GarageAndCards, ABatchPastSeveralThresholdsOnlyMakesTheCarUnlockable) {
    CarDatabase_SO& car = Car("car_e36_street");
    // 45 cards pass the class-D unlock at 20 in one step, yet the status stops at unlockable: no
    // number of cards unlocks a car without a request.
    EventManager::CarDatabaseCardEarned(&car, 45);
    EXPECT_EQ(car.CardUnlockStatus(), CardUnlockStatus::LOCKED_BUT_UNLOCKABLE);
    EXPECT_EQ(car.GetStarUpStatus(), StarUpStatus::STARUP_READY)
        << "an unlockable car counts as unlocked here";
    EXPECT_EQ(car.GetCardCountInCurrentProgress(), 45) << "and as locked here";
    EXPECT_EQ(car.CardCount(), 45);

    EventManager::UnlockCarRequest(&car);
    EXPECT_EQ(car.CardUnlockStatus(), CardUnlockStatus::UNLOCKED);
    EXPECT_EQ(car.GetStarUpStatus(), StarUpStatus::STARUP_READY);
    EXPECT_EQ(car.GetCardCountInCurrentProgress(), 25)
        << "45 cards, 20 of them used to unlock the class-D car";

    // This car has received no cards, so the unlock is refused, and the recorded list still holds
    // the first car alone.
    CarDatabase_SO& locked = Car("car_skyline_drag");
    run.cards->UnlockCard(&locked);
    EXPECT_EQ(locked.CardUnlockStatus(), CardUnlockStatus::LOCKED) << "not unlockable: nothing happens";
    EXPECT_EQ(unlocked, std::vector<CarDatabase_SO*>{&car});
}

} // namespace
