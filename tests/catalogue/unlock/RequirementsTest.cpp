/*
 * Checks the demands a race can make on the player's cars, from one demand on one car up to
 * combined demands over the whole garage. DoesCarMeetsReq judges a given car; IsRequirementMet
 * tries the active car and then the other unlocked ones; RequirementAndLogicalOperator joins
 * several demands with AND or OR and can list the matching cars. The fixture's Own sets which cars
 * are unlocked and which one is active, and the answers follow that state even for combinations
 * built earlier. Combinations take raw pointers while the tests keep the unique_ptrs, so the
 * demands have to outlive them.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "engine/localization/Localization.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/unlock/CarClassRequirement.h"
#include "game/catalogue/unlock/CarCustomizationRequirement.h"
#include "game/catalogue/unlock/CarManufacturerRequirement.h"
#include "game/catalogue/unlock/CarModelRequirement.h"
#include "game/catalogue/unlock/CarTypeRequirement.h"
#include "game/catalogue/unlock/RequirementAndLogicalOperator.h"
#include "game/catalogue/unlock/VPRequirement.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CarClass;
using Zentavo::Common::CardUnlockStatus;
using Zentavo::Common::RaceType;
using Zentavo::Common::RequirementMetState;

namespace {

class Requirements : public ::testing::Test {
protected:
    // Exactly these cars unlocked, the first of them active.
    void Own(const std::vector<std::string>& ids) {
        for (CarDatabase_SO* car : run.Cars().AllCars()) {
            car->SetCardUnlockStatus(CardUnlockStatus::LOCKED);
        }
        for (const std::string& id : ids) {
            run.Car(id).SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
        }
        run.Cars().SetActiveCar(ids.front());
    }
    // The address of the database entry, so the expected car lists compare the very same objects
    // and not just equal ones.
    CarDatabase_SO* Car(const std::string& id) { return &run.Car(id); }

    static std::unique_ptr<CarClassRequirement> OfClass(CarClass carClass) {
        auto requirement = std::make_unique<CarClassRequirement>();
        requirement->carClass = carClass;
        return requirement;
    }
    static std::unique_ptr<CarTypeRequirement> OfType(RaceType raceType) {
        auto requirement = std::make_unique<CarTypeRequirement>();
        requirement->carType = raceType;
        return requirement;
    }
    // A points demand is tied to a class: the car has to belong to it and also reach the points.
    static std::unique_ptr<VPRequirement> WithPoints(CarClass carClass, int points) {
        auto requirement = std::make_unique<VPRequirement>();
        requirement->carClass = carClass;
        requirement->vP = points;
        return requirement;
    }

    CatalogueTest::Clock clock;
    engine::MemoryKeyValueStore store;
    CatalogueTest::Run run{store, false};
};

TEST_F(Requirements, EachKindJudgesOneCarAndNeedsACar) {
    auto maker = std::make_unique<CarManufacturerRequirement>();
    maker->manufacturer = CarManufacturer::NISSAN;
    auto model = std::make_unique<CarModelRequirement>();
    model->model = CarModel::SUPRA;
    const auto points = run.Car("car_supra_drag").GetCarUpgradeVariablesHolder().GetVehiclePoint();
    // The car's points may have a fraction, so they are rounded down to the highest whole demand
    // the car still meets. With 312.7 points, 312 passes and 313 fails; the test needs no fixed
    // number from the car data.
    const int reached = static_cast<int>(std::floor(points));
    struct Case {
        // Raw pointers into the unique_ptrs of this test, which stay alive until the table has
        // been walked.
        const Requirement_Base* requirement;
        const char* car;
        bool meets;
    };
    const auto classC = OfClass(CarClass::C);
    const auto drag = OfType(RaceType::DRAG);
    const auto enough = WithPoints(CarClass::C, reached);
    const auto tooMany = WithPoints(CarClass::C, reached + 1);
    // Zero points are within reach of any car, so this demand fails on the class alone.
    const auto otherClass = WithPoints(CarClass::B, 0);
    const Case cases[] = {
        {classC.get(), "car_supra_drag", true},      {classC.get(), "car_skyline_drag", false},
        {drag.get(), "car_supra_drag", true},        {drag.get(), "car_supra_drift", false},
        {maker.get(), "car_gtr_street", true},       {maker.get(), "car_supra_drag", false},
        {model.get(), "car_supra_street", true},     {model.get(), "car_s2000_street", false},
        {enough.get(), "car_supra_drag", true},      {tooMany.get(), "car_supra_drag", false},
        {otherClass.get(), "car_supra_drag", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.requirement->DoesCarMeetsReq(Car(c.car)), c.meets)
            << typeid(*c.requirement).name() << " " << c.car;
        // Without a car the answer is no for each kind of demand, and asking must not crash.
        EXPECT_FALSE(c.requirement->DoesCarMeetsReq(nullptr));
    }
    // A class demand offers the way to the store when no car meets it; a points demand does not.
    EXPECT_TRUE(classC->IfRequirementMetStateIsNoneShowGoToStoreButton());
    EXPECT_FALSE(enough->IfRequirementMetStateIsNoneShowGoToStoreButton());
}

TEST_F(Requirements, CustomizationsCountTheGroupsAwayFromTheirDefault) {
    CustomizationGroupDict* groups = CarCustomizationDatabase_SO::GroupsOf(run.Car("car_vaz_2105_street"));
    ASSERT_NE(groups, nullptr);
    // The demand below is for two changed groups, so the car needs at least two.
    ASSERT_GE(groups->size(), 2u);
    CarCustomizationRequirement two;
    two.minCustomizationCount = 2;
    EXPECT_FALSE(two.DoesCarMeetsReq(Car("car_vaz_2105_street")));
    int changed = 0;
    // Bound by reference, because SetSavedItemId has to change the group in the car's own data and
    // not a copy.
    for (auto& [type, group] : *groups) {
        if (changed < 2 && group.ItemList().size() > 1) {
            // Picks an item that differs from the default: the first one, unless that is the
            // default, then the second. Groups with a single item offer no such choice and are
            // passed over.
            const std::string other = group.ItemList()[0].IDText() == group.DefaultItemId()
                                          ? group.ItemList()[1].IDText()
                                          : group.ItemList()[0].IDText();
            group.SetSavedItemId(other);
            ++changed;
        }
    }
    // Makes sure the car data really offered two groups with a choice; otherwise the count checked
    // below would mean nothing.
    ASSERT_EQ(changed, 2);
    EXPECT_EQ(CarCustomizationRequirement::CustomizationCount(run.Car("car_vaz_2105_street")), 2);
    EXPECT_TRUE(two.DoesCarMeetsReq(Car("car_vaz_2105_street")));
    EXPECT_FALSE(two.DoesCarMeetsReq(nullptr));
    EXPECT_FALSE(two.IfRequirementMetStateIsNoneShowGoToStoreButton());
}

TEST_F(Requirements, TheActiveCarComesFirstThenTheOtherUnlockedCars) {
    Own({"car_vaz_2105_street", "car_supra_drag"});
    const auto classC = OfClass(CarClass::C);
    const auto classE = OfClass(CarClass::E);
    const auto classA = OfClass(CarClass::A);
    // The active car is of class E, so that demand is met at once. Class C is met by the second
    // car, which gives the weaker answer that another car would do.
    EXPECT_EQ(classE->IsRequirementMet(), RequirementMetState::CurrentCarMeets);
    EXPECT_EQ(classC->IsRequirementMet(), RequirementMetState::AnotherUserCarMeets);
    EXPECT_EQ(classA->IsRequirementMet(), RequirementMetState::NONE) << "locked class-A cars do not count";
}

TEST_F(Requirements, TheOrFlagCountsOnlyWithExactlyTwo) {
    // The active car is a class C drag car, the other one a class B drift car; the cases below
    // rest on this pair.
    Own({"car_supra_drag", "car_skyline_drift"});
    const auto classC = OfClass(CarClass::C);
    const auto classB = OfClass(CarClass::B);
    const auto drift = OfType(RaceType::DRIFT);
    struct Case {
        std::vector<Requirement_Base*> list;
        bool orOperator;
        bool isOr;
        bool met;
        RequirementMetState state;
    };
    // With two demands the flag makes an OR, and the active car meets it through class C. With
    // three or one the flag is ignored and all demands must hold for one car: nothing is both B
    // and C, while the drift car alone meets class B, or class B together with drift. The met flag
    // is true just where the active car qualifies, so AnotherUserCarMeets goes with false. An
    // empty list demands nothing and is met.
    const Case cases[] = {
        {{classB.get(), classC.get()}, true, true, true, RequirementMetState::CurrentCarMeets},
        {{classB.get(), classC.get()}, false, false, false, RequirementMetState::NONE},
        {{classB.get(), classC.get(), drift.get()}, true, false, false, RequirementMetState::NONE},
        {{classB.get()}, true, false, false, RequirementMetState::AnotherUserCarMeets},
        {{classB.get(), drift.get()}, false, false, false, RequirementMetState::AnotherUserCarMeets},
        {{}, true, false, true, RequirementMetState::CurrentCarMeets},
    };
    for (const Case& c : cases) {
        const RequirementAndLogicalOperator combination(c.list, c.orOperator);
        EXPECT_EQ(combination.OrOperator(), c.isOr) << c.list.size();
        EXPECT_EQ(combination.IsAllRequirementsMet(), c.met) << c.list.size();
        EXPECT_EQ(combination.RequirementMetState(), c.state) << c.list.size();
    }
    const RequirementAndLogicalOperator none({}, false);
    // No demands let every unlocked car through, here the two owned ones; locked cars stay out.
    EXPECT_EQ(none.GetAvailableCars().Count(), 2u);
}

// An OR is judged demand by demand: two different cars may each meet one demand; an AND wants one car
// that meets both.
TEST_F(Requirements, AnOrMayBeMetByTwoCarsAndListsEachCarOnce) {
    Own({"car_vaz_2105_street", "car_gtr_drag", "car_supra_drag", "car_supra_street"});
    const auto classC = OfClass(CarClass::C);
    const auto drag = OfType(RaceType::DRAG);
    const RequirementAndLogicalOperator either({drag.get(), classC.get()}, true);
    const RequirementAndLogicalOperator both({drag.get(), classC.get()}, false);

    // Drag cars in database order first, then the class-C cars not already listed.
    EXPECT_EQ(
        either.GetAvailableCars().ToVector(),
        (std::vector<CarDatabase_SO*>{Car("car_supra_drag"), Car("car_gtr_drag"), Car("car_supra_street")}));
    EXPECT_EQ(both.GetAvailableCars().ToVector(), std::vector<CarDatabase_SO*>{Car("car_supra_drag")});

    // The same two combinations are asked again after the garage has changed. The GT-R is a drag
    // car but not of class C, which is enough for the OR and not for the AND.
    Own({"car_vaz_2105_street", "car_gtr_drag", "car_s2000_street"});
    EXPECT_EQ(either.RequirementMetState(), RequirementMetState::AnotherUserCarMeets);
    EXPECT_EQ(both.RequirementMetState(), RequirementMetState::NONE);
}

TEST_F(Requirements, TheStoreIsOfferedOnlyWhenANewCarCouldBeAllThatIsMissing) {
    Own({"car_vaz_2105_street", "car_supra_drag"});
    const auto classA = OfClass(CarClass::A);
    const auto classB = OfClass(CarClass::B);
    // No car reaches a million points, and buying one does not help with a points demand. The
    // class C demand for zero points is already met by the owned Supra.
    const auto unreachable = WithPoints(CarClass::C, 1000000);
    const auto reachable = WithPoints(CarClass::C, 0);
    // Class A is what is missing and a purchase can supply it, while the points demand is already
    // met by an owned car, so the store is offered.
    EXPECT_TRUE(RequirementAndLogicalOperator({classA.get(), reachable.get()}, false)
                    .IfAllRequirementMetStateIsNoneShowGoToStoreButton());
    EXPECT_FALSE(RequirementAndLogicalOperator({classA.get(), unreachable.get()}, false)
                     .IfAllRequirementMetStateIsNoneShowGoToStoreButton())
        << "no unlocked car passes the points demand";
    // For an OR the store is offered while neither class is owned. In the last case below the
    // Supra already meets one side, so nothing has to be bought.
    EXPECT_TRUE(RequirementAndLogicalOperator({classA.get(), classB.get()}, true)
                    .IfAllRequirementMetStateIsNoneShowGoToStoreButton());
    EXPECT_FALSE(RequirementAndLogicalOperator({classA.get(), reachable.get()}, true)
                     .IfAllRequirementMetStateIsNoneShowGoToStoreButton());
}

TEST_F(Requirements, CarSequencesAreReadWhenWalked) {
    Own({"car_vaz_2105_street"});
    const auto classC = OfClass(CarClass::C);
    const auto drag = OfType(RaceType::DRAG);
    const RequirementAndLogicalOperator either({drag.get(), classC.get()}, true);
    const RequirementAndLogicalOperator both({drag.get(), classC.get()}, false);
    // Both sequences are taken while no owned car matches. After the unlock further down the same
    // two objects yield the Supra, so they must filter when walked and not hold a list made here.
    const auto orCars = either.GetAvailableCars();
    const auto andCars = both.GetAvailableCars();
    EXPECT_FALSE(orCars.Any());
    run.Car("car_supra_drag").SetCardUnlockStatus(CardUnlockStatus::UNLOCKED);
    EXPECT_EQ(orCars.ToVector(), std::vector<CarDatabase_SO*>{Car("car_supra_drag")});
    EXPECT_EQ(andCars.ToVector(), std::vector<CarDatabase_SO*>{Car("car_supra_drag")});
    // Returns the demand that was passed in, found by its type, or null when the combination has
    // none of that kind.
    EXPECT_EQ(both.GetRequirementByType<CarClassRequirement>(), classC.get());
    EXPECT_EQ(both.GetRequirementByType<VPRequirement>(), nullptr);
}

TEST_F(Requirements, TextsFillTheDemandedValueIn) {
    engine::Language english;
    english.name = "English";
    english.code = "en";
    // The texts are made up for this test, each with an {X} where the demanded value goes, so the
    // expected strings do not depend on the game's own translations.
    english.terms = {{"REQUIREMENT/CLASS_REQUIREMENT", "Class {X} car"},
                     {"REQUIREMENT/CAR_TYPE", "{X} car"},
                     {"REQUIREMENT/BRAND", "Made by {X}"},
                     {"REQUIREMENT/MODEL", "Only {X}"},
                     {"REQUIREMENT/VP", "{X} VP"},
                     {"REQUIREMENT/MIN_CUSTOMIZATION_COUNT", "{X} customizations"}};
    engine::Localization::AddLanguage(english);
    // The language must have been added before it can be chosen, and it is chosen by its name, not
    // by its code.
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));
    auto maker = std::make_unique<CarManufacturerRequirement>();
    maker->manufacturer = CarManufacturer::NISSAN;
    auto model = std::make_unique<CarModelRequirement>();
    model->model = CarModel::GTR;
    EXPECT_EQ(OfClass(CarClass::C)->LocalizedUITextForRequirement(), "Class C car");
    EXPECT_EQ(OfType(RaceType::STREET)->LocalizedUITextForRequirement(), "STREET car");
    // The maker's name is read from the constants holder, so the test holds whatever name the data
    // gives. The model is expected as "GT-R", its display name and not the enum's spelling.
    EXPECT_EQ(maker->LocalizedUITextForRequirement(), "Made by " + CarSystemConstantsHolder_SO::Instance()
                                                                       ->CarmanufacturerInfos()
                                                                       .at(CarManufacturer::NISSAN)
                                                                       .Name());
    EXPECT_EQ(model->LocalizedUITextForRequirement(), "Only GT-R");
    // The text carries the points alone; the class of the demand does not appear in it.
    EXPECT_EQ(WithPoints(CarClass::B, 300)->LocalizedUITextForRequirement(), "300 VP");
    CarCustomizationRequirement customized;
    customized.minCustomizationCount = 3;
    EXPECT_EQ(customized.LocalizedUITextForRequirement(), "3 customizations");
    // The languages are held statically, so they are cleared to keep this one out of later tests.
    engine::Localization::Clear();
}

} // namespace
