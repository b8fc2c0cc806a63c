// Moving through the menus of the booted game: views by the navigation graph, pressed by path and
// by mouse clicks at their rectangles, and scenes through the loading popup and the back stack.

#include "ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIView.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/shell/ui/SceneStateController.h"
#include "game/shell/ui/SceneStateManager.h"
#include "tests/ConsentApproved.h"

#include <memory>

namespace {

using Zentavo::Managers::GameStartup;
using Zentavo::UI::SceneState;

// Boots the game to the main menu and drives it as a player would. Views are checked by name and
// category, and scene changes by the log line that announces them.
class SceneNavigationTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(ReadyIn("Main_Menu"));
    }

    // Steps until that scene is announced ready to play.
    bool ReadyIn(const std::string& sceneName) {
        const std::string line = "Scene ready to play: " + sceneName;
        // The count is taken when the call begins, so a line logged earlier doesn't satisfy the
        // wait. Call this straight after starting a load.
        const int before = CountOf(capture.TextsAt(engine::LogLevel::Info), line);
        return StepUntil([&] { return CountOf(capture.TextsAt(engine::LogLevel::Info), line) > before; },
                         600);
    }

    static bool Shown(const std::string& view, const std::string& category) {
        return engine::UIView::FindVisible(view, category) != nullptr;
    }

    // A left click at the middle of the object's screen rectangle, through the mouse device.
    static void ClickAt(const std::string& path) {
        engine::GameObject* object = engine::UIDriver::Find(path);
        // This leaves only the helper, not the test: the failure is recorded and the caller goes
        // on with its next check.
        ASSERT_NE(object, nullptr) << path;
        const engine::Rect area =
            engine::UIEventSystem::ScreenRect(*object->GetComponent<engine::RectTransform>());
        engine::Mouse* mouse = engine::Mouse::current();
        // The device is added on the first click if there is none, and later clicks use the same
        // one.
        if (mouse == nullptr) {
            mouse = &engine::InputSystem::AddDevice<engine::Mouse>();
        }
        mouse->MoveTo(area.center());
        // The pointer has to be in place before the press. Press and release each get a step of
        // their own, so that the UI sees the button go down and then come up.
        mouse->Press(engine::MouseButton::Left);
        StepUntil([] { return false; }, 1);
        mouse->Release(engine::MouseButton::Left);
        StepUntil([] { return false; }, 1);
    }

    // Looks the manager up on each call, so no reference is held across a scene load. There must
    // be one in the scene, because the result is dereferenced unchecked.
    static const Zentavo::UI::SceneStateManager& Stack() {
        return *engine::Object::FindObjectOfType<Zentavo::UI::SceneStateManager>();
    }

    engine::LogCapture capture;
};

TEST_F(SceneNavigationTest, ViewsFollowTheGraphByPathAndByPointer) {
    EXPECT_TRUE(Shown("MainMenuView", "Main Menu"));
    // No step follows this click, so the graph must have switched the views by the time Click
    // returns.
    EXPECT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Settings"), engine::UIDriver::Result::Pressed);
    EXPECT_TRUE(Shown("SettingsView", "Main Menu"));
    EXPECT_FALSE(Shown("MainMenuView", "Main Menu"));
    // The hidden view's buttons cannot be pressed.
    EXPECT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Settings"), engine::UIDriver::Result::NotFound);

    ClickAt("Canvas/SettingsView/Back");
    EXPECT_TRUE(Shown("MainMenuView", "Main Menu"));
    EXPECT_FALSE(Shown("SettingsView", "Main Menu"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main_Menu");
}

TEST_F(SceneNavigationTest, ASceneNodeLoadsThroughTheLoadingPopupAndThePreviousSceneLeadsBack) {
    ClickAt("Canvas/MainMenuView/Race");
    // ClickAt has already run two steps, and by then the loading popup must be open. Once the map
    // is announced, it must be gone again.
    EXPECT_TRUE(engine::UIPopup::AnyVisible());
    ASSERT_TRUE(ReadyIn("Map_3D"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Map_3D");
    EXPECT_TRUE(Shown("MapView", "Map"));
    EXPECT_FALSE(engine::UIPopup::AnyVisible());
    // The scene that was left is remembered by name, and the event sent below uses it to lead
    // back.
    EXPECT_EQ(engine::Object::FindObjectOfType<Zentavo::UI::SceneStateController>()->previousSceneName,
              "Main_Menu");

    engine::UIMessages::SendGameEvent(
        std::string(Zentavo::Helper::GameEventNameStrings::OnLoadPreviousScene));
    ASSERT_TRUE(ReadyIn("Main_Menu"));
    EXPECT_TRUE(Shown("MainMenuView", "Main Menu"));
}

TEST_F(SceneNavigationTest, AGoToWithReturnComesBackToTheSceneAndNodeOnBack) {
    // Settings is opened first so that the place to return to differs from the view the menu
    // starts with. Otherwise the check for "SettingsView" at the end could not tell a restored
    // node from the default one.
    EXPECT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Settings"), engine::UIDriver::Result::Pressed);
    const SceneState toStore("Store", std::make_shared<Zentavo::UI::NavGraphResolveNodeByName>("Store"),
                             true);
    Zentavo::UI::EventManager::GoToSceneState(toStore, true, true);
    ASSERT_TRUE(ReadyIn("Store"));
    EXPECT_TRUE(Shown("StoreView", "Store"));
    // Leaving with a return has stored exactly one state, the one Back must use.
    ASSERT_EQ(Stack().sceneStateStack().size(), 1u);

    engine::UIMessages::Send(engine::ButtonMessage{"Back", "Store"});
    // The flag goes up as soon as Back is handled and stays up until the main menu is ready, which
    // is the window the next event falls into.
    EXPECT_TRUE(Stack().currentOnBack());
    // While the back load runs, the previous-scene event is ignored.
    engine::UIMessages::SendGameEvent(
        std::string(Zentavo::Helper::GameEventNameStrings::OnLoadPreviousScene));
    ASSERT_TRUE(ReadyIn("Main_Menu"));
    EXPECT_FALSE(Stack().currentOnBack());
    EXPECT_TRUE(Stack().sceneStateStack().empty());
    // The node that was active when leaving is active again.
    EXPECT_TRUE(Shown("SettingsView", "Main Menu"));
    // One line is from the boot and one from the way back. A further load of the menu would have
    // raised the count.
    EXPECT_EQ(CountOf(capture.TextsAt(engine::LogLevel::Info), "Scene ready to play: Main_Menu"), 2);

    // Back with nothing to return to changes nothing.
    engine::UIMessages::Send(engine::ButtonMessage{"Back", "Main Menu"});
    EXPECT_FALSE(Stack().currentOnBack());
}

} // namespace
