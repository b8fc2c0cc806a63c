// The parts inventory in the booted game, reached from the upgrade screen's Parts button: it opens on
// the first upgrade type the player has parts of with every maker's parts, the type and maker filters
// narrow the list, filters without parts cannot be chosen, and its car button leads back to the slots.
// The part-choice popup of a free slot offers the parts one maker at a time.

#include "shell/ShellTestSupport.h"

#include "TempDataFolder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/ui/garage/PerformancePartInInventoryView.h"
#include "game/ui/garage/PerformancePartManufacturerTypeFilterToggle.h"
#include "game/ui/garage/PerformancePartsViewManager.h"
#include "game/ui/garage/SelectPerformancePartPopUp.h"
#include "engine/ui/Button.h"
#include "game/catalogue/parts/PerformancePartsHolder.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "tests/ConsentApproved.h"

#include <string>
#include <vector>

namespace {

using Zentavo::CarSystem::CarManufacturer;
using Zentavo::CarSystem::PerformancePart;
using Zentavo::Common::CarUpgradeType;
using Zentavo::Managers::GameStartup;
using Zentavo::UI::PerformancePartsViewManager;
using Result = engine::UIDriver::Result;

// The prefix of the parts view, with its closing slash; the menu, upgrade and slot views are
// addressed by full paths instead.
constexpr const char* View = "Canvas/PerformancePartsView/";

// Boots the game for each test and waits for the main menu by looking for its visible view, up to
// 900 steps. Parts are then owned through the catalogue before a view is opened, so that the view
// comes up with them.
class PartsInventoryTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(StepUntil(
            [] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 900));
    }

    // The first part kinds of the catalogue of a type: one that fits any car, one of a maker.
    static PerformancePart* FirstPart(CarUpgradeType type, bool generic) {
        // The second comparison serves both cases: with generic true it accepts parts that fit any
        // car, with false those of a particular maker. The result is null when the catalogue has
        // no such part, so callers check it.
        for (PerformancePart* part : Zentavo::CarSystem::AllPerformanceParts_SO::Instance()->AllParts()) {
            if (part->RelatedUpgradeType() == type &&
                (part->CarManufacturer() == CarManufacturer::GENERIC) == generic) {
                return part;
            }
        }
        return nullptr;
    }

    // Goes the player's way, from the main menu over the upgrade screen to the parts view. It
    // returns a value, and GoogleTest's ASSERT macros work only in functions returning void, so it
    // uses EXPECT and gives null when the view doesn't appear.
    PerformancePartsViewManager* OpenInventory() {
        EXPECT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Upgrade"), Result::Pressed);
        // A condition that is never true makes this a plain wait of five steps, giving the upgrade
        // screen time to come in before its button is clicked.
        StepUntil([] { return false; }, 5);
        EXPECT_EQ(engine::UIDriver::Click("Canvas/UpgradeView/Parts"), Result::Pressed);
        StepUntil(
            [] {
                return engine::UIView::FindVisible("PerformancePartsView", "Performance Parts") != nullptr;
            },
            60);
        // Looked up again after the wait, because the wait may have run out without the view being
        // visible.
        engine::UIView* view = engine::UIView::FindVisible("PerformancePartsView", "Performance Parts");
        return view != nullptr ? view->GetComponent<PerformancePartsViewManager>() : nullptr;
    }

    // Keeps the order in which the entries are shown, so comparing the result checks the order as
    // well as the contents.
    static std::vector<const PerformancePart*> Listed(const PerformancePartsViewManager& manager) {
        std::vector<const PerformancePart*> parts;
        for (const auto& entry : manager.Shown()) {
            parts.push_back(entry->Part());
        }
        return parts;
    }

    // A path that leads to no object also counts as not interactable.
    static bool Interactable(const std::string& path) {
        engine::GameObject* object = engine::UIDriver::Find(std::string(View) + path);
        return object != nullptr && object->GetComponent<engine::Toggle>()->interactable();
    }

    // The toggles are named by the number of the maker's enum value, so changing that numbering
    // also changes the paths.
    static std::string MakerPath(CarManufacturer maker) {
        return "Makers/Viewport/Content/Maker" + std::to_string(static_cast<int>(maker));
    }

    garagetest::TempDataFolder dataFolder{"parts-inventory-test"};
    engine::LogCapture capture;
};

TEST_F(PartsInventoryTest, OpensOnTheFirstOwnedTypeAndTheFiltersNarrowTheList) {
    // Nothing of the engine and the gearbox; a generic and a maker's turbo part; a tires part.
    PerformancePart* generic = FirstPart(CarUpgradeType::TURBO, true);
    PerformancePart* makers = FirstPart(CarUpgradeType::TURBO, false);
    PerformancePart* tires = FirstPart(CarUpgradeType::TIRES, true);
    ASSERT_TRUE(generic != nullptr && makers != nullptr && tires != nullptr) << "the content has these parts";
    // The counts 3, 1 and 2 are all different, so a label showing the copies of the wrong part
    // would be noticed.
    generic->IncreaseTotalCount(3);
    makers->IncreaseTotalCount(1);
    tires->IncreaseTotalCount(2);
    const CarManufacturer maker = makers->CarManufacturer();

    PerformancePartsViewManager* inventory = OpenInventory();
    ASSERT_NE(inventory, nullptr);
    // Types 0 and 1 have no owned part, so the view goes on to Type2, the turbo. Tires, at Type5,
    // are owned too but come later.
    EXPECT_EQ(inventory->CarUpgradeType(), CarUpgradeType::TURBO);
    EXPECT_TRUE(
        engine::UIDriver::Find(std::string(View) + "Types/Type2")->GetComponent<engine::Toggle>()->isOn());
    for (const char* none : {"Types/Type0", "Types/Type1"}) {
        EXPECT_FALSE(Interactable(none)) << none << " has no owned part";
        EXPECT_FALSE(engine::UIDriver::IsShown(std::string(View) + none + "/Count"));
    }
    // The label counts different parts, not copies: the two turbo parts have four copies together
    // and still give 2.
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(View) + "Types/Type2/Count/Label"), "2");
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(View) + "Header/Name"),
              Zentavo::Common::LocalizationHelper::GetTranslation("UPGRADE/TURBO"));
    // Every maker's parts, in catalogue order, each with its free copies.
    std::vector<const PerformancePart*> turboParts;
    // The expected list is collected from the catalogue, because which of the two parts comes
    // first there is up to the content.
    for (const PerformancePart* part : Zentavo::CarSystem::AllPerformanceParts_SO::Instance()->AllParts()) {
        if (part == generic || part == makers) {
            turboParts.push_back(part);
        }
    }
    EXPECT_EQ(Listed(*inventory), turboParts);
    // The badge for all makers counts both turbo parts, the generic one just its own.
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(View) + "Makers/Viewport/Content/All/Count/Label"), "2");
    EXPECT_EQ(
        engine::UIDriver::ReadText(std::string(View) + MakerPath(CarManufacturer::GENERIC) + "/Count/Label"),
        "1");

    // The maker toggles: the part's maker narrows to its part; a maker without turbo parts is off limits.
    ASSERT_EQ(engine::UIDriver::SetToggle(std::string(View) + MakerPath(maker), true), Result::Pressed);
    // The list is checked right after the toggle with no frame stepped, so the filter has to work
    // within the toggle's change.
    EXPECT_EQ(Listed(*inventory), (std::vector<const PerformancePart*>{makers}));
    ASSERT_EQ(engine::UIDriver::SetToggle(std::string(View) + MakerPath(CarManufacturer::GENERIC), true),
              Result::Pressed);
    EXPECT_EQ(Listed(*inventory), (std::vector<const PerformancePart*>{generic}));
    // The entry shows the copies of the part, the 3 added above, unlike the badges that count
    // different parts.
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(View) + "Parts/Part0/Count"), "x3");
    for (const auto& toggle : inventory->ManufacturerToggles()) {
        const CarManufacturer other = toggle->CarManufacturer();
        // The two makers that do have turbo parts are left out; the remaining toggles must refuse
        // to be chosen.
        if (other != maker && other != CarManufacturer::GENERIC) {
            EXPECT_FALSE(Interactable(MakerPath(other))) << static_cast<int>(other);
        }
    }
    ASSERT_EQ(engine::UIDriver::SetToggle(std::string(View) + "Makers/Viewport/Content/All", true),
              Result::Pressed);
    // Going back to all makers restores the full list in the same order, so the narrowing before
    // has lost nothing.
    EXPECT_EQ(Listed(*inventory), turboParts);

    // Another type lists its own parts.
    ASSERT_EQ(engine::UIDriver::SetToggle(std::string(View) + "Types/Type5", true), Result::Pressed);
    // The maker filter stands on All at this point, so the tires list is narrowed by its type
    // alone.
    EXPECT_EQ(inventory->CarUpgradeType(), CarUpgradeType::TIRES);
    EXPECT_EQ(Listed(*inventory), (std::vector<const PerformancePart*>{tires}));
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(View) + "Parts/Part0/Count"), "x2");
}

TEST_F(PartsInventoryTest, TheCarButtonMakesItsCarActiveAndLeadsBackToTheUpgradeScreen) {
    // Remembered before the inventory opens, to compare with the active car after the way back.
    Zentavo::CarSystem::CarDatabase_SO* car =
        Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    ASSERT_NE(OpenInventory(), nullptr);
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(View) + "FitOn/CarName"), car->CarName());
    // No part was given in this test, so there is no first entry, and the note for an empty list
    // takes its place.
    EXPECT_FALSE(engine::UIDriver::IsShown(std::string(View) + "Parts/Part0"));
    EXPECT_TRUE(engine::UIDriver::IsShown(std::string(View) + "None")) << "nothing owned says so";
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "FitOn"), Result::Pressed);
    EXPECT_TRUE(
        StepUntil([] { return engine::UIView::FindVisible("UpgradeView", "Upgrade") != nullptr; }, 60));
    // The upgrade view being visible is not enough: the parts view must have gone as well.
    EXPECT_EQ(engine::UIView::FindVisible("PerformancePartsView", "Performance Parts"), nullptr);
    EXPECT_EQ(Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase(), car);
}

TEST_F(PartsInventoryTest, TheSlotsPartChoiceOffersTheFittingPartsOneMakerAtATime) {
    Zentavo::CarSystem::CarDatabase_SO* car =
        Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    auto& engineUpgrade =
        car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(CarUpgradeType::ENGINE);
    // The stage is set before the upgrade view is opened, so the slot is already open when the
    // test clicks it.
    engineUpgrade.SetStageLevel(2.0f); // the first slot opens
    // The car's own maker's engine part and one that fits any car, of the car's class.
    std::vector<PerformancePart*> owned;
    // Gives one copy of each engine part of the car's class that is generic or from the car's own
    // maker. The parts are kept in catalogue order, which is the order the popup is expected to
    // follow.
    for (PerformancePart* part : Zentavo::CarSystem::AllPerformanceParts_SO::Instance()->AllParts()) {
        if (part->RelatedUpgradeType() == CarUpgradeType::ENGINE && part->CarClass() == car->CarClass() &&
            (part->CarManufacturer() == CarManufacturer::GENERIC ||
             part->CarManufacturer() == car->Manufacturer())) {
            part->IncreaseTotalCount(1);
            owned.push_back(part);
        }
    }
    // The checks below use indices 0 and 1, so exactly two matching parts are a condition of the
    // test.
    ASSERT_EQ(owned.size(), 2u) << "the content has both for the first car";

    EXPECT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Upgrade"), Result::Pressed);
    StepUntil([] { return false; }, 5);
    ASSERT_EQ(engine::UIDriver::Click("Canvas/UpgradeView/Types/Type0"), Result::Pressed);
    ASSERT_TRUE(
        StepUntil([] { return engine::UIView::FindVisible("UpgradeSubView_0", "Upgrade") != nullptr; }, 60));
    ASSERT_EQ(engine::UIDriver::Click("Canvas/UpgradeSubView_0/Body/Panel/Parts/Slots/Slot0"),
              Result::Pressed);
    // Filled by the condition below, which looks the popup up at each step and ends once it is
    // also enabled; the steps run out after 120.
    Zentavo::UI::SelectPerformancePartPopUp* choice = nullptr;
    ASSERT_TRUE(StepUntil(
        [&choice] {
            choice = engine::Object::FindObjectOfType<Zentavo::UI::SelectPerformancePartPopUp>();
            return choice != nullptr && choice->Enabled();
        },
        120));
    // One filter per maker, the first on and listing its part.
    ASSERT_EQ(choice->manufacturerToggles.size(), 2u);
    // Reads the maker from the toggle itself, so the order check compares what the popup holds
    // with the order of owned.
    const auto makerOf = [&](std::size_t i) { return choice->manufacturerToggles[i]->CarManufacturer(); };
    EXPECT_EQ(makerOf(0), owned[0]->CarManufacturer()) << "in the order the parts come";
    EXPECT_TRUE(choice->manufacturerToggles[0]->toggle->isOn());
    // Collects the parts anew at each call, so the same lambda shows the list before and after the
    // filter changes.
    const auto listed = [&] {
        std::vector<PerformancePart*> parts;
        for (const auto& entry : choice->performancePartInPopUpUIList) {
            parts.push_back(entry->performancePart);
        }
        return parts;
    };
    EXPECT_EQ(listed(), (std::vector<PerformancePart*>{owned[0]}));
    // The second filter replaces the first instead of adding to it: the list goes from the first
    // owned part to the second alone.
    ASSERT_TRUE(choice->manufacturerToggles[1]->toggle->Press());
    EXPECT_EQ(listed(), (std::vector<PerformancePart*>{owned[1]}));

    // The list holds just the second owned part now, so the front entry is that one. Pressing it
    // puts the part into place 0 of the engine's holder, the slot that was clicked, and this is
    // checked without stepping a frame.
    ASSERT_TRUE(choice->performancePartInPopUpUIList.front()->Button()->Press());
    EXPECT_EQ(engineUpgrade.GetPerformancePartsHolder().GetPerformancePart(0), owned[1]);
}

TEST_F(PartsInventoryTest, ASlotWithNoFittingPartSaysSoAndOffersNoMaker) {
    Zentavo::CarSystem::CarDatabase_SO* car =
        Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    // The slot is opened as in the test before, but no part is owned, so the popup comes up with
    // nothing to offer.
    car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(CarUpgradeType::ENGINE).SetStageLevel(2.0f);
    EXPECT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Upgrade"), Result::Pressed);
    StepUntil([] { return false; }, 5);
    ASSERT_EQ(engine::UIDriver::Click("Canvas/UpgradeView/Types/Type0"), Result::Pressed);
    ASSERT_TRUE(
        StepUntil([] { return engine::UIView::FindVisible("UpgradeSubView_0", "Upgrade") != nullptr; }, 60));
    ASSERT_EQ(engine::UIDriver::Click("Canvas/UpgradeSubView_0/Body/Panel/Parts/Slots/Slot0"),
              Result::Pressed);
    Zentavo::UI::SelectPerformancePartPopUp* choice = nullptr;
    ASSERT_TRUE(StepUntil(
        [&choice] {
            // The popup has to open even with nothing to choose, or the wait runs out and the
            // assertion stops the test before the pointer is used.
            choice = engine::Object::FindObjectOfType<Zentavo::UI::SelectPerformancePartPopUp>();
            return choice != nullptr && choice->Enabled();
        },
        120));
    // The maker filters come from the parts on offer, so without parts there is none, not even one
    // that is switched off.
    EXPECT_TRUE(choice->manufacturerToggles.empty());
    EXPECT_TRUE(choice->performancePartInPopUpUIList.empty());
    // The two info objects exclude each other: with an empty list the one for no parts is on and
    // the other off.
    EXPECT_TRUE(choice->noPerformancePartsInfo->activeSelf());
    EXPECT_FALSE(choice->hasPerformancePartsInfo->activeSelf());
}

} // namespace
