// Dragging the garage camera in the booted game's main menu: a drag over the open garage turns the
// live orbit camera, a drag that starts on a menu button leaves it alone.

#include "shell/ShellTestSupport.h"
#include "TempDataFolder.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIEventSystem.h"
#include "game/catalogue/garagecameras/GarageTouches.h"
#include "game/shell/GameStartup.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/ConsentApproved.h"

#include <cmath>
#include <vector>

namespace {

using Zentavo::CarSystem::GarageTouch;
using Zentavo::CarSystem::GarageTouches;

// Boots the whole game and plays finger drags into its main menu through the touches member, which
// the source set on GarageTouches returns whenever it is asked. SetUp waits for the menu to exist
// and settle, Drag changes touches one frame at a time, and the test compares the live orbit axis
// before and after.
class GarageMenuDragTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        // Set before Boot, so the garage reads the test's touches from its first frame.
        GarageTouches::SetSource([this] { return touches; });
        Zentavo::Managers::GameStartup::Boot();
        ASSERT_TRUE(
            StepUntil([] { return engine::UIDriver::Find("Canvas/MainMenuView/Garage") != nullptr; }, 900));
        if (auto* tutorial = Zentavo::UI::Tutorial::TutorialManager::Instance()) {
            tutorial->SetEnabled(false);
        }
        // The condition is never met, so this simply waits out 30 steps.
        StepUntil([] { return false; }, 30);
    }
    void TearDown() override {
        // The source captures this fixture, so it is removed while the fixture still exists.
        GarageTouches::Reset();
        ShellTest::TearDown();
    }

    // Gives null if any link from main camera to orbit is absent, which the test asserts on.
    static engine::CameraAxis* LiveHorizontal() {
        engine::Camera* camera = engine::Camera::main();
        auto* brain = camera != nullptr ? camera->gameObject()->GetComponent<engine::CameraBrain>() : nullptr;
        engine::VirtualCamera* live = brain != nullptr ? brain->LiveCamera() : nullptr;
        return live != nullptr && live->Orbit() != nullptr ? &live->Orbit()->horizontalAxis : nullptr;
    }

    static engine::Vector2 CentreOf(const std::string& path) {
        engine::GameObject* element = engine::UIDriver::Find(path);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(element, nullptr) << path;
        return element != nullptr
                   ? engine::UIEventSystem::ScreenRect(*element->GetComponent<engine::RectTransform>())
                         .center()
                   : engine::Vector2{};
    }

    // One finger down at from, then moved sideways for ten frames, then lifted.
    void Drag(engine::Vector2 from) {
        touches = {{0, engine::TouchPhase::Began, from, {}}};
        StepUntil([] { return false; }, 1);
        for (int i = 1; i <= 10; ++i) {
            touches = {{0,
                        engine::TouchPhase::Moved,
                        {from.x + 15.0f * static_cast<float>(i), from.y},
                        {15.0f, 0.0f}}};
            StepUntil([] { return false; }, 1);
        }
        touches.clear();
        StepUntil([] { return false; }, 1);
    }

    // A member, so the folder is in place before SetUp boots the game.
    garagetest::TempDataFolder dataFolder{"garage-drag-test"};
    std::vector<GarageTouch> touches;
};

TEST_F(GarageMenuDragTest, DragOverTheGarageTurnsTheCameraAndADragFromAButtonDoesNot) {
    engine::CameraAxis* horizontal = LiveHorizontal();
    ASSERT_NE(horizontal, nullptr);
    const engine::Vector2 open = CentreOf("Canvas");
    // The drag must start where no UI element is hit, or it would repeat the button case.
    ASSERT_EQ(engine::UIEventSystem::Raycast(open), nullptr) << "the middle of the menu is open garage";

    const float beforeButton = horizontal->Value;
    // The finger ends 150 to the right of the button's centre; what counts is where it went down.
    Drag(CentreOf("Canvas/MainMenuView/Garage"));
    EXPECT_FLOAT_EQ(horizontal->Value, beforeButton);

    const float before = horizontal->Value;
    Drag(open);
    EXPECT_GT(std::abs(horizontal->Value - before), 1.0f);
}

} // namespace
