// The main menu over the garage in the booted game: stepping through the cars and across garages,
// the garage inventory with its locked places, and moving a car by swapping it into another garage.

#include "shell/ShellTestSupport.h"

#include "TempDataFolder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "engine/ui/UIDriver.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/Garage_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/ui/garage/GarageInventoryPopup.h"
#include "game/ui/garage/GarageIsFullPopUp.h"
#include "game/ui/garage/GarageMoveYourCarPopUp.h"
#include "game/ui/garage/StarUpPopUp.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "tests/ConsentApproved.h"

namespace {

using Zentavo::CarSystem::AllCarsDatabase_SO;
using Zentavo::CarSystem::Garage_SO;
using Zentavo::Managers::GameStartup;
using Visit = Zentavo::Managers::CarUnlockSceneDataType;

// It ends in a slash, so element paths are appended straight to it. Being a plain character
// pointer, it has to be wrapped in std::string before a literal can be added.
constexpr const char* View = "Canvas/MainMenuView/";

// Boots the whole game for each test in its own data folder and uses the captured log as the
// signal that a scene is ready. Both members are built before SetUp runs, so the folder exists and
// the capture listens by the time the game boots.
class GarageMenuTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        GameStartup::Boot();
        // ReadyIn ignores lines logged before it was called, so the menu has to become ready in
        // the frames stepped here. A failed assertion in SetUp makes GoogleTest skip the test
        // body.
        ASSERT_TRUE(ReadyIn("Main_Menu"));
    }

    // Counts the ready lines already logged and steps until there is one more, giving up with
    // false after 900 steps. After boot the log holds one line for Main_Menu, so a reload is ready
    // at the second, and the old line can't be taken for the new one. Call it right after asking
    // for the scene, with no steps between, or the awaited line is counted as an old one.
    bool ReadyIn(const std::string& sceneName) {
        const std::string line = "Scene ready to play: " + sceneName;
        const int before = CountOf(capture.TextsAt(engine::LogLevel::Info), line);
        return StepUntil([&] { return CountOf(capture.TextsAt(engine::LogLevel::Info), line) > before; },
                         900);
    }

    static Garage_SO& Garages() { return *Garage_SO::Instance(); }
    static AllCarsDatabase_SO& Cars() { return *AllCarsDatabase_SO::Instance(); }
    // Both indices start at zero, and at() throws for a place the garage doesn't hold. The result
    // is a reference, so copy it before an action that changes the garages.
    static const std::string& CarAt(int garage, int place) {
        return Garages().GetCarIdsInGarage(garage)->at(static_cast<std::size_t>(place));
    }

    // Owns cars in catalogue order until the garages hold count cars, then shows the main menu
    // again with that car active.
    void OwnCarsAndShow(int count, int activeGarage, int activePlace) {
        // The count starts from what the garages hold, not from zero: with one car held at the
        // start, a count of 7 adds six. If they already hold count cars or more, nothing is added
        // or removed.
        int owned = 0;
        for (const auto& list : Garages().GarageIndexAndCarIDListList()) {
            owned += static_cast<int>(list.size());
        }
        for (Zentavo::CarSystem::CarDatabase_SO* car : Cars().AllCars()) {
            if (owned >= count) {
                break;
            }
            // Cars unlocked earlier are passed over, so they are not put into a garage a second
            // time.
            if (!car->IsUnlocked()) {
                car->SetCardUnlockStatus(Zentavo::Common::CardUnlockStatus::UNLOCKED);
                Garages().AddCar(*car);
                ++owned;
            }
        }
        // The active car is set before the load, so the menu comes up with it. CarAt throws if
        // count was too small to fill the wanted place.
        Cars().SetActiveCar(CarAt(activeGarage, activePlace));
        Zentavo::UI::EventManager::LoadScene("Main_Menu");
        ASSERT_TRUE(ReadyIn("Main_Menu"));
    }

    // Checks the car-unlock view's header, presses its Next once it has come in and waits for the
    // main menu; the visit's kind is gone once the view has hidden.
    void LeaveCarUnlockScene(const std::string& header) {
        // The assertions in this helper end the helper, not the test that calls it; the test is
        // still marked as failed and runs on.
        const std::string next = "Canvas/CarUnlockView/Next";
        ASSERT_TRUE(StepUntil([&] { return engine::UIDriver::IsShown(next); }, 600));
        engine::GameObject* title = engine::UIDriver::Find("Canvas/CarUnlockView/Header");
        // Asserted rather than expected, since the next line reads through the pointer.
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetComponent<engine::Text>()->text(), header);
        EXPECT_EQ(engine::UIDriver::Click(next), engine::UIDriver::Result::Pressed);
        ASSERT_TRUE(ReadyIn("Main_Menu"));
        EXPECT_EQ(Zentavo::Managers::CarUnlockSceneData::CarUnlockSceneType(), Visit::Undefined);
    }

    // Finding the object is not enough: the wait goes on until the popup is enabled too, for at
    // most 120 steps. The outcome of the wait is not returned, so callers check the pointer, which
    // is null if no such popup turned up.
    template <class Popup> Popup* WaitForPopup() {
        Popup* popup = nullptr;
        StepUntil(
            [&popup] {
                popup = engine::Object::FindObjectOfType<Popup>();
                return popup != nullptr && popup->Enabled();
            },
            120);
        return popup;
    }

    // The path is relative to the popup's own transform, unlike the full Canvas paths given to
    // UIDriver. The path is added to each failure message, because the failing line is the same
    // for all callers.
    static void Press(const engine::Component& root, const std::string& path) {
        engine::Transform* found = root.transform()->Find(path);
        ASSERT_NE(found, nullptr) << path;
        auto* button = found->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->Press()) << path;
    }

    // Relies on Find giving null for an element the menu has hidden, which is how the tests see an
    // arrow or its mark disappear.
    static bool Shown(const std::string& element) {
        return engine::UIDriver::Find(View + element) != nullptr;
    }

    garagetest::TempDataFolder dataFolder{"garage-menu-test"};
    engine::LogCapture capture;
};

// Uses the state right after boot, without OwnCarsAndShow: a fresh data folder gives a single car,
// so there is nothing to step to on either side.
TEST_F(GarageMenuTest, OneCarShowsNoWayToStep) {
    EXPECT_FALSE(Shown("PreviousCar"));
    EXPECT_FALSE(Shown("NextCar"));
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(View) + "CarInfoCanvas/CarInfo/Panel/Name"),
              Cars().ActiveCarDatabase()->CarModelString());
}

TEST_F(GarageMenuTest, TheLastCarOfAGarageLeadsIntoTheNextGarage) {
    // Seven cars fill the six places of garage 0 and put one into garage 1. Starting at place 4,
    // the next step goes to place 5 in the same garage, hence no garage mark yet.
    OwnCarsAndShow(7, 0, 4);
    EXPECT_TRUE(Shown("NextCar"));
    EXPECT_FALSE(Shown("NextCar/GarageMark"));
    EXPECT_EQ(engine::UIDriver::Click(std::string(View) + "NextCar"), engine::UIDriver::Result::Pressed);
    EXPECT_EQ(Cars().ActiveCarID(), CarAt(0, 5));
    EXPECT_TRUE(Shown("NextCar/GarageMark")) << "the next step crosses into garage 2";

    EXPECT_EQ(engine::UIDriver::Click(std::string(View) + "NextCar"), engine::UIDriver::Result::Pressed);
    // The active car changes within the click itself, before any frame is stepped; the scene
    // reload follows, and the arrows are read after it.
    EXPECT_EQ(Cars().ActiveCarID(), CarAt(1, 0));
    ASSERT_TRUE(ReadyIn("Main_Menu")) << "the garage scene reloads for the other garage";
    // Place 0 of garage 1 is the seventh car of seven, so there is no way forward, and the way
    // back leads into the other garage.
    EXPECT_FALSE(Shown("NextCar"));
    EXPECT_TRUE(Shown("PreviousCar/GarageMark"));
    EXPECT_EQ(engine::UIDriver::Click(std::string(View) + "PreviousCar"), engine::UIDriver::Result::Pressed);
    EXPECT_EQ(Cars().ActiveCarID(), CarAt(0, 5));
}

// The five places in the name are garages, one open and four locked. The card slots inside a
// garage are six, as the loop below shows.
TEST_F(GarageMenuTest, InventoryShowsFivePlacesAndExplainsALockedOne) {
    OwnCarsAndShow(4, 0, 0);
    std::vector<std::pair<std::string, std::string>> hint;
    std::string hintNode;
    // Subscribed before the press, because the event is raised during it. The handler copies the
    // node name and the data into locals of this test.
    Zentavo::Common::EventManager::OnTriggerManualTutorial.Subscribe(
        this, [&](const std::string& node, const Zentavo::Common::TutorialTriggerData& data) {
            hintNode = node;
            hint = data;
        });
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Garage"), engine::UIDriver::Result::Pressed);
    auto* popup = WaitForPopup<Zentavo::UI::GarageInventoryPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedGarageIndex(), 0) << "the active car's garage starts chosen";
    const auto& selector = *popup->selectGarageToggleController;
    ASSERT_EQ(selector.selectGarageToggles.size(), 1u);
    ASSERT_EQ(selector.lockedGarageButtons.size(), 4u);
    // The locked buttons start at the second garage, so index 0 carries the label 2: labels count
    // from one, garage indices from zero.
    EXPECT_EQ(selector.lockedGarageButtons[0]->text->text(), "2");
    // A slot shows either its card or its empty marker. With four cars, slots 0 to 3 show cards,
    // and slots 4 and 5 are empty.
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(popup->carCards[slot]->gameObject()->activeSelf(), slot < 4) << slot;
        EXPECT_EQ(popup->emptyGOs[slot]->activeSelf(), slot >= 4) << slot;
    }
    EXPECT_EQ(popup->carCards[2]->carDatabase->IdText(), CarAt(0, 2));

    // The number in the button's name counts from one, like the index sent with the hint. No frame
    // is stepped before the checks, so the hint has to be raised within the press.
    Press(*popup, "GarageInventoryPopUp/Garages/Locked 2");
    EXPECT_EQ(hintNode, "LockedGarage");
    // Garage 2 opens with the seventh car: three more than four.
    EXPECT_EQ(hint,
              (std::vector<std::pair<std::string, std::string>>{{"required_car", "3"}, {"index", "2"}}));
}

TEST_F(GarageMenuTest, MovingACarSwapsItIntoTheChosenGarageAndSavesAtOnce) {
    OwnCarsAndShow(7, 0, 0);
    // Copied into strings of their own, because after the swap CarAt gives the new occupants of
    // these places.
    const std::string moving = CarAt(0, 1);
    const std::string other = CarAt(1, 0);
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Garage"), engine::UIDriver::Result::Pressed);
    auto* inventory = WaitForPopup<Zentavo::UI::GarageInventoryPopup>();
    ASSERT_NE(inventory, nullptr);
    // Slot1 is place 1, the car kept in moving. Its card opens the move popup, and choosing garage
    // 2 there opens the swap popup, since garage 0 is full with six cars.
    Press(*inventory, "GarageInventoryPopUp/Cars/Slot1/Card");

    auto* move = WaitForPopup<Zentavo::UI::GarageMoveYourCarPopUp>();
    ASSERT_NE(move, nullptr);
    engine::Transform* garage2 = move->transform()->Find("GarageMoveYourCarPopUp/Garages/Garage 2");
    ASSERT_NE(garage2, nullptr);
    ASSERT_TRUE(garage2->gameObject()->GetComponent<engine::Toggle>()->Press());

    auto* swap = WaitForPopup<Zentavo::UI::GarageIsFullPopUp>();
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(swap->headerText->text(), Zentavo::Common::LocalizationHelper::GetTranslation("SWAP_YOUR_CAR"));
    EXPECT_FALSE(swap->carCards[1]->gameObject()->activeSelf()) << "garage 2 holds one car";
    // Slot0 of the swap popup is the single car of garage 2, kept in other, which goes back to
    // place 1 of the first garage.
    Press(*swap, "GarageIsFullPopUp/Cars/Slot0/Card");

    EXPECT_EQ(CarAt(0, 1), other);
    EXPECT_EQ(CarAt(1, 0), moving);
    // Place 0 of garage 0 was active when the test began, so this shows that moving a car also
    // makes it the active one.
    EXPECT_EQ(Cars().ActiveCarID(), moving);
    // What is stored already holds the swap.
    Garages().SetToDefaultValues();
    // With the lists in memory reset just before, the swapped car can be found again only if the
    // load brings it back from storage.
    ASSERT_TRUE(Zentavo::SaveSystem::SaveManager::Instance().LoadGarageVariables());
    EXPECT_EQ(CarAt(1, 0), moving);
}

TEST_F(GarageMenuTest, ACarThatBecameUnlockableOpensTheCarUnlockScene) {
    // Takes the first car in catalogue order that is not yet unlocked; the assertion after the
    // loop stops the test if the catalogue has none.
    Zentavo::CarSystem::CarDatabase_SO* unlockable = nullptr;
    for (Zentavo::CarSystem::CarDatabase_SO* car : Cars().AllCars()) {
        if (!car->IsUnlocked()) {
            unlockable = car;
            break;
        }
    }
    ASSERT_NE(unlockable, nullptr);
    unlockable->SetCardUnlockStatus(Zentavo::Common::CardUnlockStatus::LOCKED_BUT_UNLOCKABLE);
    Zentavo::UI::EventManager::LoadScene("Main_Menu");
    // The main menu was asked for, but the scene to wait for is the unlock scene: a car waiting to
    // be unlocked diverts the load.
    ASSERT_TRUE(ReadyIn("CarUnlockScene"));
    // The visit's data is checked before leaving, because LeaveCarUnlockScene expects the type to
    // be Undefined afterwards. The car is unlocked on arrival, before Next is pressed.
    EXPECT_EQ(Zentavo::Managers::CarUnlockSceneData::CarDatabase(), unlockable);
    EXPECT_EQ(Zentavo::Managers::CarUnlockSceneData::CarUnlockSceneType(), Visit::Unlock);
    EXPECT_TRUE(unlockable->IsUnlocked());
    LeaveCarUnlockScene(Zentavo::Common::LocalizationHelper::GetTranslation("CAR_UNLOCKED"));
    EXPECT_EQ(unlockable->StarsEarned(), 0) << "an unlock visit adds no star";
}

TEST_F(GarageMenuTest, StarUpAddsOneStarOnlyToAReadyCarAndTellsOnlyThen) {
    Zentavo::CarSystem::CarDatabase_SO& car = *Cars().ActiveCarDatabase();
    const auto& unlock = Zentavo::CarSystem::CarSystemConstantsHolder_SO::Instance()->UnlockSystemConstants();
    int starsTold = 0;
    Zentavo::CarSystem::EventManager::OnCarStarEarned.Subscribe(
        this, [&starsTold](Zentavo::CarSystem::CarDatabase_SO*) { ++starsTold; });
    // Queues the popup for this car, presses its button and waits until the popup is gone. Without
    // that last wait, the second call could find the old popup instead of its own. The assertion
    // inside returns from the lambda, not from the test.
    const auto openAndStarUp = [this, &car] {
        Zentavo::UI::EventManager::AddPopUpToQueue(
            std::string(Zentavo::Helper::PopUpNameStrings::StarUpPopUp), Zentavo::UI::StarUpPopUpData{&car},
            false);
        auto* popup = WaitForPopup<Zentavo::UI::StarUpPopUp>();
        ASSERT_NE(popup, nullptr);
        Press(*popup, "StarUpPopUp/StarUp");
        StepUntil([] { return engine::Object::FindObjectOfType<Zentavo::UI::StarUpPopUp>() == nullptr; },
                  120);
    };

    car.SetCardCount(0);
    ASSERT_EQ(car.GetStarUpStatus(), Zentavo::Common::StarUpStatus::STARUP_NOT_READY);
    EXPECT_FALSE(Shown("StarUpReady"));
    // Press expects the button to take the press even when the car is not ready, so it is the
    // action behind the button that has to refuse the star.
    openAndStarUp();
    EXPECT_EQ(car.StarsEarned(), 0);
    EXPECT_EQ(starsTold, 0) << "no star was added, so none is announced";

    // The needed count is read from the unlock constants for the car's class, so the test doesn't
    // depend on fixed numbers.
    car.SetCardCount(unlock.GetTotalRequiredCardCountForNextStep(car.CarClass(), false, 0));
    openAndStarUp();
    EXPECT_EQ(car.StarsEarned(), 1);
    EXPECT_EQ(starsTold, 1);
}

TEST_F(GarageMenuTest, StarUpReadyButtonTakesTheActiveCarToTheCarUnlockScene) {
    Zentavo::CarSystem::CarDatabase_SO& car = *Cars().ActiveCarDatabase();
    const auto& unlock = Zentavo::CarSystem::CarSystemConstantsHolder_SO::Instance()->UnlockSystemConstants();
    car.SetCardCount(unlock.GetTotalRequiredCardCountForNextStep(car.CarClass(), false, 0));
    // The card count was changed behind the shown menu, so the menu is loaded again to come up
    // with the ready button.
    Zentavo::UI::EventManager::LoadScene("Main_Menu");
    ASSERT_TRUE(ReadyIn("Main_Menu"));
    ASSERT_TRUE(Shown("StarUpReady"));
    EXPECT_EQ(engine::UIDriver::Click(std::string(View) + "StarUpReady"), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(ReadyIn("CarUnlockScene"));
    EXPECT_EQ(Zentavo::Managers::CarUnlockSceneData::CarDatabase(), &car);
    EXPECT_EQ(Zentavo::Managers::CarUnlockSceneData::CarUnlockSceneType(), Visit::StarUp);
    EXPECT_EQ(car.StarsEarned(), 0) << "the star comes when the player leaves that scene";
    LeaveCarUnlockScene(Zentavo::Common::LocalizationHelper::GetTranslation("STAR_UP_COMPLETE"));
    // The star went from 0 to 1 between the two checks, during the leaving; an unlock visit takes
    // the same way out and adds none.
    EXPECT_EQ(car.StarsEarned(), 1);
}

} // namespace
