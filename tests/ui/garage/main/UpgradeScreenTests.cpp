// The upgrade screen in the booted game: it opens on the cheapest open type, buys a stage for cash
// through the catalogue, shows the countdown while the stage is fitted, and a short wallet opens the
// missing-cash popup instead.

#include "shell/ShellTestSupport.h"

#include "TempDataFolder.h"

#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationGraphController.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/upgrades/CarUpgradePriceCalculator.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/foundation/common/EnumTable.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/catalogue/parts/PerformancePartsHolder.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/ui/YesNoPopUp.h"
#include "game/ui/garage/SelectPerformancePartPopUp.h"
#include "game/shell/autoplay/GarageVisit.h"
#include "game/ui/garage/spend/LocalCurrencyNotAvailablePopup.h"
#include "game/ui/garage/spend/SkipCooldownPopup.h"
#include "tests/ConsentApproved.h"

#include <sstream>
#include <string>

namespace {

using Zentavo::CarSystem::CarUpgradeState;
using Zentavo::Common::LocalCurrencyType;
using Zentavo::Managers::GameStartup;
using Wallet = Zentavo::Common::Currency::LocalCurrencyManager_SO;

// Boots the whole game for a test on a clock and a data folder of its own, then drives the upgrade
// screen through clicks on paths in the canvas or through the scripted GarageVisit. Tests set up
// wallet, stages or parts first, open the screen next, and then compare the car's data with what
// the canvas shows. Work that the game spreads over frames is waited for with StepUntil, whose
// second argument bounds the wait.
class UpgradeScreenTest : public shelltest::ShellTest {
protected:
    // Consent has to be approved before Boot, and the clock and the data folder are already in
    // place because members are built before SetUp runs. A fatal failure here keeps the test body
    // from running, so the tests use car without checking it again.
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(StepUntil(
            [] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 900));
        // Asked for after the main menu is visible, when the boot has gone far enough to have an
        // active car.
        car = Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
        ASSERT_NE(car, nullptr);
    }

    // Hands out a reference into the car's own data, so a later call sees what the game has
    // changed in the meantime, and tests can also write through it, as with SetStageLevel.
    Zentavo::CarSystem::UpgradeVariable& Variable(Zentavo::Common::CarUpgradeType type) const {
        return car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type);
    }

    // Opens the upgrade screen and answers the type whose sub-view it settles on.
    int OpenUpgrades() {
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
        // method has to return an int. If the click fails, the search below still runs.
        EXPECT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Upgrade"), engine::UIDriver::Result::Pressed);
        // The screen moves on to its type a frame after it shows.
        StepUntil([] { return false; }, 5);
        // Types are plain indexes from 0 to 5 here and the view name ends in the index, so type 3
        // is looked for as UpgradeSubView_3. Callers cast the same number to CarUpgradeType, which
        // ties the view names to the enum's values.
        for (int type = 0; type < 6; ++type) {
            if (engine::UIView::FindVisible("UpgradeSubView_" + std::to_string(type), "Upgrade") != nullptr) {
                return type;
            }
        }
        // No sub-view is visible. Callers check the answer before they build paths or cast it.
        return -1;
    }

    // The trailing slash is part of the result, so a control's name is simply appended: Area(2) +
    // "Skip" gives Canvas/UpgradeSubView_2/Body/Panel/UpgradeArea/Skip.
    static std::string Area(int type) {
        return "Canvas/UpgradeSubView_" + std::to_string(type) + "/Body/Panel/UpgradeArea/";
    }

    // Declared ahead of the override that refers to it: members are built in this order and
    // destroyed in reverse, so the clock outlives its use.
    engine::ManualClock clock{engine::DateTime::FromUtc(2030, 3, 1, 12, 0, 0)};
    engine::ClockOverride clockOverride{clock};
    // Built before SetUp, so the launch options already point at this folder when the game boots.
    // It is removed after TearDown, when the fixture itself is destroyed.
    garagetest::TempDataFolder dataFolder{"upgrade-screen-test"};
    engine::LogCapture capture;
    // Not owned; null until SetUp has found the active car.
    Zentavo::CarSystem::CarDatabase_SO* car = nullptr;
};

// Follows one purchase from the price on the button through payment and countdown to the new
// stage, without waiting in real time.
TEST_F(UpgradeScreenTest, ACashUpgradeRunsItsCountdownAndLandsWhenItIsOver) {
    Wallet::Instance().Set(LocalCurrencyType::CASH, 1'000'000.0);
    // Taken from the car's data before the screen opens, so the expected type does not come from
    // the screen under test.
    const auto cheapest = Zentavo::CarSystem::CarDatabaseHelper::GetLowestPriceCarUpgradeType(*car);
    const int type = OpenUpgrades();
    ASSERT_EQ(type, static_cast<int>(cheapest)) << "the screen opens on the cheapest open type";
    const auto upgradeType = static_cast<Zentavo::Common::CarUpgradeType>(type);
    // Price and stage are copied before the press, because the variable reports its current values
    // and the checks below need the old ones.
    const double price = Variable(upgradeType).UpgradePrice();
    const float stage = Variable(upgradeType).StageLevel();
    EXPECT_FALSE(engine::UIDriver::ReadText(Area(type) + "UpgradeButton/Price").empty())
        << "the price is on the button";

    ASSERT_EQ(engine::UIDriver::Click(Area(type) + "UpgradeButton"), engine::UIDriver::Result::Pressed);
    // No step lies between the press and this check: the cash has to be gone and the state changed
    // by the time the click returns.
    EXPECT_DOUBLE_EQ(Wallet::Instance().Balance(LocalCurrencyType::CASH), 1'000'000.0 - price);
    ASSERT_EQ(Variable(upgradeType).GetCarUpgradeState(), CarUpgradeState::InProgress);
    EXPECT_EQ(engine::UIDriver::Find(Area(type) + "UpgradeButton"), nullptr)
        << "the countdown stands in its place";
    // Timer and Skip take the button's place in the same press, again without a step in between.
    EXPECT_NE(engine::UIDriver::Find(Area(type) + "Timer"), nullptr);
    EXPECT_NE(engine::UIDriver::Find(Area(type) + "Skip"), nullptr);
    // A second press finds no button, so nothing is paid twice.
    EXPECT_NE(engine::UIDriver::Click(Area(type) + "UpgradeButton"), engine::UIDriver::Result::Pressed);
    EXPECT_DOUBLE_EQ(Wallet::Instance().Balance(LocalCurrencyType::CASH), 1'000'000.0 - price);

    // The jump has to cover the whole fitting time. Content with a countdown longer than two hours
    // would leave the stage where it was and fail the check below.
    clock.Advance(engine::TimeSpan::FromHours(2));
    // The result is not asserted here, since the next line reports the actual stage if the wait
    // runs out. The wait ends on any rise, while the equality after it demands exactly one stage.
    StepUntil([&] { return Variable(upgradeType).StageLevel() > stage; }, 120);
    EXPECT_EQ(Variable(upgradeType).StageLevel(), stage + 1.0f);
    // The condition is never true, so this just lets five steps pass for the label to catch up
    // with the new stage.
    StepUntil([] { return false; }, 5);
    // The label shows a whole number while the stage is a float: from stage 1.0 the expected text
    // is "2", not "2.0".
    EXPECT_EQ(
        engine::UIDriver::ReadText("Canvas/UpgradeView/Types/Type" + std::to_string(type) + "/Icon/Level"),
        std::to_string(static_cast<int>(stage + 1.0f)));
}

// Covers the refusal: the press is accepted, but it leads to the popup and leaves the car's data
// alone.
TEST_F(UpgradeScreenTest, AShortWalletOpensTheMissingCashPopupAndBuysNothing) {
    // Emptied before the screen opens, so the screen never shows this car with cash at hand.
    Wallet::Instance().Set(LocalCurrencyType::CASH, 0.0);
    const int type = OpenUpgrades();
    ASSERT_GE(type, 0);
    const auto upgradeType = static_cast<Zentavo::Common::CarUpgradeType>(type);
    const float stage = Variable(upgradeType).StageLevel();
    // Pressed is expected even without cash: the button stays clickable and the refusal comes
    // after the press.
    ASSERT_EQ(engine::UIDriver::Click(Area(type) + "UpgradeButton"), engine::UIDriver::Result::Pressed);
    EXPECT_TRUE(StepUntil(
        [] {
            // Existence is enough here because the test does not press anything in the popup; the
            // tests that do also wait for Enabled.
            return engine::Object::FindObjectOfType<Zentavo::UI::LocalCurrencyNotAvailablePopup>() != nullptr;
        },
        60));
    EXPECT_EQ(Variable(upgradeType).GetCarUpgradeState(), CarUpgradeState::Available);
    EXPECT_EQ(Variable(upgradeType).StageLevel(), stage);
}

// Shows that gold alone can finish a stage: the clock is never advanced in this test, so the rise
// in stage cannot come from the countdown running out.
TEST_F(UpgradeScreenTest, GoldSkipsTheRunningCountdown) {
    Wallet::Instance().Set(LocalCurrencyType::CASH, 1'000'000.0);
    Wallet::Instance().Set(LocalCurrencyType::GOLD, 10'000.0);
    const int type = OpenUpgrades();
    ASSERT_GE(type, 0);
    const auto upgradeType = static_cast<Zentavo::Common::CarUpgradeType>(type);
    const float stage = Variable(upgradeType).StageLevel();
    ASSERT_EQ(engine::UIDriver::Click(Area(type) + "UpgradeButton"), engine::UIDriver::Result::Pressed);
    // Clicked straight after the upgrade press with no step between, which relies on Skip being
    // there as soon as that press returns.
    ASSERT_EQ(engine::UIDriver::Click(Area(type) + "Skip"), engine::UIDriver::Result::Pressed);
    Zentavo::UI::SkipCooldownPopup* popup = nullptr;
    ASSERT_TRUE(StepUntil(
        [&popup] {
            // Looked up anew on each try and kept in popup for use after the wait. The popup may
            // exist before it accepts input, so Enabled is required as well.
            popup = engine::Object::FindObjectOfType<Zentavo::UI::SkipCooldownPopup>();
            return popup != nullptr && popup->Enabled();
        },
        120));
    // The path is relative to the popup's own transform, unlike the full Canvas paths given to
    // UIDriver.
    engine::Transform* gold = popup->transform()->Find("SkipCooldownPopup/Panel/GoldButton");
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(gold->gameObject()->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(StepUntil([&] { return Variable(upgradeType).StageLevel() > stage; }, 120));
    // Fixes that gold was spent but not how much, so the test does not depend on the skip price.
    EXPECT_LT(Wallet::Instance().Balance(LocalCurrencyType::GOLD), 10'000.0);
}

// Runs GarageVisit twice, once with cash and once without, and compares its report with what
// happened to the wallet.
TEST_F(UpgradeScreenTest, TheScriptedPlayerBuysTheStageItCanPayForThroughTheScreen) {
    // Has to cover the cheapest upgrade's price, otherwise the visit has nothing to report and the
    // comparison fails.
    Wallet::Instance().Set(LocalCurrencyType::CASH, 5'000.0);
    const auto cheapest = Zentavo::CarSystem::CarDatabaseHelper::GetLowestPriceCarUpgradeType(*car);
    const double price = Variable(cheapest).UpgradePrice();
    // The report names the stage being bought, so a car at stage 1 gives 2 here. Read before the
    // visit, like the price, because the purchase changes the variable.
    const int stage = static_cast<int>(Variable(cheapest).StageLevel()) + 1;
    std::ostringstream output;
    Zentavo::Autoplay::GarageVisit visit;
    visit.Begin();
    // Step is the wait's condition and also what moves the visit on: each try advances it, and
    // true means that it has finished.
    ASSERT_TRUE(StepUntil([&] { return visit.Step(output); }, 600));
    // Compares the whole output, so an extra line would fail too. UpgradeLine comes without its
    // line break, which is added here.
    EXPECT_EQ(output.str(),
              Zentavo::Autoplay::GarageVisit::UpgradeLine(
                  car->IdText(), std::string(Zentavo::Common::EnumName(cheapest)), stage, price, "CASH") +
                  "\n");
    EXPECT_DOUBLE_EQ(Wallet::Instance().Balance(LocalCurrencyType::CASH), 5'000.0 - price);
    EXPECT_NE(engine::UIView::FindVisible("MainMenuView", "Main Menu"), nullptr) << "back in the main menu";

    // With an empty wallet the visit buys nothing and says nothing.
    Wallet::Instance().Set(LocalCurrencyType::CASH, 0.0);
    // A stream of its own keeps the first visit's line out of the comparison. The visit object is
    // reused, with Begin starting it over.
    std::ostringstream quiet;
    visit.Begin();
    ASSERT_TRUE(StepUntil([&] { return visit.Step(quiet); }, 600));
    EXPECT_EQ(quiet.str(), "");
}

// Walks one slot from empty to full and back through the two popups, then presses a slot that
// lacks stars to see the hint it raises.
TEST_F(UpgradeScreenTest, APartIsFittedIntoAnOpenSlotAndTakenOutAgain) {
    for (int type = 0; type < 6; ++type) {
        // Stage 2 opens the first slot of every type.
        Variable(static_cast<Zentavo::Common::CarUpgradeType>(type)).SetStageLevel(2.0f);
    }
    auto* parts = Zentavo::Managers::ReferenceManager_Global::Instance()->performancePartsManager.get();
    ASSERT_NE(parts, nullptr);
    // Asked after the stages were set, because the screen chooses its type from the car as it
    // stands when it opens.
    const auto cheapest = Zentavo::CarSystem::CarDatabaseHelper::GetLowestPriceCarUpgradeType(*car);
    Zentavo::CarSystem::PerformancePart* part = nullptr;
    for (Zentavo::CarSystem::PerformancePart* candidate :
         parts->GetCompatiblePerformanceParts(*car, cheapest)) {
        // The first compatible part will do. With an empty list part stays null and the assertion
        // below stops the test.
        part = candidate;
        break;
    }
    ASSERT_NE(part, nullptr) << "the content has a part for the car";
    // Gives the player one copy of the part, before the screen opens.
    part->IncreaseTotalCount(1);
    const int type = OpenUpgrades();
    ASSERT_EQ(type, static_cast<int>(cheapest));
    const std::string slots = "Canvas/UpgradeSubView_" + std::to_string(type) + "/Body/Panel/Parts/Slots/";
    // A reference, not a copy, so the later GetState and GetPerformancePart calls see the slot
    // change.
    const auto& holder = Variable(cheapest).GetPerformancePartsHolder();
    ASSERT_EQ(holder.GetState(0), Zentavo::CarSystem::PerformancePartSlotState::Empty);

    ASSERT_EQ(engine::UIDriver::Click(slots + "Slot0"), engine::UIDriver::Result::Pressed);
    Zentavo::UI::SelectPerformancePartPopUp* choice = nullptr;
    ASSERT_TRUE(StepUntil(
        [&choice] {
            choice = engine::Object::FindObjectOfType<Zentavo::UI::SelectPerformancePartPopUp>();
            return choice != nullptr && choice->Enabled();
        },
        120));
    ASSERT_FALSE(choice->performancePartInPopUpUIList.empty());
    // Entry 0 is the popup's first choice. The check after the press expects it to be the part
    // picked above, so both lists have to start with the same part.
    engine::Transform* entry = choice->transform()->Find("SelectPerformancePartPopUp/Parts/Entry 0");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->gameObject()->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(holder.GetPerformancePart(0), part);
    EXPECT_EQ(holder.GetState(0), Zentavo::CarSystem::PerformancePartSlotState::Full);
    EXPECT_NE(engine::UIDriver::Find(slots + "Slot0/Chip"), nullptr) << "the slot shows the fitted part";
    // Waits for the choice popup to go away, so the next click on the slot meets the screen
    // without it.
    StepUntil(
        [] { return engine::Object::FindObjectOfType<Zentavo::UI::SelectPerformancePartPopUp>() == nullptr; },
        120);

    // The same slot as before, but now full, so the click asks whether to take the part out
    // instead of offering a choice.
    ASSERT_EQ(engine::UIDriver::Click(slots + "Slot0"), engine::UIDriver::Result::Pressed);
    Zentavo::UI::YesNoPopUp* ask = nullptr;
    ASSERT_TRUE(StepUntil(
        [&ask] {
            ask = engine::Object::FindObjectOfType<Zentavo::UI::YesNoPopUp>();
            return ask != nullptr && ask->Enabled();
        },
        120));
    engine::Transform* yes = ask->transform()->Find("Yes");
    ASSERT_NE(yes, nullptr);
    ASSERT_TRUE(yes->gameObject()->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(holder.GetPerformancePart(0), nullptr);
    EXPECT_EQ(holder.GetState(0), Zentavo::CarSystem::PerformancePartSlotState::Empty);
    EXPECT_EQ(engine::UIDriver::Find(slots + "Slot0/Chip"), nullptr);

    // A slot that opens with stars explains which star opens it.
    std::string node;
    Zentavo::Common::TutorialTriggerData hint;
    // Subscribed just before the click and writing into the two locals, so they hold the name and
    // data of the latest trigger when the checks read them.
    Zentavo::Common::EventManager::OnTriggerManualTutorial.Subscribe(
        this, [&](const std::string& name, const Zentavo::Common::TutorialTriggerData& data) {
            node = name;
            hint = data;
        });
    ASSERT_EQ(holder.GetState(2), Zentavo::CarSystem::PerformancePartSlotState::StarUpRequired);
    ASSERT_EQ(engine::UIDriver::Click(slots + "Slot2"), engine::UIDriver::Result::Pressed);
    // The hint counts stars from the class's initial count, while the slot's requirement is
    // relative to it: an initial count of 1 and a required star of 2 give "3".
    const int initial = Zentavo::CarSystem::CarSystemConstantsHolder_SO::Instance()
                            ->UnlockSystemConstants()
                            .CarInitialStarCount()
                            .at(car->CarClass());
    EXPECT_EQ(node, "PerfPartStarInfo");
    EXPECT_EQ(hint, (Zentavo::Common::TutorialTriggerData{
                        {"star", std::to_string(initial + holder.GetRequiredStar(2))}}));
}

TEST_F(UpgradeScreenTest, TheScriptedPlayerFitsAnOwnedPartIntoAFreeSlot) {
    // Without cash the visit cannot buy a stage, so fitting the part is the one thing left to
    // report.
    Wallet::Instance().Set(LocalCurrencyType::CASH, 0.0);
    for (int type = 0; type < 6; ++type) {
        Variable(static_cast<Zentavo::Common::CarUpgradeType>(type)).SetStageLevel(2.0f);
    }
    auto* parts = Zentavo::Managers::ReferenceManager_Global::Instance()->performancePartsManager.get();
    const auto cheapest = Zentavo::CarSystem::CarDatabaseHelper::GetLowestPriceCarUpgradeType(*car);
    Zentavo::CarSystem::PerformancePart* part = nullptr;
    for (Zentavo::CarSystem::PerformancePart* candidate :
         parts->GetCompatiblePerformanceParts(*car, cheapest)) {
        part = candidate;
        break;
    }
    ASSERT_NE(part, nullptr);
    part->IncreaseTotalCount(1);
    std::ostringstream output;
    Zentavo::Autoplay::GarageVisit visit;
    visit.Begin();
    ASSERT_TRUE(StepUntil([&] { return visit.Step(output); }, 900));
    // The 0 is the slot index: at stage 2 the first slot is open and the visit is expected to use
    // it.
    EXPECT_EQ(output.str(),
              Zentavo::Autoplay::GarageVisit::FitLine(
                  car->IdText(), std::string(Zentavo::Common::EnumName(cheapest)), 0, part->IdText()) +
                  "\n");
    EXPECT_EQ(Variable(cheapest).GetPerformancePartsHolder().GetPerformancePart(0), part);
    EXPECT_NE(engine::UIView::FindVisible("MainMenuView", "Main Menu"), nullptr);
}

// Whichever type the screen settles on, the navigation stands on that type's node and only that
// type's button is marked; pressing another type moves node, sub-view and mark together.
TEST_F(UpgradeScreenTest, TheShownTypeItsNodeAndItsMarkedButtonAgree) {
    // An empty string stands for no graph or no active node, so the comparison fails with a
    // readable value instead of a null access.
    const auto activeNode = [] {
        auto* graph = engine::Object::FindObjectOfType<engine::NavigationGraphController>();
        return graph != nullptr && graph->activeNode() != nullptr ? graph->activeNode()->name : std::string();
    };
    // Joins the indexes of the marked types: "3" when type 3 alone is marked, "13" when 1 and 3
    // are, empty when none is. One comparison thus covers both the right mark and the absence of
    // others.
    const auto markedTypes = [] {
        std::string marked;
        for (int type = 0; type < 6; ++type) {
            if (engine::UIDriver::IsShown("Canvas/UpgradeView/Types/Type" + std::to_string(type) +
                                          "/Selected")) {
                marked += std::to_string(type);
            }
        }
        return marked;
    };
    const auto cheapest = Zentavo::CarSystem::CarDatabaseHelper::GetLowestPriceCarUpgradeType(*car);
    const int type = OpenUpgrades();
    ASSERT_EQ(type, static_cast<int>(cheapest));
    EXPECT_EQ(activeNode(), "Upgrade_" + std::to_string(type));
    EXPECT_EQ(markedTypes(), std::to_string(type));

    // Picks a type that is sure to differ: 1 when the screen stands on 0, otherwise 0.
    const int other = type == 0 ? 1 : 0;
    ASSERT_EQ(engine::UIDriver::Click("Canvas/UpgradeView/Types/Type" + std::to_string(other)),
              engine::UIDriver::Result::Pressed);
    StepUntil([] { return false; }, 5);
    EXPECT_NE(engine::UIView::FindVisible("UpgradeSubView_" + std::to_string(other), "Upgrade"), nullptr);
    EXPECT_EQ(engine::UIView::FindVisible("UpgradeSubView_" + std::to_string(type), "Upgrade"), nullptr);
    EXPECT_EQ(activeNode(), "Upgrade_" + std::to_string(other));
    EXPECT_EQ(markedTypes(), std::to_string(other));
}

} // namespace
