// The debug menu's panel in the window, under a real display (xvfb-run in CI): F10 opens it with
// every option listed by group, a click on an option's button runs it, and the game's UI under the
// panel hears nothing of that click; beside the panel a click held over a few frames presses the
// game's button once.

#include "engine/backend/DebugMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/DebugMenuPanel.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/frontend/WindowFrontEnd.h"
#include "engine/modules/EngineModules.h"
#include "engine/ui/UI.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr float FrameSeconds = 1.0f / 60.0f;

class DebugMenuPanelWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display; run under xvfb-run";
        }
        EngineModules::Install();
        Engine::Reset();
        DebugMenu::Clear();
        WindowSettings settings;
        settings.vsync = false;
        std::string error;
        window = WindowFrontEnd::Open(settings, &error);
        ASSERT_NE(window, nullptr) << error;
    }

    void TearDown() override {
        if (DebugMenuPanel::Visible()) {
            DebugMenuPanel::Toggle();
        }
        window.reset();
        DebugMenu::Clear();
        Engine::Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            window->PumpEvents();
            Engine::Step(FrameSeconds);
            window->Present(FrameSeconds);
        }
    }

    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    void PressF10() {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event key{};
            key.type = type;
            key.key.keysym.scancode = SDL_SCANCODE_F10;
            Push(key);
        }
        Frames(2);
    }

    // The pointer goes to the point, then presses and lets go there.
    void ClickAt(int x, int y) {
        SDL_WarpMouseInWindow(window->window().handle(), x, y);
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = x;
        motion.motion.y = y;
        Push(motion);
        Frames(3);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
            Push(event);
            Frames(2);
        }
        Frames(1);
    }

    std::unique_ptr<WindowFrontEnd> window;
};

TEST_F(DebugMenuPanelWindowTest, F10ListsTheOptionsAndAClickRunsOneWithoutPressingTheGameUnderIt) {
    int presses = 0;
    int level = 3;
    DebugMenuOption press;
    press.category = "Cheats";
    press.name = "AddCash";
    press.press = [&] { ++presses; };
    DebugMenuOption field;
    field.category = "Cheats";
    field.name = "Level";
    field.kind = DebugMenuOption::Kind::IntField;
    field.getInt = [&] { return level; };
    field.setInt = [&](int value) { level = value; };
    DebugMenuOption note;
    note.name = "Build";
    note.kind = DebugMenuOption::Kind::TextField;
    note.getText = [] { return std::string("test"); };
    DebugMenu::Register({press, field, note});

    // A game button over the whole window, under the panel.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* cover = GameObject::Create("Cover", canvas->transform());
    auto* rect = cover->AddComponent<RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    cover->AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.2f, 1.0f);
    int gameClicks = 0;
    cover->AddComponent<Button>()->onClick.Subscribe(this, [&] { ++gameClicks; });
    Frames(2);

    ASSERT_FALSE(DebugMenuPanel::Visible());
    EXPECT_TRUE(DebugMenuPanel::LastDrawn().empty());
    PressF10();
    ASSERT_TRUE(DebugMenuPanel::Visible());
    const auto& drawn = DebugMenuPanel::LastDrawn();
    ASSERT_EQ(drawn.size(), 3u);
    for (const char* name : {"AddCash", "Level", "Build"}) {
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const auto& item) {
            return item.name == name;
        })) << name;
    }
    const auto button =
        std::find_if(drawn.begin(), drawn.end(), [](const auto& item) { return item.name == "AddCash"; });
    ASSERT_NE(button, drawn.end());
    ClickAt(static_cast<int>((button->left + button->right) * 0.5f),
            static_cast<int>((button->top + button->bottom) * 0.5f));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(gameClicks, 0) << "the click belonged to the panel";

    // Beside the panel the game's UI hears the click, once (the window routes the click itself).
    ASSERT_TRUE(UIEventSystem::FrontEndRoutesControls());
    ClickAt(1200, 650);
    EXPECT_EQ(gameClicks, 1);
    EXPECT_EQ(presses, 1);

    PressF10();
    EXPECT_FALSE(DebugMenuPanel::Visible());
    EXPECT_TRUE(DebugMenuPanel::LastDrawn().empty());
}

} // namespace
