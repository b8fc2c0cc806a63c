// The race screens as a player sees them in the window: the HUD of a street, a drag and a drift
// race, and the game-over view after a finished drag race, each kept as a screenshot. Each element
// checked is drawn: the picture changes where it stands when it is hidden.

#include "BootedWindowTest.h"

#include "engine/input/Keyboard.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/checkpoints/CheckPoints_Base.h"
#include "engine/physics/Rigidbody.h"
#include "game/tutorial/TutorialManager.h"

#include <string>
#include <vector>

namespace {

using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

class RaceScreensWindowTest : public windowtest::BootedWindowTest {
protected:
    void SetUp() override {
        BootedWindowTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        started = RaceEvents::OnRaceStarted.SubscribeScoped([this] { ++starts; });
        shifted = RaceEvents::OnDragShiftQuality.SubscribeScoped([this](int) { ++shifts; });
        finished = RaceEvents::OnRaceEnd.SubscribeScoped([this] { ++finishes; });
        filmed = RaceEvents::OnPreRaceCinematicFinished.SubscribeScoped([this] { ++films; });
    }

    // From the main menu through the map and the category's race button into its first race, as a
    // player goes; the throttle goes down once the opening film has played. A series races a car of
    // its own type: `car`, when given, is the player's (as won in the career) and drives.
    bool StartRace(const std::string& list, const char* car = nullptr) {
        if (!StepUntil([] { return In("Main_Menu"); }, 900)) {
            return false;
        }
        if (auto* tutorial = Zentavo::UI::Tutorial::TutorialManager::Instance()) {
            tutorial->SetEnabled(false);
        }
        if (car != nullptr) {
            auto* database = engine::Resources::Load<Zentavo::CarSystem::CarDatabase_SO>(car);
            if (database == nullptr) {
                return false;
            }
            database->SetCardUnlockStatus(Zentavo::Common::CardUnlockStatus::UNLOCKED);
            Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->SetActiveCar(database);
        }
        Frames(30);
        const std::string category = "Canvas/MapView/Categories/Viewport/Content/" + list;
        // Each button once its screen is up and settled.
        const auto press = [this](const std::string& path, const char* scene) {
            if (!StepUntil([&] { return In(scene) && engine::UIDriver::IsShown(path); }, 900)) {
                return false;
            }
            Frames(10);
            return engine::UIDriver::Click(path) == engine::UIDriver::Result::Pressed;
        };
        return press("Canvas/MainMenuView/Race", "Main_Menu") && press(category, "Map_3D") &&
               press("Canvas/RaceCategoryView/RaceButton", "Map_3D") &&
               StepUntil(
                   [this] {
                       if (films > 0) {
                           HoldThrottle();
                       }
                       return starts > 0;
                   },
                   3000);
    }

    static void HoldThrottle() {
        if (engine::Keyboard* keyboard = engine::Keyboard::current();
            keyboard != nullptr && !keyboard->GetKey(engine::Key::UpArrow).isPressed()) {
            keyboard->Press(engine::Key::UpArrow);
        }
    }

    // Throttle down, a shift up every second.
    void Drive(int frames) {
        for (int i = 0; i < frames; ++i) {
            HoldThrottle();
            if (engine::Keyboard* keyboard = engine::Keyboard::current()) {
                if (driven % 60 == 0) {
                    keyboard->Press(engine::Key::LeftShift);
                } else if (driven % 60 == 2) {
                    keyboard->Release(engine::Key::LeftShift);
                }
            }
            ++driven;
            OneFrame();
        }
    }

    static void Place(engine::Transform& car, const engine::Transform& at) {
        car.SetPositionAndRotation(at.position() + engine::Vector3{0.0f, 0.6f, 0.0f}, at.rotation());
        if (auto* body = car.GetComponent<engine::Rigidbody>()) {
            body->SetVelocity(engine::Vector3{});
        }
    }

    // The player's car taken through the checkpoints in order and over the finish line.
    void DriveToFinish() {
        auto* holder = Zentavo::InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
        engine::Transform* car = holder->SelectedCarDatabase()->RuntimeTransform();
        ASSERT_NE(car, nullptr);
        const Zentavo::InGameSystem::CheckPointColliders& chain =
            dynamic_cast<Zentavo::InGameSystem::CheckPoints_Base*>(
                Zentavo::InGameSystem::ReferenceManager_RacingSystem::Instance()
                    ->StandardCheckPointColliders())
                ->CheckPointColliders();
        for (int i = 1; i < chain.TotalCheckpointCount(); ++i) {
            Place(*car, *chain.GetCheckPointTransformByIndexWithLoop(i));
            Frames(3);
        }
        Place(*car, *engine::GameObject::Find("Finish")->transform());
        StepUntil([this] { return finishes > 0; }, 120);
    }

    // The HUD of the race type under way, with the parts that must be drawn in it.
    void ExpectHudDrawn(const std::string& type, const std::vector<std::string>& parts) {
        const std::string root = "Canvas/RaceView/Hud/" + type + "/";
        ASSERT_NE(engine::UIDriver::Find(root + "Speed/HudSpeed"), nullptr) << "the " << type << " HUD is up";
        const auto hud = Redraw("race-hud-" + type + ".png");
        ASSERT_TRUE(hud.has_value());
        for (const std::string& part : parts) {
            EXPECT_GT(PixelsOf(root + part, *hud), 150) << type << " race: its " << part << " is drawn";
        }
        EXPECT_GT(PixelsOf("Canvas/RaceView/Hud", *hud), 8000) << "the HUD stands over the race";
    }

    int starts = 0;
    int shifts = 0;
    int finishes = 0;
    int driven = 0;
    int films = 0;
    engine::ScopedSubscription started;
    engine::ScopedSubscription shifted;
    engine::ScopedSubscription finished;
    engine::ScopedSubscription filmed;
};

TEST_F(RaceScreensWindowTest, AStreetRacesHudThenItsGameOverDrawInTheWindow) {
    ASSERT_TRUE(StartRace("RaceList_E_Street_Series"));
    Drive(240);
    ExpectHudDrawn("Street", {"Speed", "Timer", "Position", "Progress"});
    DriveToFinish();
    ASSERT_GT(finishes, 0) << "the race is driven to its end";
    ASSERT_TRUE(StepUntil([] { return engine::UIDriver::IsShown("Canvas/GameOverView/Buttons/Home"); }, 900));
    // The panels come in.
    Frames(150);
    const auto over = Capture("race-game-over.png");
    ASSERT_TRUE(over.has_value());
    const std::string result = engine::UIDriver::Find("Canvas/GameOverView/Win/GameOverResult") != nullptr
                                   ? "Canvas/GameOverView/Win/GameOverResult"
                                   : "Canvas/GameOverView/Lose/GameOverResult";
    EXPECT_GT(PixelsOf("Canvas/GameOverView/Racers/Left", *over), 5000) << "the first racer's card";
    EXPECT_GT(PixelsOf("Canvas/GameOverView/Racers/Right", *over), 5000) << "the second racer's card";
    // Each card shows its car's photo: a picture with the car in it, drawn over the card.
    for (const char* side : {"Left", "Right"}) {
        const std::string photoPath =
            std::string("Canvas/GameOverView/Racers/") + side + "/GameOverRacer/Photo";
        engine::GameObject* photo = engine::UIDriver::Find(photoPath);
        ASSERT_NE(photo, nullptr) << side;
        const auto* image = photo->GetComponent<engine::Image>();
        ASSERT_TRUE(image != nullptr && image->sprite() != nullptr && image->sprite()->texture() != nullptr)
            << side << ": the card has its photo";
        int carPixels = 0;
        for (const engine::Color32& pixel : image->sprite()->texture()->GetPixels32()) {
            carPixels += pixel.a > 0 ? 1 : 0;
        }
        EXPECT_GT(carPixels, 2000) << side << ": the car is in the photo";
        EXPECT_GT(PixelsOf(photoPath, *over), 2000) << side << ": the photo is drawn";
    }
    EXPECT_GT(PixelsOf("Canvas/FinishLine3DView/Win", *over), 400) << "the win banner";
    EXPECT_GT(PixelsOf(result + "/Title", *over), 400) << "the result's title";
    EXPECT_GT(PixelsOf(result + "/Rewards", *over), 400) << "the payout";
    EXPECT_GT(PixelsOf("Canvas/GameOverView/Buttons/Home", *over), 300);
}

TEST_F(RaceScreensWindowTest, ADriftRacesHudDrawsItsDialTimerAndGoalBar) {
    ASSERT_TRUE(StartRace("RaceList_E_Drift_Series", "Car_VAZ_2105_DRIFT"));
    Drive(240);
    ExpectHudDrawn("Drift", {"Speed", "Timer", "DriftScore/HudDriftScore/Goal"});
}

TEST_F(RaceScreensWindowTest, ADragRacesHudDrawsItsDialPositionAndShiftFlash) {
    ASSERT_TRUE(StartRace("RaceList_E_Drag_Series", "Car_VAZ_2105_DRAG"));
    // Just after a shift, while its flash holds.
    for (int i = 0; i < 600 && shifts == 0; ++i) {
        Drive(1);
    }
    ASSERT_GT(shifts, 0) << "a gear shift is judged";
    Drive(20);
    ExpectHudDrawn("Drag", {"Speed", "Position", "Shift"});
}

} // namespace
