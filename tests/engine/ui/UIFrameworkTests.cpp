// Views, popups, the navigation graph and pointer routing of the UI framework, driven headless
// with fixed frames: controls are pressed by path and by mouse and touch at their rectangles.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/ui/UI.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Starts each test on a reset engine with one 1280 x 720 canvas centred at (640, 360), which puts
// its bottom-left corner at the screen's origin. An element at anchored position (x, y) on that
// canvas therefore has its centre at (640 + x, 360 + y), the rule behind the pointer coordinates
// below. Show and hide messages of views are written to viewMessages in the order they arrive.
class UIFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineModules::Install();
        Engine::Reset();
        canvasObject = GameObject::Create("Canvas");
        auto* rect = canvasObject->AddComponent<RectTransform>();
        rect->sizeDelta = {1280.0f, 720.0f};
        rect->SetAnchoredPosition({640.0f, 360.0f});
        canvasObject->AddComponent<Canvas>();
        UIMessages::onViewMessage.Subscribe(this, [this](const UIViewMessage& message) {
            viewMessages.push_back((message.kind == UIViewMessage::Kind::Show ? "show " : "hide ") +
                                   message.view->viewName);
        });
    }
    // Listeners and popup templates live in static state and capture this fixture or locals of a
    // test by reference, so they have to be dropped before those are gone.
    void TearDown() override {
        UIMessages::ClearAllListeners();
        UIPopup::ClearTemplates();
        Engine::Reset();
    }

    // position is relative to the parent and names the centre of the element, so a child at (0, 0)
    // sits in the middle of its parent. The name also becomes a step in the path that
    // UIDriver::Click follows.
    GameObject* Element(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
        GameObject* object = GameObject::Create(name, parent->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(position);
        return object;
    }

    // A view covers the whole canvas. Its object is inactive once the component is on, and stays
    // so until the view is shown, by hand or through the graph.
    UIView* View(const std::string& name, const std::string& category) {
        GameObject* object = Element(name, canvasObject, {0.0f, 0.0f}, {1280.0f, 720.0f});
        auto* view = object->AddComponent<UIView>();
        view->viewName = name;
        view->viewCategory = category;
        return view;
    }

    // One name serves twice: as the object's name in click paths and as the buttonName that graph
    // transitions compare, together with the category.
    NamedButton* NavButton(GameObject* parent, const std::string& name, const std::string& category,
                           Vector2 position = {}) {
        GameObject* object = Element(name, parent, position, {200.0f, 80.0f});
        object->AddComponent<Image>();
        object->AddComponent<Button>();
        auto* named = object->AddComponent<NamedButton>();
        named->buttonName = name;
        named->buttonCategory = category;
        return named;
    }

    // The mouse the routing reads: the first one the input system has.
    static Mouse& TheMouse() {
        return Mouse::current() != nullptr ? *Mouse::current() : InputSystem::AddDevice<Mouse>();
    }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Step(Frame);
        }
    }

    GameObject* canvasObject = nullptr;
    std::vector<std::string> viewMessages;
};

// A graph that fails to parse marks the test as failed with the parser's message and yields an
// empty graph, so the caller can go on without touching an empty optional.
NavigationGraph ParseGraph(const std::string& text) {
    std::string error;
    auto graph = NavigationGraph::Parse(nlohmann::json::parse(text), "test.json", &error);
    EXPECT_TRUE(graph.has_value()) << error;
    return graph.value_or(NavigationGraph{});
}

// Main leads to Settings and Map by button and to Shop by game event. "#back" names no node but
// returns to the one before, and the portal ToShop is no place to be: its button leads to Shop
// from wherever the graph stands. Map has kind scene, so reaching it asks for Map_3D to be loaded.
const char* MenuGraph = R"({
  "scene": "Menu", "start": "Main",
  "nodes": [
    { "name": "Main", "kind": "view", "views": [ { "name": "MainView", "category": "Menu" } ],
      "transitions": [ { "button": { "name": "Settings", "category": "Menu" }, "to": "Settings" },
                       { "gameEvent": "OpenShop", "to": "Shop" },
                       { "button": { "name": "Map", "category": "Menu" }, "to": "Map" } ] },
    { "name": "Settings", "kind": "view", "views": [ { "name": "SettingsView", "category": "Menu" } ],
      "transitions": [ { "button": { "name": "Close", "category": "Settings" }, "to": "#back" } ] },
    { "name": "Shop", "kind": "view", "views": [ { "name": "ShopView", "category": "Menu" } ] },
    { "name": "ToShop", "kind": "portal", "button": { "name": "ShopTab", "category": "Top" }, "to": "Shop" },
    { "name": "Map", "kind": "scene", "scene": "Map_3D" }
  ] })";

TEST_F(UIFrameworkTest, ViewsSendOneMessagePerChangeAndCoveringOnlyHidesTheDrawing) {
    UIView* view = View("MainView", "Menu");
    EXPECT_FALSE(view->gameObject()->activeSelf());
    view->Show();
    // Showing a visible view again sends no second message.
    view->Show();
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(UIView::FindVisible("MainView", "Menu"), view);
    EXPECT_EQ(UIView::FindVisible("MainView", "Other"), nullptr);

    // Being shown and being drawn are two states: the animation calls switch the object off and on
    // while the view still counts as visible, and no message goes out, as the list at the end
    // proves.
    view->PlayHideAnimation();
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FALSE(view->gameObject()->activeSelf());
    view->PlayShowAnimation();
    EXPECT_TRUE(view->IsDrawnVisible());

    view->Hide();
    view->Hide();
    EXPECT_EQ(viewMessages, (std::vector<std::string>{"show MainView", "hide MainView"}));
}

TEST_F(UIFrameworkTest, GraphFilesThatBreakTheRulesAreRefusedNamingTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each row breaks one rule: an unknown target, a duplicate name, an unknown kind, a scene node
    // without a scene, a transition without a trigger, an unknown start, and nodes that is no
    // array. The paths count from 0, so the duplicate is reported at the second node,
    // /nodes/1/name.
    const std::vector<Case> cases = {
        {R"({"nodes": [ {"name": "A", "kind": "view", "transitions": [ {"gameEvent": "E", "to": "B"} ]} ]})",
         "/nodes/0/transitions/0/to"},
        {R"({"nodes": [ {"name": "A", "kind": "view"}, {"name": "A", "kind": "view"} ]})", "/nodes/1/name"},
        {R"({"nodes": [ {"name": "A", "kind": "door"} ]})", "/nodes/0/kind"},
        {R"({"nodes": [ {"name": "A", "kind": "scene"} ]})", "/nodes/0/scene"},
        {R"({"nodes": [ {"name": "A", "kind": "view", "transitions": [ {"to": "A"} ]} ]})",
         "/nodes/0/transitions/0"},
        {R"({"start": "Z", "nodes": []})", "/start"},
        {R"({"nodes": 3})", "/nodes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(NavigationGraph::Parse(nlohmann::json::parse(c.text), "menu.json", &error)) << c.text;
        EXPECT_NE(error.find(std::string("menu.json: ") + c.field), std::string::npos) << error;
    }
}

TEST_F(UIFrameworkTest, GraphMovesBetweenViewsOnButtonsGameEventsPortalsAndBack) {
    UIView* main = View("MainView", "Menu");
    UIView* settings = View("SettingsView", "Menu");
    UIView* shop = View("ShopView", "Menu");
    NavButton(main->gameObject(), "Settings", "Menu");
    NavButton(settings->gameObject(), "Close", "Settings");
    auto* controller = GameObject::Create("Graph")->AddComponent<NavigationGraphController>();
    controller->graph = ParseGraph(MenuGraph);
    std::vector<std::string> loads;
    controller->sceneLoadRequested.Subscribe(this, [&](const std::string& scene) { loads.push_back(scene); });
    // The first frame enters the start node, so the graph has to be set before it.
    Steps(1);
    ASSERT_NE(controller->activeNode(), nullptr);
    EXPECT_EQ(controller->activeNode()->name, "Main");
    EXPECT_TRUE(main->IsVisible());

    // The click moves the graph at once; no frame is needed between it and the checks.
    EXPECT_EQ(UIDriver::Click("Canvas/MainView/Settings"), UIDriver::Result::Pressed);
    EXPECT_TRUE(settings->IsVisible());
    EXPECT_FALSE(main->IsVisible());
    Steps(20);
    EXPECT_EQ(UIDriver::Click("Canvas/SettingsView/Close"), UIDriver::Result::Pressed);
    EXPECT_TRUE(main->IsVisible());
    EXPECT_FALSE(settings->IsVisible());

    UIMessages::SendGameEvent("OpenShop");
    EXPECT_TRUE(shop->IsVisible());
    // A button named Back goes to the previous node whatever its category; no transition in the
    // graph mentions it.
    UIMessages::Send(ButtonMessage{"Back", "Anything"});
    EXPECT_EQ(controller->activeNode()->name, "Main");
    // A portal answers from any node; a game event of another node does nothing here.
    UIMessages::Send(ButtonMessage{"ShopTab", "Top"});
    EXPECT_EQ(controller->activeNode()->name, "Shop");
    // The Map transition belongs to Main while the graph stands at Shop, so nothing is requested
    // until GoBack() has returned to Main.
    UIMessages::Send(ButtonMessage{"Map", "Menu"});
    EXPECT_TRUE(loads.empty());
    controller->GoBack();
    UIMessages::Send(ButtonMessage{"Map", "Menu"});
    EXPECT_EQ(loads, std::vector<std::string>{"Map_3D"});
    // A scene node is not entered: the request goes out and Main stays the active node.
    EXPECT_EQ(controller->activeNode()->name, "Main");
}

TEST_F(UIFrameworkTest, PopupsFinishShowingAndHidingOnALaterFrameAndKeepTheQueueMark) {
    int built = 0;
    UIPopup::RegisterTemplate("Info", [&](GameObject& root) {
        ++built;
        root.AddComponent<RectTransform>();
    });
    EXPECT_EQ(UIPopup::Create("Missing"), nullptr);
    UIPopup* popup = UIPopup::Create("Info");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(built, 1);
    std::vector<std::string> events;
    popup->showFinished.Subscribe(this, [&](UIPopup&) { events.push_back("shown"); });
    popup->hideStarted.Subscribe(this, [&](UIPopup&) { events.push_back("hiding"); });
    popup->hideFinished.Subscribe(this, [&](UIPopup&) { events.push_back("hidden"); });
    // Keeps the object after the hide, so its state can still be read below.
    popup->destroyAfterHide = false;

    // The popup counts as visible right away, but showFinished waits for the next frame.
    popup->Show();
    EXPECT_TRUE(UIPopup::AnyVisible());
    EXPECT_TRUE(events.empty());
    Steps(1);
    popup->Hide(true);
    EXPECT_TRUE(popup->hiddenByQueue());
    // A later hide keeps the mark only when it is also by the queue.
    popup->Hide(false);
    EXPECT_FALSE(popup->hiddenByQueue());
    // The second Hide() changed the mark only: "hiding" is listed once although Hide() ran twice.
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hiding"}));
    Steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hiding", "hidden"}));
    EXPECT_FALSE(UIPopup::AnyVisible());
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // A weak reference turns null when the popup is destroyed, where a plain pointer would dangle.
    const WeakRef<UIPopup> kept(popup);
    popup->destroyAfterHide = true;
    popup->Show();
    EXPECT_FALSE(popup->hiddenByQueue());
    Steps(1);
    popup->Hide();
    Steps(2);
    EXPECT_EQ(kept.get(), nullptr);
}

TEST_F(UIFrameworkTest, MouseAndTouchClickControlsAtTheirRectanglesTopmostFirst) {
    int lowerClicks = 0;
    int upperClicks = 0;
    GameObject* lower = Element("Lower", canvasObject, {0.0f, 0.0f}, {200.0f, 100.0f});
    lower->AddComponent<Image>();
    lower->AddComponent<Button>()->onClick.Subscribe(this, [&] { ++lowerClicks; });
    // A second canvas drawn above covers the right half of the lower button.
    GameObject* top = GameObject::Create("Top");
    auto* topRect = top->AddComponent<RectTransform>();
    topRect->sizeDelta = {1280.0f, 720.0f};
    top->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* upper = Element("Upper", top, {100.0f, 0.0f}, {100.0f, 100.0f});
    upper->AddComponent<Image>();
    upper->AddComponent<Button>()->onClick.Subscribe(this, [&] { ++upperClicks; });

    // The canvas is 1280 x 720 from the bottom-left corner; the lower button spans x 540..740.
    EXPECT_EQ(UIEventSystem::ScreenRect(*lower->GetComponent<RectTransform>()),
              Rect(540.0f, 310.0f, 200.0f, 100.0f));
    Mouse& mouse = TheMouse();
    // Press and release get a frame each, so the routing sees the button go down and then up.
    const auto clickAt = [&](Vector2 point) {
        mouse.MoveTo(point);
        mouse.Press(MouseButton::Left);
        Steps(1);
        mouse.Release(MouseButton::Left);
        Steps(1);
    };
    // x 560 hits just the lower button, 700 lies on both and goes to the canvas with sortingOrder
    // 5, and 900 hits neither, so each counter ends at 1.
    clickAt({560.0f, 360.0f});
    clickAt({700.0f, 360.0f});
    clickAt({900.0f, 360.0f});
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI());
    mouse.MoveTo({560.0f, 360.0f});
    Steps(1);
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI());

    // A press dragged away does not click; a hidden control cannot be hit.
    mouse.Press(MouseButton::Left);
    Steps(1);
    // The lower button spans y 310..410, so y 300 is 10 below its edge and the release lands off
    // it.
    mouse.MoveTo({600.0f, 300.0f});
    Steps(1);
    mouse.Release(MouseButton::Left);
    Steps(1);
    EXPECT_EQ(lowerClicks, 1);
    lower->SetActive(false);
    clickAt({560.0f, 360.0f});
    EXPECT_EQ(lowerClicks, 1);

    Touchscreen& screen =
        Touchscreen::current() != nullptr ? *Touchscreen::current() : InputSystem::AddDevice<Touchscreen>();
    screen.BeginTouch(1, {700.0f, 360.0f});
    Steps(1);
    screen.EndTouch(1, {700.0f, 360.0f});
    Steps(1);
    EXPECT_EQ(upperClicks, 2);
}

// Counts the presses and releases the pointer routing hands it.
class PressCounter : public MonoBehaviour, public IPointerPressHandler {
public:
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
    int downs = 0;
    int ups = 0;
};

// A pedal held down stays down while the pointer wanders off it and is let go where the pointer
// is lifted; a press beside it never reaches it; a touch lifted or lost lets it go.
TEST_F(UIFrameworkTest, APressHandlerHearsThePressAndTheReleaseWhereverThePointerIsLifted) {
    GameObject* pedal = Element("Gas", canvasObject, {0.0f, 0.0f}, {200.0f, 100.0f});
    auto* counter = pedal->AddComponent<PressCounter>();
    // The pedal itself has no Image; the press lands on this child and must find the handler on
    // its parent.
    GameObject* face = Element("Face", pedal, {0.0f, 0.0f}, {200.0f, 100.0f});
    face->AddComponent<Image>();

    Mouse& mouse = TheMouse();
    mouse.MoveTo({900.0f, 360.0f});
    mouse.Press(MouseButton::Left);
    Steps(1);
    mouse.Release(MouseButton::Left);
    Steps(1);
    EXPECT_EQ(counter->downs, 0) << "pressed beside it";

    mouse.MoveTo({600.0f, 360.0f});
    mouse.Press(MouseButton::Left);
    Steps(1);
    EXPECT_EQ(counter->downs, 1);
    // A long way off the pedal, which spans x 540..740 and y 310..410, with the button still down.
    mouse.MoveTo({1000.0f, 100.0f});
    Steps(5);
    EXPECT_EQ(counter->ups, 0) << "held while the pointer wanders off";
    mouse.Release(MouseButton::Left);
    Steps(1);
    EXPECT_EQ(counter->ups, 1);

    Touchscreen& screen =
        Touchscreen::current() != nullptr ? *Touchscreen::current() : InputSystem::AddDevice<Touchscreen>();
    screen.BeginTouch(1, {640.0f, 360.0f});
    // Three held frames must add one press, not three.
    Steps(3);
    EXPECT_EQ(counter->downs, 2);
    screen.EndTouch(1, {640.0f, 360.0f});
    Steps(2);
    EXPECT_EQ(counter->ups, 2);
    EXPECT_EQ(counter->downs, 2);
}

// Each finger holds its own pedal: both are down at once, each lets go with its own finger, a
// cancelled finger lets go too; clicks stay with the primary finger, once per tap.
TEST_F(UIFrameworkTest, EveryFingerPressesAndReleasesItsOwnHandlerWhileClicksStayPrimary) {
    const auto pedalAt = [&](const std::string& name, Vector2 position) {
        GameObject* pedal = Element(name, canvasObject, position, {200.0f, 100.0f});
        pedal->AddComponent<Image>();
        return pedal->AddComponent<PressCounter>();
    };
    PressCounter* gas = pedalAt("Gas", {400.0f, -200.0f});
    PressCounter* left = pedalAt("Left", {-400.0f, -200.0f});
    int clicks = 0;
    GameObject* pause = Element("Pause", canvasObject, {0.0f, 200.0f}, {200.0f, 100.0f});
    pause->AddComponent<Image>();
    pause->AddComponent<Button>()->onClick.Subscribe(this, [&] { ++clicks; });
    // Screen centres of the three elements: 640 + 400 = 1040 and 360 - 200 = 160 for the gas
    // pedal.
    const Vector2 gasPoint{1040.0f, 160.0f};
    const Vector2 leftPoint{240.0f, 160.0f};
    const Vector2 pausePoint{640.0f, 560.0f};

    Touchscreen& screen =
        Touchscreen::current() != nullptr ? *Touchscreen::current() : InputSystem::AddDevice<Touchscreen>();
    screen.BeginTouch(1, gasPoint);
    Steps(2);
    // The second finger lands and slides a little within one update: it still presses where it landed.
    screen.BeginTouch(2, leftPoint);
    screen.MoveTouch(2, leftPoint + Vector2{5.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(gas->downs, 1);
    EXPECT_EQ(left->downs, 1);
    EXPECT_EQ(gas->ups + left->ups, 0) << "both held at once";

    screen.EndTouch(1, gasPoint);
    Steps(2);
    EXPECT_EQ(gas->ups, 1);
    EXPECT_EQ(left->ups, 0) << "lifting the gas finger leaves the steering held";

    // A cancelled touch brings no lift position, but its handler still needs the release, or the
    // pedal would stay held.
    screen.CancelTouch(2);
    Steps(2);
    EXPECT_EQ(left->ups, 1) << "a lost finger lets go";
    EXPECT_EQ(left->downs, 1);

    // The primary finger clicks once; a second finger on a pedal meanwhile holds it.
    screen.BeginTouch(4, pausePoint);
    // Fingers 1 and 2 are gone, so finger 4 is the first one down and the primary; finger 5 then
    // only holds the pedal.
    Steps(1);
    screen.BeginTouch(5, gasPoint);
    Steps(1);
    screen.EndTouch(4, pausePoint);
    Steps(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gas->downs, 2);
    EXPECT_EQ(gas->ups, 1);

    // A finger that is never lifted lets go when the touch screen goes away.
    InputSystem::RemoveDevice(screen.deviceId());
    // Finger 5 was still down, so removing the device has to release its pedal. screen must not be
    // used after this point.
    Steps(1);
    EXPECT_EQ(gas->ups, 2);
}

TEST_F(UIFrameworkTest, DraggingASliderFollowsThePointerAndTheWheelScrolls) {
    GameObject* sliderObject = Element("Volume", canvasObject, {0.0f, 0.0f}, {400.0f, 40.0f});
    sliderObject->AddComponent<Image>();
    auto* slider = sliderObject->AddComponent<Slider>();
    GameObject* list = Element("List", canvasObject, {0.0f, 200.0f}, {300.0f, 200.0f});
    list->AddComponent<Image>();
    auto* scroll = list->AddComponent<ScrollRect>();
    GameObject* content = Element("Content", list, {0.0f, 0.0f}, {300.0f, 1000.0f});
    scroll->content = WeakRef<RectTransform>(content->GetComponent<RectTransform>());
    scroll->horizontal = false;

    Mouse& mouse = TheMouse();
    // The slider is 400 wide around x 640, so it runs from 440 to 840. A press at 540 is a quarter
    // of the way; dragging to 740 gives (740 - 440) / 400 = 0.75.
    mouse.MoveTo({540.0f, 360.0f});
    mouse.Press(MouseButton::Left);
    Steps(1);
    mouse.MoveTo({740.0f, 360.0f});
    Steps(1);
    EXPECT_NEAR(slider->normalizedValue(), 0.75f, 1e-4f);
    // Ends the drag before the pointer leaves for the list, or the slider would go on following
    // it.
    mouse.Release(MouseButton::Left);
    Steps(1);

    mouse.MoveTo({640.0f, 560.0f});
    // The content is 1000 tall in a list of 200, so 800 can be scrolled; a reading of 0.8 is 160
    // short of the end that reads 1.
    mouse.Scroll({0.0f, -2.0f});
    Steps(1);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.8f, 1e-4f);
}

} // namespace
