// The marks that draw the player to the upgrade screen, in the booted game: the main menu's upgrade
// button, the type tab of the cheapest stage the wallet can pay, the tab of the first type with a
// part to fit, and the free slot that part could go into.

#include "shell/ShellTestSupport.h"

#include "ui/garage/main/TempDataFolder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/upgrades/CarUpgradePriceCalculator.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/shell/ReferenceManager_Global.h"
#include "tests/ConsentApproved.h"

#include <string>

namespace {

using Zentavo::Common::CarUpgradeType;
using Zentavo::Common::LocalCurrencyType;
using Zentavo::Managers::GameStartup;
using Wallet = Zentavo::Common::Currency::LocalCurrencyManager_SO;

// The loops cast 0 to 5 to CarUpgradeType and use the same numbers for the Type0 to Type5 tabs, so
// the enum's values and the tab numbers have to agree.
constexpr int TypeCount = 6;
constexpr const char* MenuMark = "Canvas/MainMenuView/Upgrade/Mark";

// For example, type 2 with "PartMark" gives Canvas/UpgradeView/Types/Type2/PartMark.
std::string Tab(int type, const char* mark) {
    return "Canvas/UpgradeView/Types/Type" + std::to_string(type) + "/" + mark;
}
std::string FreeSlot(int type, int slot) {
    return "Canvas/UpgradeSubView_" + std::to_string(type) + "/Body/Panel/Parts/Slots/Slot" +
           std::to_string(slot) + "/Fill";
}
// Takes a path that is found as a mark that is shown, so the negative checks rely on Find
// returning null for a hidden one.
bool Shown(const std::string& path) {
    return engine::UIDriver::Find(path) != nullptr;
}

// Starts at the main menu with all six types at stage 2 and the cheapest type worked out. The
// tests vary cash and parts, read the tab and slot marks between OpenUpgrades and CloseUpgrades,
// and read the menu's mark after closing.
class UpgradeMarksTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(StepUntil(
            [] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 900));
        car = Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
        ASSERT_NE(car, nullptr);
        parts = Zentavo::Managers::ReferenceManager_Global::Instance()->performancePartsManager.get();
        ASSERT_NE(parts, nullptr);
        // Stage 2 opens the first part slot of every type.
        for (int type = 0; type < TypeCount; ++type) {
            Variable(static_cast<CarUpgradeType>(type)).SetStageLevel(2.0f);
        }
        // Asked after the stages are set, so the answer fits the car as the tests use it.
        cheapest = Zentavo::CarSystem::CarDatabaseHelper::GetLowestPriceCarUpgradeType(*car);
    }

    // Returns a reference into the car's own upgrade data, so setting a stage through it changes
    // the car.
    Zentavo::CarSystem::UpgradeVariable& Variable(CarUpgradeType type) const {
        return car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type);
    }

    // Gives the player one copy of a part that fits the car's type.
    Zentavo::CarSystem::PerformancePart* GivePart(CarUpgradeType type) const {
        // The first compatible part is enough. Null means the content has none for this car and
        // type, which the caller has to check.
        for (Zentavo::CarSystem::PerformancePart* candidate :
             parts->GetCompatiblePerformanceParts(*car, type)) {
            candidate->IncreaseTotalCount(1);
            return candidate;
        }
        return nullptr;
    }

    void OpenUpgrades() {
        ASSERT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Upgrade"), engine::UIDriver::Result::Pressed);
        // A fixed wait: the condition never holds, so all 5 steps run and the view can settle
        // before its marks are read.
        StepUntil([] { return false; }, 5);
    }
    // Back to the menu, then long enough for its mark's check.
    void CloseUpgrades() {
        ASSERT_EQ(engine::UIDriver::Click("Canvas/UpgradeView/CloseUpgrade"),
                  engine::UIDriver::Result::Pressed);
        StepUntil([] { return false; }, 40);
    }

    // Goes through all the tabs instead of stopping at the first hit, so a second mark is reported
    // as a failure. With tabs 1 and 3 marked the check fails at 3 and 3 is returned; with none
    // marked the result is -1.
    static int MarkedTab(const char* mark) {
        int marked = -1;
        for (int type = 0; type < TypeCount; ++type) {
            if (Shown(Tab(type, mark))) {
                EXPECT_EQ(marked, -1) << "one tab at most carries the " << mark;
                marked = type;
            }
        }
        return marked;
    }

    garagetest::TempDataFolder dataFolder{"upgrade-marks-test"};
    Zentavo::CarSystem::CarDatabase_SO* car = nullptr;
    Zentavo::CarSystem::PerformancePartsManager* parts = nullptr;
    // A starting value that SetUp replaces.
    CarUpgradeType cheapest = CarUpgradeType::ENGINE;
};

TEST_F(UpgradeMarksTest, TheCheapestTabAndTheMenuAreMarkedWhenTheWalletCanPay) {
    struct Case {
        const char* what;
        double cash;
        bool marked;
    };
    // Both cases run in one session, rich first, so the second also shows that marks disappear
    // once the cash is gone.
    for (const Case& c : {Case{"rich", 1'000'000.0, true}, Case{"broke", 0.0, false}}) {
        SCOPED_TRACE(c.what);
        Wallet::Instance().Set(LocalCurrencyType::CASH, c.cash);
        OpenUpgrades();
        EXPECT_EQ(MarkedTab("UpgradeMark"), c.marked ? static_cast<int>(cheapest) : -1);
        EXPECT_EQ(MarkedTab("PartMark"), -1) << "no part to fit";
        // Stage 2 has opened a slot, yet without a part to put in it no slot may be highlighted.
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_FALSE(Shown(FreeSlot(static_cast<int>(cheapest), slot))) << "open slots but no part";
        }
        CloseUpgrades();
        EXPECT_EQ(Shown(MenuMark), c.marked);
    }
}

TEST_F(UpgradeMarksTest, APartToFitMarksItsTabAndFreeSlotUntilItIsFitted) {
    // With no cash no stage can be paid for, which leaves the part as the one reason for the
    // menu's mark.
    Wallet::Instance().Set(LocalCurrencyType::CASH, 0.0);
    Zentavo::CarSystem::PerformancePart* part = GivePart(cheapest);
    ASSERT_NE(part, nullptr) << "the content has a part for the car";
    OpenUpgrades();
    const int type = static_cast<int>(cheapest);
    // The slots' paths lie under this sub-view, so it has to be the one on screen before they are
    // read.
    ASSERT_NE(engine::UIView::FindVisible("UpgradeSubView_" + std::to_string(type), "Upgrade"), nullptr);
    EXPECT_EQ(MarkedTab("PartMark"), type);
    EXPECT_TRUE(Shown(FreeSlot(type, 0)));
    for (int slot = 1; slot < 5; ++slot) {
        EXPECT_FALSE(Shown(FreeSlot(type, slot))) << "only the first free slot";
    }

    // Fitted through the manager instead of the screen, with no step before the checks that
    // follow: the marks have to change within this call.
    ASSERT_TRUE(parts->UsePerformancePartAtIndex(*car, *part, cheapest, 0));
    EXPECT_EQ(MarkedTab("PartMark"), -1) << "the only copy is fitted";
    EXPECT_FALSE(Shown(FreeSlot(type, 0)));
    CloseUpgrades();
    EXPECT_FALSE(Shown(MenuMark));

    // Taking it out again gives the menu something to point at.
    parts->RemovePerformancePartFromIndex(*car, cheapest, 0);
    // A round trip through the upgrade screen brings the menu back and includes the wait
    // CloseUpgrades makes for its mark.
    OpenUpgrades();
    CloseUpgrades();
    EXPECT_TRUE(Shown(MenuMark));
}

} // namespace
