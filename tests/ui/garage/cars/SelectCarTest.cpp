// Choosing a car for a race in the booted game: the race-category view's "select car" button lists
// the owned cars that may enter the race and a tap makes one active; when none qualifies the popup
// says how many vehicle points the race wants and offers the strongest car that meets the rest.

#include "shell/ShellTestSupport.h"

#include "ui/garage/main/TempDataFolder.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIPopup.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/unlock/CarClassRequirement.h"
#include "game/catalogue/unlock/CarTypeRequirement.h"
#include "game/catalogue/unlock/VPRequirement.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/SelectCarButton.h"
#include "game/ui/garage/SelectCarPopUp.h"
#include "tests/ConsentApproved.h"

#include <string>
#include <vector>

namespace {

using Zentavo::CarSystem::CarDatabase_SO;
using Zentavo::CarSystem::RaceCategoryListHolder_SO;
using Zentavo::Managers::GameStartup;
using Zentavo::UI::SelectCarPopUp;

// Paths into the scene's object tree, passed to UIDriver. Map and Category are prefixes completed
// with a child's name, so their trailing slash has to stay. Street serves twice: List compares it
// with a race list's name, and OpenChoice appends it to Map to reach that list's button on the
// map.
constexpr const char* Map = "Canvas/MapView/Categories/Viewport/Content/";
constexpr const char* Category = "Canvas/RaceCategoryView/";
constexpr const char* Street = "RaceList_E_Street_Series";

// Without a translation the key itself comes back, so a comparison with it then expects the popup
// to show the bare key.
std::string Translated(const char* key) {
    return engine::Localization::Translate(key).value_or(key);
}

// Brings the game to the map scene with a second car unlocked and the street series' active race
// at hand. The tests overwrite that race's requirement list to decide which cars qualify, then
// OpenChoice walks from the map to the popup. Part, Active and Closed read the popup's state.
class SelectCarTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(engine::Localization::LoadContent());
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(ReadyIn("Main_Menu"));
        // A second owned car, a drag car.
        dragCar = engine::Resources::Load<CarDatabase_SO>("Car_VAZ_2105_DRAG");
        ASSERT_NE(dragCar, nullptr);
        // Unlocking makes the car owned but not active; the first test relies on that difference.
        dragCar->SetCardUnlockStatus(Zentavo::Common::CardUnlockStatus::UNLOCKED);
        ASSERT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Race"), engine::UIDriver::Result::Pressed);
        ASSERT_TRUE(ReadyIn("Map_3D"));
        race = List(Street).ActiveRace();
        ASSERT_NE(race, nullptr);
        // Copied before a test replaces the list, so that TearDown can put it back.
        kept = race->requirements.requirementList;
    }
    // The tests put addresses of their own local requirements into the race, and those locals are
    // gone once the test body returns, so the list is restored before the shell is taken down. If
    // SetUp stops before finding the race, the pointer is still null and there is nothing to
    // restore; once it is set, kept has been filled as well.
    void TearDown() override {
        if (race != nullptr) {
            race->requirements.requirementList = kept;
        }
        ShellTest::TearDown();
    }

    // Counts the lines already logged and waits for one more, so an earlier visit to the same
    // scene does not satisfy the wait: with one such line logged, it needs a second. Call it
    // before the scene reports ready, because a line logged earlier is part of the starting count
    // and the wait would then run to its limit.
    bool ReadyIn(const std::string& sceneName) {
        const std::string line = "Scene ready to play: " + sceneName;
        const int before = CountOf(capture.TextsAt(engine::LogLevel::Info), line);
        return StepUntil([&] { return CountOf(capture.TextsAt(engine::LogLevel::Info), line) > before; },
                         900);
    }

    // An unknown name throws instead of giving null, which is why this can return a reference that
    // callers use unchecked.
    static RaceCategoryListHolder_SO& List(const std::string& name) {
        for (RaceCategoryListHolder_SO* list :
             Zentavo::CarSystem::AllRaceListHolders_SO::Instance()->Items()) {
            if (list->name == name) {
                return *list;
            }
        }
        throw std::runtime_error("no race list " + name);
    }

    // Opens the street series and presses its "select car" button, or, for a race the button is not
    // offered for, queues the choice as the button would; answers the popup it opened.
    SelectCarPopUp* OpenChoice(bool throughTheButton = true) {
        // The result of this wait is not checked, because a button that failed to appear makes the
        // click below fail. The checks in this method are EXPECT, since gtest's ASSERT macros
        // cannot be used in a function that returns a value.
        StepUntil([] { return engine::UIDriver::Find(std::string(Map) + Street) != nullptr; }, 60);
        EXPECT_EQ(engine::UIDriver::Click(std::string(Map) + Street), engine::UIDriver::Result::Pressed);
        // The Back button serves as the sign that the category view is up, before its SelectCar
        // button is pressed or the popup is queued.
        EXPECT_TRUE(StepUntil(
            [] { return engine::UIDriver::Find(std::string(Category) + "TopBar/Back") != nullptr; }, 120));
        if (throughTheButton) {
            EXPECT_EQ(engine::UIDriver::Click(std::string(Category) + "SelectCar"),
                      engine::UIDriver::Result::Pressed);
        } else {
            // The std::any has to hold exactly a SelectCarPopUpData, as any_cast does not convert
            // between types. It carries an empty first field, the street list and -1, and -1 is
            // also the text the matching case looks for in the message.
            Zentavo::UI::EventManager::AddPopUpToQueue(
                std::string(Zentavo::Helper::PopUpNameStrings::SelectCarPopUp),
                std::any(Zentavo::UI::SelectCarPopUpData{{}, &List(Street), -1}), false);
        }
        SelectCarPopUp* popup = nullptr;
        StepUntil(
            [&popup] {
                // Searched again at each poll, since the popup may not exist during the first
                // steps. The pointer keeps the result of the last search, so it is null if no
                // popup turned up.
                popup = engine::Object::FindObjectOfType<SelectCarPopUp>();
                return popup != nullptr && popup->Enabled();
            },
            120);
        return popup;
    }

    // Paths are relative to the popup's SelectCarPopUp child; an unknown path gives null.
    static engine::GameObject* Part(SelectCarPopUp& popup, const std::string& path) {
        engine::Transform* found = popup.transform()->Find("SelectCarPopUp/" + path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // A missing part counts as inactive, so a false result alone does not prove that the path
    // exists. HasCars and NoCars are each expected active in one test and inactive in the other,
    // which covers both paths.
    static bool Active(SelectCarPopUp& popup, const std::string& path) {
        engine::GameObject* object = Part(popup, path);
        return object != nullptr && object->activeInHierarchy();
    }
    // Closing may take several steps, so this keeps stepping until the popup is disabled. A null
    // popup counts as closed.
    static bool Closed(SelectCarPopUp* popup) {
        return StepUntil([popup] { return popup == nullptr || !popup->Enabled(); }, 120);
    }

    static CarDatabase_SO* ActiveCar() {
        return Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    }

    // Fixture members are built before SetUp runs, so the data folder is in place and the log is
    // being captured before the game boots.
    garagetest::TempDataFolder dataFolder{"select-car-test"};
    engine::LogCapture capture;
    CarDatabase_SO* dragCar = nullptr;
    Zentavo::CarSystem::Race_SO_Base* race = nullptr;
    std::vector<Zentavo::CarSystem::Requirement_Base*> kept;
};

TEST_F(SelectCarTest, TheChoiceListsTheQualifyingCarsAndATapMakesOneActive) {
    Zentavo::CarSystem::CarTypeRequirement drag;
    drag.carType = Zentavo::Common::RaceType::DRAG;
    // The race holds the address of a local, which stays valid for the rest of this test; TearDown
    // removes it.
    race->requirements.requirementList = {&drag};
    // If the drag car were active already, the tap at the end would prove nothing.
    ASSERT_NE(ActiveCar(), dragCar);

    SelectCarPopUp* popup = OpenChoice();
    ASSERT_NE(popup, nullptr);
    // An ASSERT, because the next line reads the first button.
    ASSERT_EQ(popup->Buttons().size(), 1u) << "only the drag car meets the race";
    EXPECT_EQ(popup->Buttons()[0]->Car(), dragCar);
    EXPECT_EQ(popup->headerText->text(), Translated("SELECT_ANOTHER_CAR"));
    EXPECT_TRUE(Active(*popup, "HasCars"));
    EXPECT_FALSE(Active(*popup, "NoCars"));
    EXPECT_TRUE(Active(*popup, "HasCars/Cars/Car0/Difficulty/DifficultyBadge"));

    ASSERT_TRUE(Part(*popup, "HasCars/Cars/Car0")->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(ActiveCar(), dragCar);
    EXPECT_TRUE(Closed(popup));
}

TEST_F(SelectCarTest, WithoutAQualifyingCarThePopupNamesThePointsAndOffersTheStrongestCar) {
    Zentavo::CarSystem::VPRequirement tooMuchVP;
    // Set far beyond the cars' points, so no car qualifies. Points are the sole demand here, so a
    // strongest car is still left to offer.
    tooMuchVP.vP = 1000000;
    Zentavo::CarSystem::CarClassRequirement classA;
    classA.carClass = Zentavo::Common::CarClass::A;
    // The drag car outclasses the starting car, so the strongest car is not the active one.
    dragCar->GetCarUpgradeVariablesHolder()
        .GetUpgradeVariableByType(Zentavo::Common::CarUpgradeType::ENGINE)
        .SetStageLevel(5.0f);
    // strongestCarChosen also picks the way in: true presses the category's button, false queues
    // the popup directly.
    struct Case {
        const char* what;
        std::vector<Zentavo::CarSystem::Requirement_Base*> requirements;
        std::string points;
        bool strongestCarChosen;
    };
    const std::vector<Case> cases = {
        {"too many points", {&tooMuchVP}, "1000000", true},
        // The category offers the store then; the popup is queued as the button would queue it.
        {"no points asked, no owned car of the class", {&classA}, "-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        race->requirements.requirementList = c.requirements;
        // Read anew for each case, as the first case changes the active car: by the second it is
        // the drag car, and that is what must stay.
        CarDatabase_SO* before = ActiveCar();
        SelectCarPopUp* popup = OpenChoice(c.strongestCarChosen);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->Buttons().empty());
        EXPECT_EQ(popup->headerText->text(), Translated("NOT_ENOUGH_VP"));
        EXPECT_FALSE(Active(*popup, "HasCars"));
        EXPECT_TRUE(Active(*popup, "NoCars"));
        const std::string message = Part(*popup, "NoCars/Message")->GetComponent<engine::Text>()->text();
        // Looks for the number anywhere in the message, so the wording around it is free to
        // change.
        EXPECT_NE(message.find(c.points), std::string::npos) << message;

        // The button accepts the press in both cases; what differs is whether a car becomes
        // active.
        ASSERT_TRUE(Part(*popup, "NoCars/BestCar")->GetComponent<engine::Button>()->Press());
        if (c.strongestCarChosen) {
            EXPECT_EQ(ActiveCar(), dragCar);
            EXPECT_TRUE(Closed(popup));
        } else {
            EXPECT_EQ(ActiveCar(), before) << "no car meets the class: nothing changes";
            EXPECT_TRUE(popup->Enabled());
            // Pressing the button left the popup open, so the test closes it before going back.
            popup->Close();
            EXPECT_TRUE(Closed(popup));
        }
        // Returns to the map, where the next round's OpenChoice looks for the street series
        // button.
        ASSERT_EQ(engine::UIDriver::Click(std::string(Category) + "TopBar/Back"),
                  engine::UIDriver::Result::Pressed);
        // The condition is never true, so this simply runs the full 10 steps.
        StepUntil([] { return false; }, 10);
    }
}

} // namespace
