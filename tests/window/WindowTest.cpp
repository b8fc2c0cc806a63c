#include "app/SceneDresser.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/DebugOverlay.h"
#include "engine/frontend/FrontEndLook.h"
#include "engine/frontend/RichText.h"
#include "engine/frontend/UiGeometry.h"
#include "engine/frontend/WindowFrontEnd.h"
#include "engine/modules/EngineModules.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UI.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/kit/KARVO_SkidmarksManager.h"
#include "game/vehicle/templates/RaceCarTemplates.h"
#include "game/vehicle/testground/TestRaceDriver.h"
#include "game/vehicle/testground/TestTrack.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace engine;

// The window as a player sees it, under a real display: in CI a virtual one (xvfb-run) with
// Mesa's software OpenGL. Without a display the tests say so and skip.

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

// A decoded screenshot with pixel questions; rows count from the top, as on the screen.
struct Shot {
    DecodedImage image;

    Color32 At(int x, int y) const {
        const int row = image.height - 1 - y;
        return image.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) +
                            static_cast<std::size_t>(x)];
    }
    // The share of pixels in the area within `tolerance` (per channel, 0-255) of the colour.
    float ShareNear(const Rect& area, Color colour, int tolerance) const {
        const Color32 want = Color32::FromColor(colour);
        int near = 0;
        int all = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
                const Color32 p = At(x, y);
                ++all;
                near += std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
                        std::abs(p.b - want.b) <= tolerance;
            }
        }
        return all > 0 ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
    }
    // The share of pixels in the area that look like sky: light and clearly blue.
    float ShareOfSky(const Rect& area) const {
        int sky = 0;
        int all = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
                const Color32 p = At(x, y);
                ++all;
                sky += p.b > 150 && p.b > p.r + 20;
            }
        }
        return all > 0 ? static_cast<float>(sky) / static_cast<float>(all) : 0.0f;
    }
};

std::optional<Shot> ReadShot(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    std::optional<DecodedImage> decoded = ImageCodec::Decode(bytes);
    if (!decoded) {
        return std::nullopt;
    }
    return Shot{std::move(*decoded)};
}

Color Hex(const char* text) {
    return RichText::ParseColor(text).value_or(Color::white());
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display; run under xvfb-run";
        }
        folder =
            std::filesystem::temp_directory_path() / ("zentavo-window-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        EngineModules::Install();
        Engine::Reset();
        Zentavo::InGameSystem::Events::EventManager::ClearAllListeners();
        Zentavo::CarSystem::EventManager::ClearAllListeners();
        Random::InitState(5);
        WindowSettings settings;
        settings.vsync = false;
        std::string error;
        window = WindowFrontEnd::Open(settings, &error);
        ASSERT_NE(window, nullptr) << error;
    }

    void TearDown() override {
        window.reset();
        app::SceneDresser::Reset();
        Engine::Reset();
        Zentavo::InGameSystem::Events::EventManager::ClearAllListeners();
        Zentavo::CarSystem::EventManager::ClearAllListeners();
        KeepShots();
        std::filesystem::remove_all(folder);
    }

    // With ZENTAVO_WINDOW_TEST_SHOTS naming a folder, the screenshots are kept there to look at.
    void KeepShots() const {
        const char* keep = std::getenv("ZENTAVO_WINDOW_TEST_SHOTS");
        if (keep == nullptr || !std::filesystem::exists(folder)) {
            return;
        }
        std::filesystem::create_directories(keep);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".png") {
                std::filesystem::copy_file(entry.path(),
                                           std::filesystem::path(keep) / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            window->PumpEvents();
            app::SceneDresser::DressNewObjects();
            Engine::Step(FrameSeconds);
            window->Present(FrameSeconds);
        }
    }

    Shot Capture(const std::string& name) {
        const std::filesystem::path path = folder / name;
        window->CaptureNextFrame(path.string());
        Frames(1);
        EXPECT_TRUE(window->captured()) << window->captureError();
        std::optional<Shot> shot = ReadShot(path);
        EXPECT_TRUE(shot.has_value());
        return shot ? *shot : Shot{};
    }

    Vector2 Screen() const {
        int width = 0;
        int height = 0;
        window->window().GetDrawableSize(width, height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    std::filesystem::path folder;
    std::unique_ptr<WindowFrontEnd> window;
};

// A menu screen of the house look: a dark panel, the primary race button with its label, and an
// icon whose picture does not exist yet.
struct MenuScreen {
    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
    GameObject* icon = nullptr;
    int clicks = 0;

    void Build() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* panel = Node("Panel", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        panel->AddComponent<Image>()->color = Hex("#1A1F29");
        button = Node("RaceButton", panel, {1.0f, 0.0f}, {1.0f, 0.0f}, {480.0f, 160.0f}, {-320.0f, 160.0f});
        button->AddComponent<Image>()->color = Hex("#FFB300");
        button->AddComponent<Button>()->onClick.Subscribe(this, [this] { ++clicks; });
        GameObject* label = Node("Label", button, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        auto* text = label->AddComponent<Text>();
        text->SetText("<b>RACE</b>");
        text->fontSize = 96.0f;
        text->alignment = Text::Alignment::Center;
        text->color = Hex("#111111");
        text->raycastTarget = false;
        icon = Node("GarageIcon", panel, {0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 200.0f}, {300.0f, 300.0f});
        auto* picture = icon->AddComponent<Image>();
        picture->SetSpriteName("Garage");
        picture->color = Hex("#3FA9F5");
    }

    static GameObject* Node(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 size, Vector2 position) {
        GameObject* object = GameObject::Create(name, parent->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(position);
        return object;
    }
};

TEST_F(WindowTest, MenuFrameShowsPanelsButtonsTextAndPicturesThatAreNotThereYet) {
    MenuScreen menu;
    menu.Build();
    Frames(2);
    const Shot shot = Capture("test-menu.png");
    ASSERT_GT(shot.image.width, 0);
    const UiGeometry geometry(Screen(), FrontEndLook::Current().canvas);
    const Rect button = *geometry.ScreenRect(*menu.button->transform());
    const Rect icon = *geometry.ScreenRect(*menu.icon->transform());

    // The panel fills the screen around them.
    EXPECT_GT(shot.ShareNear({10.0f, 10.0f, 200.0f, 100.0f}, Hex("#1A1F29"), 3), 0.99f);
    // The button in its colour, with dark letters across its middle.
    EXPECT_GT(shot.ShareNear(button, Hex("#FFB300"), 6), 0.6f);
    const Rect middle{button.x + button.width * 0.2f, button.y + button.height * 0.3f, button.width * 0.6f,
                      button.height * 0.4f};
    EXPECT_GT(shot.ShareNear(middle, Hex("#111111"), 40), 0.1f);
    EXPECT_LT(shot.ShareNear(middle, Hex("#111111"), 40), 0.8f);
    // The missing picture is a rounded tile in its colour (the corner shows the panel) with a letter.
    EXPECT_GT(shot.ShareNear(icon, Hex("#3FA9F5"), 6), 0.5f);
    EXPECT_GT(shot.ShareNear({icon.x, icon.y, 2.0f, 2.0f}, Hex("#1A1F29"), 6), 0.5f);
    EXPECT_GT(shot.ShareNear({icon.x + icon.width * 0.3f, icon.y + icon.height * 0.3f, icon.width * 0.4f,
                              icon.height * 0.4f},
                             Hex("#FFFFFF"), 60),
              0.05f);
    EXPECT_TRUE(window->hasSystemFont()) << "fonts-dejavu-core is not installed";

    // A picture made at run time (a snapshot, say) draws its pixels, tinted by the image's colour.
    auto texture = Texture2D::Create(8, 8, TextureFormat::RGBA32, false, "Snapshot");
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            texture->SetPixel(x, y, y < 4 ? Hex("#4CAF50") : Hex("#E53935"));
        }
    }
    texture->Apply(false);
    GameObject* snapshot = MenuScreen::Node("Snapshot", menu.canvas, {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {240.0f, 240.0f}, {0.0f, 300.0f});
    snapshot->AddComponent<Image>()->SetSprite(Sprite::Create(texture, Rect(0, 0, 8, 8), {0.5f, 0.5f}));
    Frames(1);
    const Shot pictured = Capture("test-menu-picture.png");
    const Rect frame = *geometry.ScreenRect(*snapshot->transform());
    // Rows of the texture count from the bottom: its red half is the upper one on the screen.
    EXPECT_GT(
        pictured.ShareNear({frame.x, frame.y + 4.0f, frame.width, frame.height * 0.4f}, Hex("#E53935"), 10),
        0.9f);
    EXPECT_GT(pictured.ShareNear({frame.x, frame.center().y + 4.0f, frame.width, frame.height * 0.4f},
                                 Hex("#4CAF50"), 10),
              0.9f);

    // A canvas group at half alpha shows the tile half way between its colour and the panel's.
    menu.icon->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const Shot faded = Capture("test-menu-faded.png");
    const Color tile = Hex("#3FA9F5");
    const Color panel = Hex("#1A1F29");
    const Color half((tile.r + panel.r) * 0.5f, (tile.g + panel.g) * 0.5f, (tile.b + panel.b) * 0.5f, 1.0f);
    EXPECT_GT(faded.ShareNear(icon, half, 6), 0.5f);
}

TEST_F(WindowTest, AClickThroughTheWindowPressesTheButtonUnderIt) {
    MenuScreen menu;
    menu.Build();
    Frames(2);
    const UiGeometry geometry(Screen(), FrontEndLook::Current().canvas);
    const Rect button = *geometry.ScreenRect(*menu.button->transform());
    auto click = [&](Vector2 at) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        Frames(1);
    };
    click(button.center());
    EXPECT_EQ(menu.clicks, 1);
    click({button.xMin() - 20.0f, button.center().y});
    EXPECT_EQ(menu.clicks, 1);
    // F3 shows the frame-time overlay over the game and hides it again; the game's keyboard hears it too.
    for (int press = 0; press < 2; ++press) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event key{};
            key.type = type;
            key.key.keysym.scancode = SDL_SCANCODE_F3;
            ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
        }
        Frames(1);
        EXPECT_EQ(window->debugOverlay().visible(), press == 0);
    }
    // A locked button stays unpressed however it is clicked.
    menu.button->GetComponent<Button>()->SetInteractable(false);
    click(button.center());
    EXPECT_EQ(menu.clicks, 1);
}

TEST_F(WindowTest, RaceFrameShowsTheTrackAndTheCarsAgainstTheSky) {
    Zentavo::Vehicle::TestTrack track = Zentavo::Vehicle::TestTrack::Load("TestTrack");
    track.Build();
    auto* race = GameObject::Create("Race")->AddComponent<Zentavo::Vehicle::TestRaceDriver>();
    race->Setup(Zentavo::Common::RaceType::STREET, track, true, Zentavo::Common::CarControlType::MANUEL);
    race->SpawnField(4);
    const Vector3 grid = track.spawnPoints.front().position;
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>();
    cameraObject->transform()->SetPosition(grid + Vector3{0.0f, 5.0f, -14.0f});
    cameraObject->transform()->LookAt(grid + Vector3{0.0f, 0.5f, 4.0f});
    // A wheel that slid sideways across the road just ahead of the camera.
    KARVO_SkidmarksManager* skids = KARVO_SkidmarksManager::FindOrCreate();
    int last = -1;
    for (int i = 0; i <= 10; ++i) {
        last = skids->AddSkidMark(grid + Vector3{-5.0f + static_cast<float>(i), 0.0f, -6.0f}, Vector3::up(),
                                  1.0f, last, 0);
    }
    Frames(30);
    const Shot shot = Capture("test-race.png");
    ASSERT_GT(shot.image.width, 0);
    const FrontEndLook& look = FrontEndLook::Current();
    const float w = static_cast<float>(shot.image.width);
    const float h = static_cast<float>(shot.image.height);

    // The sky above; below the horizon road and grass, nothing of the sky.
    EXPECT_GT(shot.ShareOfSky({0.0f, 0.0f, w, h * 0.1f}), 0.9f);
    const Rect ground{0.0f, h * 0.8f, w, h * 0.2f};
    EXPECT_LT(shot.ShareOfSky(ground), 0.01f);
    EXPECT_GT(shot.ShareNear({w * 0.35f, h * 0.85f, w * 0.3f, h * 0.1f}, look.asphalt, 25), 0.4f);
    EXPECT_GT(shot.ShareNear({0.0f, h * 0.6f, w, h * 0.4f}, look.grass, 40), 0.02f);
    // The cars in the middle, in their paint.
    const Rect middle{w * 0.25f, h * 0.3f, w * 0.5f, h * 0.5f};
    float painted = 0.0f;
    for (const Color& paint : look.carBodies) {
        painted += shot.ShareNear(middle, paint, 60);
    }
    EXPECT_GT(painted, 0.03f);
    // The skid mark, darker than the asphalt, across the lower middle.
    EXPECT_GT(shot.ShareNear({w * 0.3f, h * 0.6f, w * 0.4f, h * 0.4f}, Color(0.07f, 0.07f, 0.08f, 1.0f), 12),
              0.005f);
}

// The executable itself, started as a player starts it, reaches its screens and drives a race.
TEST_F(WindowTest, TheGameWritesScreenshotsOfItsFirstScreenAndOfARace) {
    // The game is built beside the tests: they live in <build>/tests, it in <build>.
    const char* binaryDir = std::getenv("ZENTAVO_TEST_BINARY_DIR");
    const std::filesystem::path build =
        binaryDir != nullptr ? std::filesystem::path(binaryDir)
                             : std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (!std::filesystem::exists(build / "zentavo-racing")) {
        GTEST_SKIP() << "the game is not built in " << build;
    }
    window.reset();
    const std::filesystem::path game = build / "zentavo-racing";
    auto run = [&](const std::string& arguments, const std::string& shotName) {
        const std::filesystem::path data =
            folder / ("data-" + std::filesystem::path(shotName).stem().string());
        const std::string command = "\"" + game.string() + "\" --data-dir \"" + data.string() +
                                    "\" --screenshot \"" + (folder / shotName).string() + "\" " + arguments +
                                    " > \"" + (folder / (shotName + ".log")).string() + "\" 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadShot(folder / shotName);
    };
    // Past the loading screen: the menu's texts and buttons stand out from its background.
    const std::optional<Shot> first = run("--frames 300", "first.png");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->image.width, WindowSettings{}.width);
    EXPECT_EQ(first->image.height, WindowSettings{}.height);
    const Rect whole{0.0f, 0.0f, static_cast<float>(first->image.width),
                     static_cast<float>(first->image.height)};
    const Color32 corner = first->At(0, 0);
    const Color background(corner.r / 255.0f, corner.g / 255.0f, corner.b / 255.0f, 1.0f);
    EXPECT_LT(first->ShareNear(whole, background, 8), 0.99f) << "the first screen is a single colour";

    const std::optional<Shot> race = run("--autoplay --frames 240", "race.png");
    ASSERT_TRUE(race.has_value());
    const float w = static_cast<float>(race->image.width);
    const float h = static_cast<float>(race->image.height);
    // Whichever camera of the race is live (the opening film's or the chase camera), the sky is
    // above and the track below.
    EXPECT_GT(race->ShareOfSky({0.0f, 0.0f, w, h * 0.08f}), 0.3f);
    const FrontEndLook& look = FrontEndLook::Current();
    const Rect lower{0.0f, h * 0.75f, w, h * 0.25f};
    EXPECT_LT(race->ShareOfSky(lower), 0.05f);
    EXPECT_GT(race->ShareNear(lower, look.asphalt, 25) + race->ShareNear(lower, look.grass, 40), 0.3f);
}

} // namespace
