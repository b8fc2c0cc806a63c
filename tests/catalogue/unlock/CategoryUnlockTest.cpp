/*
 * Checks when race categories open for a player. A class opens once the career of the class below
 * it is finished, and a category needs its class open as well as its own rule met, either by race
 * counters or by an owned car. The fixture builds a small rule table, hands the controller a
 * pointer to it and then moves the counters of the race lists in the run; the controller's answers
 * follow those lists at the time of the question. UnlockCategories turns the answers into stored
 * state, returns the newly opened lists and leads to a save that shows up after a frame.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "game/catalogue/unlock/RaceCategoryUnlockConstants.h"
#include "game/catalogue/unlock/RaceCategoryUnlockController.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CarClass;
using Zentavo::Common::CardUnlockStatus;
using Zentavo::Common::RaceType;

namespace {

// Counts how often the race lists are written to the store.
class CountingStore final : public engine::KeyValueStore {
public:
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return inner.GetString(key, fallback);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        // A match anywhere in the key counts, whatever text surrounds the name. The counter moves
        // before the write is passed on, so it counts attempts.
        if (key.find("AllRaceListHolders") != std::string_view::npos) {
            ++listWrites;
        }
        return inner.SetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    bool DeleteKey(std::string_view key) override { return inner.DeleteKey(key); }
    bool DeleteAll() override { return inner.DeleteAll(); }
    std::string LastError() const override { return {}; }

    engine::MemoryKeyValueStore inner;
    int listWrites = 0;
};

class CategoryUnlock : public ::testing::Test {
protected:
    CategoryUnlock() {
        // Money grinder and career open with their class; the sponsored race after 3 drift races
        // finished and 5 started; the drag series with 99 money-grinder races or a drag car of the
        // class; the rest after 99 career races.
        constants.categoryUnlockDatas.resize(static_cast<std::size_t>(RaceCategory::Sponsored_Race) + 1);
        for (const RaceCategory closed :
             {RaceCategory::Drift_Series, RaceCategory::Street_Series, RaceCategory::Daily_Car_Delivery}) {
            Data(closed).requirements = {{RaceCategory::Career, 99, 99}};
        }
        Data(RaceCategory::Drag_Series).requirements = {{RaceCategory::Money_Grinder, 99, 99}};
        Data(RaceCategory::Drag_Series).unlockIfUserHasCar = true;
        Data(RaceCategory::Drag_Series).raceTypeOfCar = RaceType::DRAG;
        // The finish count comes first and the start count second.
        Data(RaceCategory::Sponsored_Race).requirements = {{RaceCategory::Drift_Series, 3, 5}};
        // The rules are handed over before the first init, so the controller is set up with this
        // table. It holds a pointer to the table, not one of its own making.
        controller.SetRaceCategoryUnlockConstants(&constants);
        controller.DealWithFirstInit();
    }

    RaceCategoryUnlockData& Data(RaceCategory category) {
        return constants.categoryUnlockDatas[static_cast<std::size_t>(category)];
    }
    // Dereferences the lookup directly, so the class must have a list for that category.
    RaceCategoryListHolder_SO& List(CarClass carClass, RaceCategory category) {
        return *run.Lists().GetCategory(carClass, category);
    }
    void FinishCareer(CarClass carClass) {
        RaceCategoryListHolder_SO& career = List(carClass, RaceCategory::Career);
        // An index equal to the race count stands one past the last race and means finished. With
        // 10 races, index 9 is the last race still to be driven and index 10 is the end.
        career.SetRaceIndex(career.RaceCount());
    }
    void Play(RaceCategoryListHolder_SO& list, int finished, int started) {
        // Starting from the defaults makes the two numbers absolute: Play(list, 1, 1) after
        // Play(list, 3, 5) leaves 1 and 1, not 4 and 6.
        list.SetToDefaultValues();
        for (int i = 0; i < finished; ++i) {
            list.IncreaseRaceFinishCount();
        }
        for (int i = 0; i < started; ++i) {
            list.IncreaseRacePlayCount();
        }
    }

    // Members are built in this order and destroyed in reverse. The run uses the store, and the
    // controller points at the constants, so both are declared after what they rely on.
    CatalogueTest::Clock clock;
    engine::MemoryKeyValueStore store;
    CatalogueTest::Run run{store, false};
    RaceCategoryUnlockConstants constants;
    RaceCategoryUnlockController controller;
};

TEST_F(CategoryUnlock, EachClassOpensWhenTheCareerBelowItIsFinished) {
    // The lowest class has no career below it and is open from the start.
    EXPECT_TRUE(controller.IsClassUnlocked(CarClass::E));
    EXPECT_FALSE(controller.IsClassUnlocked(CarClass::D));
    EXPECT_EQ(controller.BestUnlockedCategory(), CarClass::E);

    RaceCategoryListHolder_SO& career = List(CarClass::E, RaceCategory::Career);
    // The index of the last race is not yet the end; the step made by SetNextRace below is what
    // finishes the career.
    career.SetRaceIndex(career.RaceCount() - 1);
    EXPECT_FALSE(controller.IsClassUnlocked(CarClass::D));
    career.SetNextRace();
    EXPECT_TRUE(controller.IsClassUnlocked(CarClass::D));
    EXPECT_EQ(controller.BestUnlockedCategory(), CarClass::D);

    // Class A opens although the careers of D and C are unfinished: a class looks at the one
    // directly below it, and the best class is the highest open one, even with closed classes in
    // between.
    FinishCareer(CarClass::B);
    EXPECT_EQ(controller.BestUnlockedCategory(), CarClass::A);

    career.isProgressable = false;
    career.SetRaceIndex(career.RaceCount() + 5);
    EXPECT_FALSE(controller.IsClassUnlocked(CarClass::D)) << "a repeating list never finishes";
}

TEST_F(CategoryUnlock, ACategoryOpensOnceItsCountersReachTheRule) {
    // Opens class C, so that the counters alone decide the cases below.
    FinishCareer(CarClass::D);
    RaceCategoryListHolder_SO& drift = List(CarClass::C, RaceCategory::Drift_Series);
    const RaceCategoryListHolder_SO& sponsored = List(CarClass::C, RaceCategory::Sponsored_Race);
    struct Case {
        int finished;
        int started;
        bool open;
    };
    // Both counters must reach the rule of 3 finished and 5 started: 3 and 4 lacks a start, 2 and
    // 5 lacks a finish, and going beyond, as 7 and 9 does, is fine.
    const Case cases[] = {{3, 5, true}, {3, 4, false}, {2, 5, false}, {7, 9, true}};
    for (const Case& c : cases) {
        Play(drift, c.finished, c.started);
        EXPECT_EQ(controller.IsCategoryUnlocked(sponsored), c.open) << c.finished << " of " << c.started;
    }
    Play(drift, 3, 5);
    EXPECT_FALSE(controller.IsCategoryUnlocked(List(CarClass::B, RaceCategory::Sponsored_Race)))
        << "another class's counters do not count";
}

TEST_F(CategoryUnlock, OwningACarOfTheClassAndTypeOpensAtOnceInAnOpenClass) {
    const RaceCategoryListHolder_SO& drag = List(CarClass::B, RaceCategory::Drag_Series);
    // IsRequirementsMet judges the category's rule alone, while IsCategoryUnlocked also asks for
    // the class to be open. This test keeps the two apart: the drag car satisfies the first, and
    // the second follows after the career of class C.
    EXPECT_FALSE(controller.IsRequirementsMet(drag));
    run.Car("car_skyline_drift").SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
    EXPECT_FALSE(controller.IsRequirementsMet(drag)) << "a drift car is not a drag car";
    run.Car("car_skyline_drag").SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
    EXPECT_TRUE(controller.IsRequirementsMet(drag));
    EXPECT_FALSE(controller.IsCategoryUnlocked(drag)) << "class B is still closed";
    FinishCareer(CarClass::C);
    EXPECT_TRUE(controller.IsCategoryUnlocked(drag));
}

TEST_F(CategoryUnlock, UnlockingReportsAndSavesOnlyWhatNewlyOpened) {
    auto counting = std::make_unique<CountingStore>();
    // The reference is taken before the pointer is moved into the scoped store, which owns the
    // object from then on. It may be used as long as useStore lives.
    CountingStore& writes = *counting;
    const engine::PlayerPrefs::ScopedStore useStore(std::move(counting));

    const auto first = controller.UnlockCategories();
    run.Frame();
    // The comparison covers the order too: money grinder comes before career.
    EXPECT_EQ(first, (std::vector<RaceCategoryListHolder_SO*>{&List(CarClass::E, RaceCategory::Money_Grinder),
                                                              &List(CarClass::E, RaceCategory::Career)}));
    EXPECT_EQ(controller.GetAllUnlockedCategories(), first);
    // Two lists opened, yet the race lists were written once.
    EXPECT_EQ(writes.listWrites, 1);

    EXPECT_TRUE(controller.UnlockCategories().empty());
    run.Frame();
    EXPECT_EQ(writes.listWrites, 1);

    // A list whose rule no longer holds closes again, quietly, and keeps its counters.
    FinishCareer(CarClass::D);
    RaceCategoryListHolder_SO& drift = List(CarClass::C, RaceCategory::Drift_Series);
    RaceCategoryListHolder_SO& sponsored = List(CarClass::C, RaceCategory::Sponsored_Race);
    Play(drift, 3, 5);
    sponsored.IncreaseRacePlayCount();
    const auto opened = controller.UnlockCategories();
    // Class C opened in the same call, so other lists of it can be in the result; the test just
    // looks for the sponsored one.
    EXPECT_NE(std::find(opened.begin(), opened.end(), &sponsored), opened.end());
    run.Frame();
    EXPECT_EQ(writes.listWrites, 2);
    // One finish and one start no longer satisfy the 3 and 5 of the sponsored race. The result
    // stays empty because it reports openings, not closings, and the play count of 1 set above
    // survives.
    Play(drift, 1, 1);
    EXPECT_TRUE(controller.UnlockCategories().empty());
    EXPECT_FALSE(sponsored.IsUnlocked());
    EXPECT_EQ(sponsored.RacePlayCount(), 1);
}

TEST_F(CategoryUnlock, MissingListsAndRulesKeepACategoryClosedWithoutFailing) {
    RaceCategoryUnlockConstants shortTable;
    // Two entries cover the first two categories. Drift_Series lies beyond the end of the table
    // and must count as closed instead of being read out of range.
    shortTable.categoryUnlockDatas.resize(2);
    // Zero finishes and zero starts are met by any money-grinder list that exists. When the rule
    // fails further down, it is therefore the missing list that fails it, not a counter.
    shortTable.categoryUnlockDatas[1].requirements = {{RaceCategory::Money_Grinder, 0, 0}};
    RaceCategoryUnlockController sparse;
    sparse.SetRaceCategoryUnlockConstants(&shortTable);
    sparse.DealWithFirstInit();

    EXPECT_FALSE(sparse.IsCategoryUnlocked(List(CarClass::E, RaceCategory::Drift_Series)))
        << "no rule for the category";
    EXPECT_TRUE(sparse.IsCategoryUnlocked(List(CarClass::E, RaceCategory::Career)));

    // A list that was never added to the run; its class and category are set by hand to pick the
    // rule and the lists to look at.
    RaceCategoryListHolder_SO loose;
    loose.carClass = CarClass::E;
    loose.raceCategory = RaceCategory::Career;
    run.Lists().Items().erase(std::find(run.Lists().Items().begin(), run.Lists().Items().end(),
                                        &List(CarClass::E, RaceCategory::Money_Grinder)));
    EXPECT_FALSE(sparse.IsRequirementsMet(loose)) << "the category a rule looks at does not exist";
    // Without a career in class E there is nothing that could be finished, so class D stays closed
    // and the lookup answers with null.
    run.Lists().Items().erase(std::find(run.Lists().Items().begin(), run.Lists().Items().end(),
                                        &List(CarClass::E, RaceCategory::Career)));
    EXPECT_FALSE(sparse.IsClassUnlocked(CarClass::D));
    EXPECT_EQ(sparse.GetCategory(CarClass::E, RaceCategory::Career), nullptr);
}

// Does without the fixture, whose constructor would put its own rule table in place of the default
// one.
TEST(CategoryUnlockContent, TheDefaultRulesOpenTheFirstClassForANewPlayer) {
    engine::MemoryKeyValueStore store;
    CatalogueTest::Run run{store, false};
    RaceCategoryUnlockController controller;
    controller.DealWithFirstInit();
    ASSERT_NE(RaceCategoryUnlockConstants::Instance(), nullptr);
    EXPECT_EQ(RaceCategoryUnlockConstants::Instance()->categoryUnlockDatas.size(), 7u);
    const auto opened = controller.UnlockCategories();
    // Without this check an empty result would skip the loop below and pass.
    EXPECT_FALSE(opened.empty());
    for (const RaceCategoryListHolder_SO* list : opened) {
        EXPECT_EQ(list->CarClass(), CarClass::E);
    }
}

} // namespace
