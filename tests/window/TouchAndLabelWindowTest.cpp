#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/frontend/FrontEndLook.h"
#include "engine/frontend/RichText.h"
#include "engine/frontend/UiGeometry.h"
#include "engine/frontend/WindowFrontEnd.h"
#include "engine/modules/EngineModules.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace engine;

// Under a real display (xvfb-run in CI): fingers on the window's touch screen each hold their own
// on-screen pedal, and a label hung in the world shows its pictures as well as its text.

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

Color Hex(const char* text) {
    return RichText::ParseColor(text).value_or(Color::white());
}

// Counts the presses and releases the pointer routing hands it.
class HeldCounter : public MonoBehaviour, public IPointerPressHandler {
public:
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
    int downs = 0;
    int ups = 0;
};

class TouchAndLabelWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display; run under xvfb-run";
        }
        folder = std::filesystem::temp_directory_path() /
                 ("zentavo-touch-window-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        EngineModules::Install();
        Engine::Reset();
        WindowSettings settings;
        settings.vsync = false;
        std::string error;
        window = WindowFrontEnd::Open(settings, &error);
        ASSERT_NE(window, nullptr) << error;
    }

    void TearDown() override {
        window.reset();
        Engine::Reset();
        if (const char* keep = std::getenv("ZENTAVO_WINDOW_TEST_SHOTS"); keep != nullptr) {
            std::filesystem::create_directories(keep);
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                std::filesystem::copy_file(entry.path(),
                                           std::filesystem::path(keep) / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        std::filesystem::remove_all(folder);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            window->PumpEvents();
            Engine::Step(FrameSeconds);
            window->Present(FrameSeconds);
        }
    }

    Vector2 Screen() const {
        int width = 0;
        int height = 0;
        window->window().GetDrawableSize(width, height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    // A finger event as the system sends it: the point in fractions of the window, from the top-left.
    void Finger(Uint32 type, SDL_FingerID finger, Vector2 at) {
        const Vector2 screen = Screen();
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = at.x / screen.x;
        event.tfinger.y = at.y / screen.y;
        event.tfinger.pressure = 1.0f;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // The frame's picture, rows from the top.
    DecodedImage Capture(const std::string& name) {
        const std::filesystem::path path = folder / name;
        window->CaptureNextFrame(path.string());
        Frames(1);
        EXPECT_TRUE(window->captured()) << window->captureError();
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        return ImageCodec::Decode(bytes).value_or(DecodedImage{});
    }

    // The share of pixels of the area (top-left counting) near the colour.
    static float ShareNear(const DecodedImage& image, const Rect& area, Color colour) {
        const Color32 want = Color32::FromColor(colour);
        int near = 0;
        int all = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
                    continue;
                }
                const Color32 p = image.pixels[static_cast<std::size_t>(image.height - 1 - y) *
                                                   static_cast<std::size_t>(image.width) +
                                               static_cast<std::size_t>(x)];
                ++all;
                near += std::abs(p.r - want.r) <= 12 && std::abs(p.g - want.g) <= 12 &&
                        std::abs(p.b - want.b) <= 12;
            }
        }
        return all > 0 ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
    }

    static GameObject* Node(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                            Vector2 position) {
        GameObject* object = GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = anchor;
        rect->anchorMax = anchor;
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(position);
        return object;
    }

    std::filesystem::path folder;
    std::unique_ptr<WindowFrontEnd> window;
};

// The HUD's way: the gas pedal bottom right, a steering button bottom left, on a canvas laid out
// for another size than the window's, so the pedals are found where they are painted.
TEST_F(TouchAndLabelWindowTest, TwoFingersOnTheWindowHoldTwoPedalsAndEachLetsGoAlone) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* gas = Node("Gas", canvas, {1.0f, 0.0f}, {150.0f, 230.0f}, {-300.0f, 200.0f});
    gas->AddComponent<Image>();
    auto* gasHeld = gas->AddComponent<HeldCounter>();
    GameObject* left = Node("Left", canvas, {0.0f, 0.0f}, {180.0f, 180.0f}, {200.0f, 200.0f});
    left->AddComponent<Image>();
    auto* leftHeld = left->AddComponent<HeldCounter>();
    Frames(2);
    const UiGeometry geometry(Screen(), FrontEndLook::Current().canvas);
    const Vector2 gasAt = geometry.ScreenRect(*gas->transform())->center();
    const Vector2 leftAt = geometry.ScreenRect(*left->transform())->center();

    Finger(SDL_FINGERDOWN, 11, gasAt);
    Frames(1);
    Finger(SDL_FINGERDOWN, 12, leftAt);
    Frames(2);
    EXPECT_EQ(gasHeld->downs, 1);
    EXPECT_EQ(leftHeld->downs, 1);
    EXPECT_EQ(gasHeld->ups + leftHeld->ups, 0);

    Finger(SDL_FINGERMOTION, 12, leftAt + Vector2{4.0f, 0.0f});
    Finger(SDL_FINGERUP, 11, gasAt);
    Frames(2);
    EXPECT_EQ(gasHeld->ups, 1);
    EXPECT_EQ(leftHeld->ups, 0) << "the steering finger is still down";

    // The window loses the focus with a finger down: the finger is lost and its pedal lets go.
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    lost.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    ASSERT_EQ(SDL_PushEvent(&lost), 1) << SDL_GetError();
    Frames(2);
    EXPECT_EQ(leftHeld->ups, 1);
    EXPECT_EQ(leftHeld->downs, 1);
}

// A label hung over a racer: a panel on the canvas itself, a badge inside it and a line of text,
// all drawn where the camera sees the racer.
TEST_F(TouchAndLabelWindowTest, AWorldSpaceLabelDrawsItsPanelAndPicturesWithItsText) {
    GameObject* eye = GameObject::Create("Camera");
    eye->AddComponent<Camera>()->fieldOfView = 60.0f;
    GameObject* label = Node("RivalLabel", nullptr, {0.5f, 0.5f}, {400.0f, 100.0f}, {});
    label->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    label->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    label->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    label->AddComponent<Image>()->color = Hex("#E53935");
    GameObject* badge = Node("Badge", label, {0.0f, 0.5f}, {80.0f, 80.0f}, {50.0f, 0.0f});
    badge->AddComponent<Image>()->color = Hex("#FFB300");
    GameObject* name = Node("Name", label, {0.5f, 0.5f}, {240.0f, 80.0f}, {40.0f, 0.0f});
    auto* text = name->AddComponent<Text>();
    text->SetText("RIVAL");
    text->fontSize = 48.0f;
    text->color = Color::white();
    Frames(2);

    const DecodedImage shot = Capture("test-world-label.png");
    UiGeometry geometry(Screen(), FrontEndLook::Current().canvas);
    geometry.SetCamera(UiGeometry::ScreenCamera());
    const std::optional<Rect> panel = geometry.ScreenRect(*label->transform());
    const std::optional<Rect> badgeRect = geometry.ScreenRect(*badge->transform());
    ASSERT_TRUE(panel.has_value());
    ASSERT_TRUE(badgeRect.has_value());
    // 10 m away with a 60 degree view, the 4 m wide panel covers a good part of the window's width.
    EXPECT_GT(panel->width, Screen().x * 0.15f);
    EXPECT_NEAR(panel->center().x, Screen().x * 0.5f, 1.0f);
    // The panel's strip between the badge and the text, and the badge's middle.
    const Rect strip(badgeRect->xMax() + 2.0f, panel->y + 2.0f, 4.0f, panel->height - 4.0f);
    EXPECT_GT(ShareNear(shot, strip, Hex("#E53935")), 0.9f) << "the panel on the canvas itself";
    const Rect middle(badgeRect->x + badgeRect->width * 0.25f, badgeRect->y + badgeRect->height * 0.25f,
                      badgeRect->width * 0.5f, badgeRect->height * 0.5f);
    EXPECT_GT(ShareNear(shot, middle, Hex("#FFB300")), 0.9f) << "the badge inside it";
    const std::optional<Rect> nameRect = geometry.ScreenRect(*name->transform());
    ASSERT_TRUE(nameRect.has_value());
    EXPECT_GT(ShareNear(shot, *nameRect, Color::white()), 0.02f) << "the text over the panel";

    // Four times as far the label is a quarter the size, its text with it: still one line inside it.
    label->transform()->SetPosition({0.0f, 0.0f, 40.0f});
    const DecodedImage far = Capture("test-world-label-far.png");
    const std::optional<Rect> small = geometry.ScreenRect(*label->transform());
    ASSERT_TRUE(small.has_value());
    EXPECT_NEAR(small->width, panel->width / 4.0f, 1.0f);
    const Rect above(small->x, small->y - 40.0f, small->width, 38.0f);
    const Rect below(small->x, small->yMax() + 2.0f, small->width, 38.0f);
    EXPECT_EQ(ShareNear(far, above, Color::white()) + ShareNear(far, below, Color::white()), 0.0f)
        << "no text spills out of the far label";
    EXPECT_GT(ShareNear(far, *geometry.ScreenRect(*name->transform()), Color::white()), 0.02f);
}

} // namespace
