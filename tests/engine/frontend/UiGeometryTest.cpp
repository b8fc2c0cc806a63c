#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/UiGeometry.h"
#include "engine/frontend/UiPointer.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

class UiGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    static GameObject* Node(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 pivot, Vector2 size, Vector2 position) {
        GameObject* object = GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(position);
        return object;
    }

    // A 1920 x 1080 canvas fitted to a 1280 x 720 window (scale 2/3).
    GameObject* Canvas(Vector2 screen = {1280.0f, 720.0f}) {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<engine::Canvas>();
        UiGeometry(screen, CanvasScaling{}).FitRootCanvas(*root->GetComponent<RectTransform>());
        return root;
    }

    static void ExpectRect(const Rect& actual, const Rect& expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.width, expected.width, 0.01f);
        EXPECT_NEAR(actual.height, expected.height, 0.01f);
    }
};

TEST_F(UiGeometryTest, CanvasScaleFollowsWidthAndHeightByTheMatchBlend) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1920.0f, 1080.0f}, 0.5f, 1.0f},
        {{1280.0f, 720.0f}, 0.5f, 2.0f / 3.0f},
        {{2560.0f, 1440.0f}, 0.5f, 4.0f / 3.0f},
        // Twice as wide, half as tall: the blend keeps the reference scale.
        {{3840.0f, 540.0f}, 0.5f, 1.0f},
        {{3840.0f, 540.0f}, 0.0f, 2.0f},
        {{3840.0f, 540.0f}, 1.0f, 0.5f},
        {{0.0f, 720.0f}, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        CanvasScaling scaling;
        scaling.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaling.ScaleFor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(UiGeometryTest, AnchorsPivotsAndNestingPlaceRectanglesOnTheScreen) {
    GameObject* root = Canvas();
    // A bar stretched across the top, 120 reference pixels tall.
    GameObject* bar =
        Node("Bar", root, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 120.0f}, {0.0f, 0.0f});
    // A button in the bar's right end, pivot at its right edge, 48 in from it.
    GameObject* button =
        Node("Button", bar, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {300.0f, 96.0f}, {-48.0f, 0.0f});
    // The bottom-left corner, pivot there.
    GameObject* corner =
        Node("Corner", root, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {150.0f, 150.0f}, {48.0f, 48.0f});
    const UiGeometry geometry({1280.0f, 720.0f}, CanvasScaling{});
    const float s = 2.0f / 3.0f;
    ExpectRect(*geometry.ScreenRect(*bar->transform()), {0.0f, 0.0f, 1280.0f, 120.0f * s});
    ExpectRect(*geometry.ScreenRect(*button->transform()),
               {1280.0f - (48.0f + 300.0f) * s, (60.0f - 48.0f) * s, 300.0f * s, 96.0f * s});
    ExpectRect(*geometry.ScreenRect(*corner->transform()),
               {48.0f * s, 720.0f - 198.0f * s, 150.0f * s, 150.0f * s});
    // A scaled parent scales what is inside it about its pivot.
    bar->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    const Rect shrunk = *geometry.ScreenRect(*button->transform());
    EXPECT_NEAR(shrunk.width, 150.0f * s, 0.01f);
    EXPECT_FALSE(geometry.ScreenRect(*GameObject::Create("No Rect")->transform()).has_value());
}

TEST_F(UiGeometryTest, ScrollViewportsClipWhatIsInsideThem) {
    GameObject* root = Canvas();
    GameObject* list =
        Node("List", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600.0f, 300.0f}, {0.0f, 0.0f});
    GameObject* content =
        Node("Content", list, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {1800.0f, 300.0f}, {0.0f, 0.0f});
    GameObject* card =
        Node("Card", content, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {280.0f, 300.0f}, {500.0f, 0.0f});
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->content = content->GetComponent<RectTransform>();
    const UiGeometry geometry({1280.0f, 720.0f}, CanvasScaling{});
    const Rect view = *geometry.ScreenRect(*list->transform());
    ExpectRect(geometry.ClipRect(*card->transform()), view);
    ExpectRect(geometry.ClipRect(*list->transform()), view);
    // Outside any list nothing is cut but the screen.
    ExpectRect(geometry.ClipRect(*root->transform()), {0.0f, 0.0f, 1280.0f, 720.0f});
    ExpectRect(Intersect({0, 0, 10, 10}, {20, 20, 5, 5}), {20, 20, 0, 0});
}

TEST_F(UiGeometryTest, PointerClicksTheTopmostPressableControlUnderIt) {
    GameObject* root = Canvas();
    auto makeButton = [&](const char* name, Vector2 position, int& clicks) {
        GameObject* object =
            Node(name, root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400.0f, 120.0f}, position);
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        button->onClick.Subscribe(this, [&clicks] { ++clicks; });
        return button;
    };
    int lowerClicks = 0;
    int upperClicks = 0;
    makeButton("Lower", {0.0f, 0.0f}, lowerClicks);
    Button* upper = makeButton("Upper", {100.0f, 0.0f}, upperClicks);
    const UiGeometry geometry({1280.0f, 720.0f}, CanvasScaling{});
    const Vector2 overlap{640.0f, 360.0f};
    const Vector2 lowerOnly =
        geometry.ScreenRect(*root->transform()->GetChild(0))->position() + Vector2{5.0f, 5.0f};

    UiPointer pointer;
    pointer.Press(overlap, geometry);
    pointer.Release(overlap, geometry);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);

    // Released somewhere else: no click; a drag that leaves the button does not count.
    pointer.Press(lowerOnly, geometry);
    pointer.Release({5.0f, 5.0f}, geometry);
    EXPECT_EQ(lowerClicks, 0);

    // A locked button lets nothing through to the one under it, and is not clicked itself.
    upper->SetInteractable(false);
    pointer.Press(overlap, geometry);
    pointer.Release(overlap, geometry);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);

    // A graphic that does not catch the pointer is looked through.
    upper->gameObject()->GetComponent<Image>()->raycastTarget = false;
    pointer.Press(overlap, geometry);
    pointer.Release(overlap, geometry);
    EXPECT_EQ(lowerClicks, 1);
}

} // namespace

namespace {

TEST_F(UiGeometryTest, ElementsKeepTheirAnchoredPlacesWhenTheCanvasIsFittedToTheWindow) {
    // Screens are built on a canvas of the window's pixel size; the window then gives it the
    // reference size, and a corner button must stay in its corner.
    GameObject* root =
        Node("Canvas", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1280.0f, 720.0f}, {});
    root->AddComponent<engine::Canvas>();
    GameObject* button =
        Node("Pause", root, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {100.0f, 50.0f}, {-10.0f, -10.0f});
    const UiGeometry geometry({1280.0f, 720.0f}, CanvasScaling{});
    geometry.FitRootCanvas(*root->GetComponent<RectTransform>());
    EXPECT_EQ(button->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{-10.0f, -10.0f}));
    const auto seen = geometry.ScreenRect(*button->GetComponent<RectTransform>());
    ASSERT_TRUE(seen.has_value());
    ExpectRect(*seen,
               Rect(1810.0f * 2.0f / 3.0f, 10.0f * 2.0f / 3.0f, 100.0f * 2.0f / 3.0f, 50.0f * 2.0f / 3.0f));
}

TEST_F(UiGeometryTest, AWorldSpaceCanvasHangsWhereTheCameraSeesItsObject) {
    GameObject* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 90.0f;
    GameObject* label =
        Node("Label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, 100.0f}, {});
    label->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
    label->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    label->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    GameObject* score = Node("Score", label, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {});

    const Vector2 screen{1280.0f, 720.0f};
    UiGeometry geometry(screen, CanvasScaling{});
    geometry.FitRootCanvas(*label->GetComponent<RectTransform>());
    EXPECT_EQ(label->GetComponent<RectTransform>()->sizeDelta, (Vector2{200.0f, 100.0f}));
    // Without a camera a world-space canvas is nowhere.
    EXPECT_FALSE(geometry.ScreenRect(*score->GetComponent<RectTransform>()).has_value());

    geometry.SetCamera(UiGeometry::ScreenCamera());
    // 10 m away with a 90 degree view, a metre covers 36 of the 720 pixels; a canvas unit 0.36.
    const auto seen = geometry.ScreenRect(*score->GetComponent<RectTransform>());
    ASSERT_TRUE(seen.has_value());
    ExpectRect(*seen, Rect(604.0f, 342.0f, 72.0f, 36.0f));
    // A panel on the canvas itself covers the same place: its scale counts once.
    const auto panel = geometry.ScreenRect(*label->GetComponent<RectTransform>());
    ASSERT_TRUE(panel.has_value());
    ExpectRect(*panel, *seen);
    // Its texts are sized at the same 0.36 pixels per unit, the screen's canvases at the window's.
    EXPECT_NEAR(geometry.DrawScale(*score->GetComponent<RectTransform>()), 0.36f, 1e-4f);
    GameObject* screenCanvas = Canvas();
    EXPECT_NEAR(geometry.DrawScale(*screenCanvas->GetComponent<RectTransform>()), 2.0f / 3.0f, 1e-4f);

    label->transform()->SetPosition({0.0f, 0.0f, -5.0f});
    EXPECT_FALSE(geometry.ScreenRect(*score->GetComponent<RectTransform>()).has_value());
}

} // namespace
