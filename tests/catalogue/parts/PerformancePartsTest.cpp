/*
 * Tests the performance parts: when slots open, which part fits which car, how copies are counted
 * and how fitted parts survive a restart. A part has a total of owned copies and a use count, and
 * the manager lets it be fitted only while a copy is free. Each car has a holder of five slots for
 * every upgrade type used here. The store outlives the run, so a test can quit and start again on
 * the saved data.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "game/catalogue/parts/PerformancePartListHelper.h"

#include <gtest/gtest.h>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CardUnlockStatus;
using Zentavo::Common::CarUpgradeType;
using Zentavo::Common::Rarity;

namespace {

class PerformanceParts : public ::testing::Test {
protected:
    // Called by each test and not from SetUp, so that a test can fill the store first or start a
    // second time on the same data.
    void Start() {
        run = std::make_unique<CatalogueTest::Run>(store);
        EventManager::OnPerformancePartInstalled.Subscribe(
            this, [this](CarDatabase_SO*, CarUpgradeType, int slot, PerformancePart*) {
                installed.push_back(slot);
            });
    }
    // Destroys the run and everything reached through it, so references to cars, parts or slots
    // end here. The store keeps what was saved.
    void Quit() {
        run.reset();
        installed.clear();
    }

    CarDatabase_SO& Car(const std::string& id) { return run->Car(id); }
    // The id must exist in the catalogue, since the result of the search is dereferenced
    // unchecked.
    PerformancePart& Part(const std::string& id) { return *run->Parts().FindItemById(id); }
    PerformancePartsHolder& Slots(const std::string& car, CarUpgradeType type) {
        return Car(car)
            .GetCarUpgradeVariablesHolder()
            .GetUpgradeVariableByType(type)
            .GetPerformancePartsHolder();
    }
    // Unlocks the car and gives it five stars and stage 5 for this type, which meets the condition
    // of all five slots.
    void Open(const std::string& car, CarUpgradeType type) {
        Car(car).SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
        Car(car).SetStarsEarned(5);
        Car(car).GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).SetStageLevel(5.0f);
    }

    // Must stay above run: the run is built on the store and has to be destroyed before it.
    engine::MemoryKeyValueStore store;
    std::unique_ptr<CatalogueTest::Run> run;
    std::vector<int> installed;
};

TEST_F(PerformanceParts, SlotsOpenByStageOrByStars) {
    Start();
    // Slots 0 and 1 open at stages 2 and 4; slots 2, 3 and 4 at 1, 3 and 5 stars.
    struct Case {
        float stage;
        int stars;
        std::vector<PerformancePartSlotState> states;
    };
    using S = PerformancePartSlotState;
    // In the third row stage 4 opens both stage slots, while two stars reach slot 2 only, as slot
    // 3 needs three. In the last row stage 3 is short of the 4 that slot 1 needs, although all the
    // star slots are open.
    const Case cases[] = {
        {1, 0, {S::StageRequired, S::StageRequired, S::StarUpRequired, S::StarUpRequired, S::StarUpRequired}},
        {2, 1, {S::Empty, S::StageRequired, S::Empty, S::StarUpRequired, S::StarUpRequired}},
        {4, 2, {S::Empty, S::Empty, S::Empty, S::StarUpRequired, S::StarUpRequired}},
        {3, 5, {S::Empty, S::StageRequired, S::Empty, S::Empty, S::Empty}},
    };
    // The holder is fetched once before the loop; its states follow the car's stage and stars as
    // they change.
    PerformancePartsHolder& slots = Slots("car_supra_drift", CarUpgradeType::WEIGHT);
    for (const Case& c : cases) {
        Car("car_supra_drift")
            .GetCarUpgradeVariablesHolder()
            .GetUpgradeVariableByType(CarUpgradeType::WEIGHT)
            .SetStageLevel(c.stage);
        Car("car_supra_drift").SetStarsEarned(c.stars);
        for (int i = 0; i < PerformancePartsHolder::SlotCount; ++i) {
            EXPECT_EQ(slots.GetState(i), c.states[static_cast<std::size_t>(i)])
                << "stage " << c.stage << ", " << c.stars << " stars, slot " << i;
        }
    }
    // The last case left slots 0, 2, 3 and 4 empty. Filling slot 3 leaves three empty and one
    // full; slot 1 still waits for its stage and counts as neither.
    slots.UsePartAtIndex(3, &Part("pp_c_weight_generic"));
    EXPECT_EQ(slots.GetState(3), S::Full);
    EXPECT_EQ(slots.GetFullSlotCount(), 1);
    EXPECT_EQ(slots.GetEmptySlotCount(), 3);
}

TEST_F(PerformanceParts, BoostsGrowWithRarityAndAMakersPartAddsMore) {
    Start();
    // Each step in rarity adds 0.2, and a maker's part adds another 0.2: epic is 0.6 when generic
    // and 0.8 from a maker.
    const std::pair<std::string, float> cases[] = {
        {"pp_e_engine_generic", 0.2f},  // common
        {"pp_e_gearbox_generic", 0.4f}, // rare
        {"pp_e_turbo_generic", 0.6f},   // epic
        {"pp_e_nitro_generic", 0.8f},   // legendary
        {"pp_e_engine_lada", 0.8f},     // a maker's epic part
        {"pp_e_turbo_lada", 1.0f},      // a maker's legendary part
    };
    for (const auto& [id, boost] : cases) {
        EXPECT_FLOAT_EQ(Part(id).BoostLevel(), boost) << id;
    }
}

TEST_F(PerformanceParts, APartFitsItsClassItsUpgradeTypeAndItsMaker) {
    Start();
    struct Case {
        std::string car;
        std::string part;
        CarUpgradeType type;
        bool fits;
    };
    // Each refusal has one cause. The S2000 takes the generic part but not the Toyota one, the
    // turbo row asks for a type the engine part is not, and the Skyline is refused a generic
    // engine part because of its class.
    const Case cases[] = {
        {"car_supra_drift", "pp_c_engine_generic", CarUpgradeType::ENGINE, true},
        {"car_s2000_street", "pp_c_engine_generic", CarUpgradeType::ENGINE, true},
        {"car_supra_drag", "pp_c_engine_toyota", CarUpgradeType::ENGINE, true},
        {"car_s2000_street", "pp_c_engine_toyota", CarUpgradeType::ENGINE, false},
        {"car_supra_drift", "pp_c_engine_generic", CarUpgradeType::TURBO, false},
        {"car_skyline_drift", "pp_c_engine_generic", CarUpgradeType::ENGINE, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            PerformancePartsManager::IsPerformancePartCompatibleWithCar(Car(c.car), Part(c.part), c.type),
            c.fits)
            << c.car << " " << c.part;
    }
    // Compatible parts are listed whether or not the player owns them. Available parts must also
    // be owned, so that list is empty until a copy is added below.
    const auto compatible =
        run->parts->GetCompatiblePerformanceParts(Car("car_supra_drag"), CarUpgradeType::ENGINE);
    EXPECT_EQ(compatible.ToVector(),
              (std::vector<PerformancePart*>{&Part("pp_c_engine_generic"), &Part("pp_c_engine_toyota")}));
    EXPECT_FALSE(
        run->parts->GetAvailablePerformanceParts(Car("car_supra_drag"), CarUpgradeType::ENGINE).Any());
    Part("pp_c_engine_toyota").IncreaseTotalCount(1);
    EXPECT_EQ(
        run->parts->GetAvailablePerformanceParts(Car("car_supra_drag"), CarUpgradeType::ENGINE).ToVector(),
        std::vector<PerformancePart*>{&Part("pp_c_engine_toyota")});
}

TEST_F(PerformanceParts, FittingNeedsAFreeCopy) {
    Start();
    PerformancePart& part = Part("pp_d_tires_generic");
    // Two copies in all; the two fittings that follow, on different cars, use them up.
    part.IncreaseTotalCount(2);
    Open("car_rx7_custom_drift", CarUpgradeType::TIRES);
    Open("car_e36_street", CarUpgradeType::TIRES);

    EXPECT_TRUE(
        run->parts->UsePerformancePartAtIndex(Car("car_rx7_custom_drift"), part, CarUpgradeType::TIRES, 0));
    EXPECT_TRUE(run->parts->UsePerformancePartAtIndex(Car("car_e36_street"), part, CarUpgradeType::TIRES, 2));
    EXPECT_EQ(part.UseCount(), 2);
    // Slot 3 is open and empty, so the missing copy is the only reason for the refusal.
    EXPECT_FALSE(
        run->parts->UsePerformancePartAtIndex(Car("car_e36_street"), part, CarUpgradeType::TIRES, 3));
    EXPECT_FALSE(run->parts->UsePerformancePartAtIndex(Car("car_e36_street"), part, CarUpgradeType::TIRES, 2))
        << "the copy test comes before the old part is taken out";
    // Only the two fittings that succeeded raised the installed event.
    EXPECT_EQ(installed, (std::vector<int>{0, 2}));
    EXPECT_EQ(run->parts->GetPerformancePartUseCount(part), 2);
    EXPECT_EQ(run->parts->GetPerformancePartCars(part).Count(), 2u);

    // Taking the part out frees its copy and drops the car from the list of those using it.
    run->parts->RemovePerformancePartFromIndex(Car("car_e36_street"), CarUpgradeType::TIRES, 2);
    EXPECT_EQ(part.UseCount(), 1);
    EXPECT_EQ(run->parts->GetPerformancePartCars(part).ToVector(),
              std::vector<CarDatabase_SO*>{&Car("car_rx7_custom_drift")});
}

TEST_F(PerformanceParts, ReplacingAPartReturnsTheOldCopy) {
    Start();
    // Works on the slot holder directly, below the manager's checks. That is why an engine part
    // can go into a nitro slot here, with no copies owned.
    PerformancePartsHolder& slots = Slots("car_gtr_drag", CarUpgradeType::NITRO);
    PerformancePart& first = Part("pp_a_nitro_generic");
    PerformancePart& second = Part("pp_a_engine_generic");
    slots.UsePartAtIndex(1, &first);
    slots.UsePartAtIndex(1, &first);
    EXPECT_EQ(first.UseCount(), 1) << "the same part into its own slot";
    // Replacing releases the old part's copy and takes one of the new part in a single call.
    slots.UsePartAtIndex(1, &second);
    EXPECT_EQ(first.UseCount(), 0);
    EXPECT_EQ(second.UseCount(), 1);
    EXPECT_EQ(slots.GetPerformancePart(1), &second);
}

TEST_F(PerformanceParts, OwnedCopiesCountEveryClassAndMaker) {
    Start();
    Part("pp_e_turbo_generic").IncreaseTotalCount(2);
    Part("pp_a_turbo_generic").IncreaseTotalCount(3);
    Part("pp_b_turbo_nissan").IncreaseTotalCount(1);
    Part("pp_b_engine_nissan").IncreaseTotalCount(7);
    // Counts copies, not kinds: 2 + 3 + 1 = 6 turbo copies. The seven engine copies are left out.
    EXPECT_EQ(run->parts->GetOwnedPerformancePartsCount(CarUpgradeType::TURBO), 6);
    const auto owned = PerformancePartListHelper::FilterIfUserHas(run->Parts().AllParts());
    // The list filters count kinds of part, so the six turbo copies are three entries here.
    EXPECT_EQ(PerformancePartListHelper::FilterByUpgradeType(owned, CarUpgradeType::TURBO).Count(), 3u);
    // The two generic turbo parts; the other two owned parts are from Nissan.
    EXPECT_EQ(PerformancePartListHelper::FilterByManufacturer(owned, CarManufacturer::GENERIC).Count(), 2u);
    EXPECT_EQ(
        PerformancePartListHelper::FilterByRarity(
            PerformancePartListHelper::FilterByClass(run->Parts().AllParts(), Zentavo::Common::CarClass::B),
            Rarity::Legendary)
            .Count(),
        3u);
}

// Fitted parts are saved as slot ids and turned back into parts at start-up. A write of the cars that
// comes before that must keep the ids, not drop them.
TEST_F(PerformanceParts, FittedPartsSurviveARestartEvenWhenTheCarsAreWrittenFirst) {
    Start();
    PerformancePart& part = Part("pp_b_engine_nissan");
    part.IncreaseTotalCount(2);
    Open("car_skyline_street", CarUpgradeType::ENGINE);
    Open("car_skyline_drag", CarUpgradeType::ENGINE);
    // Two cars and two different slots, so a restart that mixes up cars or slot positions would
    // show.
    ASSERT_TRUE(
        run->parts->UsePerformancePartAtIndex(Car("car_skyline_street"), part, CarUpgradeType::ENGINE, 1));
    ASSERT_TRUE(
        run->parts->UsePerformancePartAtIndex(Car("car_skyline_drag"), part, CarUpgradeType::ENGINE, 4));
    run->manager->SaveAll();
    Quit();

    // The second argument leaves the parts unfilled, so this run knows the slots by their saved
    // ids only. Its write replaces the cars saved by the first run.
    run = std::make_unique<CatalogueTest::Run>(store, false);
    EXPECT_TRUE(run->manager->SaveAllCarsDatabase()) << "the cars written before any part is filled";
    Quit();

    Start();
    // Looked up anew, because the first run's part was destroyed with that run.
    PerformancePart& again = Part("pp_b_engine_nissan");
    EXPECT_EQ(Slots("car_skyline_street", CarUpgradeType::ENGINE).GetPerformancePart(1), &again);
    EXPECT_EQ(Slots("car_skyline_drag", CarUpgradeType::ENGINE).GetPerformancePart(4), &again);
    // Both fitted copies must be counted as used again, or the player could fit them a second
    // time.
    EXPECT_EQ(again.UseCount(), 2);
    EXPECT_EQ(again.TotalCount(), 2);
    EXPECT_EQ(run->parts->GetPerformancePartUseCount(again), 2);
}

TEST_F(PerformanceParts, ASavedIdThatNamesNoPartIsDroppedOnceFilled) {
    // Written before Start, so the run loads it as an earlier save. The ids array has one place
    // for each of the five slots, and the unknown id stands in the first.
    store.SetString(
        "AllCarsDatabase",
        R"({"it":[{"id":"car_vaz_2105_street","cus":2,"upg":{"v":{"0":{"pp":{"ids":["gone",null,null,null,null]}}}}}],"aci":"car_vaz_2105_street"})");
    Start();
    const PerformancePartsHolder& slots = Slots("car_vaz_2105_street", CarUpgradeType::ENGINE);
    EXPECT_EQ(slots.GetPerformancePart(0), nullptr);
    EXPECT_TRUE(slots.IsDefault());
    // The unknown id is also missing from the next save, so it does not come back at a later
    // start.
    EXPECT_EQ(run->Cars().SaveDataString().find("gone"), std::string::npos);
}

} // namespace

namespace {

// The garage's analytics record follows every fitting and removal; a refused fitting sends nothing.
TEST_F(PerformanceParts, FittingAndRemovalSendTheSlotRecord) {
    Start();
    std::vector<PerformancePartSlotRecord> records;
    // The subscription lasts as long as this variable. It is declared after records and so
    // destroyed first, which means the listener never writes to a dead vector.
    const auto listening = PerformancePartsManager::OnLogGaragePerformancePart.SubscribeScoped(
        [&records](CarUpgradeType type, PerformancePartSlotRecord record) {
            EXPECT_EQ(type, CarUpgradeType::TIRES);
            records.push_back(record);
        });
    PerformancePart& fitting = Part("pp_d_tires_generic");
    fitting.IncreaseTotalCount(3);
    Part("pp_a_tires_generic").IncreaseTotalCount(2);
    Open("car_e36_street", CarUpgradeType::TIRES);

    ASSERT_TRUE(
        run->parts->UsePerformancePartAtIndex(Car("car_e36_street"), fitting, CarUpgradeType::TIRES, 0));
    // Two copies of this part are owned and slot 1 is open, so the refusal comes from the class:
    // an A part on a class-D car. It must add no record.
    EXPECT_FALSE(run->parts->UsePerformancePartAtIndex(Car("car_e36_street"), Part("pp_a_tires_generic"),
                                                       CarUpgradeType::TIRES, 1));
    run->parts->RemovePerformancePartFromIndex(Car("car_e36_street"), CarUpgradeType::TIRES, 0);

    ASSERT_EQ(records.size(), 2u);
    const auto fields = [](const PerformancePartSlotRecord& r) {
        return std::vector<int>{r.unlockedEmptySlot, r.unlockedInstalledSlot, r.installablePP,
                                r.notInstallablePP};
    };
    // Five slots are open: with one part fitted 4 are empty and 1 is full, and after the removal
    // it is 5 and 0. In both rows the last two figures add up to the copies not in a slot: 1 + 3 =
    // 4 of the five owned, then 1 + 4 = 5.
    EXPECT_EQ(fields(records[0]), (std::vector<int>{4, 1, 1, 3}));
    EXPECT_EQ(fields(records[1]), (std::vector<int>{5, 0, 1, 4}));
}

} // namespace
