/*
 * Builds small screens in code and checks how the UI components behave together, from presses,
 * toggles and sliders to layout arithmetic, draw order and cloning. The fixture's tests start from
 * the same canvas, panel and button, add what they need, and act either on a component directly or
 * through UIDriver with an object path. Results are read back as positions, counters or a trace of
 * the events raised, where the order matters as much as the content. The screen's objects live in
 * the engine world, so pointers to them hold only until the next Engine::Reset. Parsing text into
 * runs needs no world and is tested without the fixture.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The pointers are null until BuildScreen fills them, and a test that resets the engine must call
// it again before using them.
class UIModelTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    // Listeners on the shared message channels may hold references to a test's local variables,
    // which are gone by now. They are removed before the reset so that nothing sent while the
    // world is taken down can reach them.
    void TearDown() override {
        UIMessages::ClearAllListeners();
        Engine::Reset();
    }

    // Makes an object with a RectTransform, as a child of parent, or at the top level when parent
    // is null.
    static GameObject* Node(const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
        object->AddComponent<RectTransform>();
        return object;
    }

    // Canvas/Panel/PlayButton, the shape most screens have.
    void BuildScreen() {
        canvasObject = Node("Canvas", nullptr);
        canvas = canvasObject->AddComponent<Canvas>();
        panel = Node("Panel", canvasObject);
        buttonObject = Node("PlayButton", panel);
        button = buttonObject->AddComponent<Button>();
        button->onClick.Subscribe(this, [this] { ++clicks; });
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* buttonObject = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    int canvasChanges = 0;
};

// Each row changes one thing around the button and states whether Press should still be served.
// The locks sit at different levels: the button, its panel, a canvas or a canvas group.
TEST_F(UIModelTest, ButtonAnswersOnlyWhenAPlayerCouldPressIt) {
    struct Case {
        const char* name;
        void (*lock)(UIModelTest&, Button&, GameObject& panel, Canvas& canvas);
        bool pressed;
    };
    const Case cases[] = {
        {"plain", [](UIModelTest&, Button&, GameObject&, Canvas&) {}, true},
        {"not interactable", [](UIModelTest&, Button& b, GameObject&, Canvas&) { b.SetInteractable(false); },
         false},
        {"button disabled", [](UIModelTest&, Button& b, GameObject&, Canvas&) { b.SetEnabled(false); },
         false},
        {"panel inactive", [](UIModelTest&, Button&, GameObject& p, Canvas&) { p.SetActive(false); }, false},
        {"canvas off", [](UIModelTest&, Button&, GameObject&, Canvas& c) { c.SetEnabled(false); }, false},
        {"outer canvas off",
         [](UIModelTest&, Button&, GameObject& p, Canvas& c) {
             // The new canvas on the panel is on and is the nearest one to the button, so the
             // press is refused only if the canvases further up are looked at too.
             p.AddComponent<Canvas>();
             c.SetEnabled(false);
         },
         false},
        {"group locked",
         [](UIModelTest&, Button&, GameObject& p, Canvas&) {
             p.AddComponent<CanvasGroup>()->SetInteractable(false);
         },
         false},
        {"group blocks no raycasts",
         [](UIModelTest&, Button&, GameObject& p, Canvas&) {
             // The group leaves the button interactable, but a pointer could not hit it, so Press
             // must refuse as well.
             p.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         false},
        {"inner group ignores locked parent",
         [](UIModelTest&, Button& b, GameObject& p, Canvas&) {
             p.AddComponent<CanvasGroup>()->SetInteractable(false);
             // The button's own group cuts off the groups above it, so the locked panel no longer
             // counts and the press goes through.
             b.gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The locks add components and switch objects off, so each case needs a new world.
        // BuildScreen then replaces the pointers that the reset made stale.
        Engine::Reset();
        clicks = 0;
        BuildScreen();
        c.lock(*this, *button, *panel, *canvas);
        EXPECT_EQ(button->Press(), c.pressed);
        // Checked beside the return value, since a refused press must not raise onClick either.
        EXPECT_EQ(clicks, c.pressed ? 1 : 0);
    }
}

TEST_F(UIModelTest, DriverPressesByPathAndSaysWhyNot) {
    BuildScreen();
    Node("Title", panel)->AddComponent<Text>()->SetText("<sprite=1>1,200");

    EXPECT_EQ(UIDriver::Click("Canvas/Panel/PlayButton"), UIDriver::Result::Pressed);
    EXPECT_EQ(clicks, 1);
    // The next results are kept apart: no object at the path gives NotFound, an object with
    // nothing to press gives NoControl.
    EXPECT_EQ(UIDriver::Click("Canvas/Panel/Missing"), UIDriver::Result::NotFound);
    EXPECT_EQ(UIDriver::Click("Canvas/Panel/Title"), UIDriver::Result::NoControl);
    // The sprite tag is left out of the text that is read, so only what stands after it remains.
    EXPECT_EQ(UIDriver::ReadText("Canvas/Panel/Title"), "1,200");
    EXPECT_TRUE(UIDriver::IsShown("Canvas/Panel/Title"));

    button->SetInteractable(false);
    EXPECT_EQ(UIDriver::Click("Canvas/Panel/PlayButton"), UIDriver::Result::NotPressable);
    panel->SetActive(false);
    // The same locked button now counts as missing, because its panel is inactive and the path no
    // longer leads to a shown object. NotPressable is for controls that are there but refuse.
    EXPECT_EQ(UIDriver::Click("Canvas/Panel/PlayButton"), UIDriver::Result::NotFound);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIModelTest, ToggleGroupSendsOffBeforeOnAndKeepsOneOn) {
    BuildScreen();
    auto* group = panel->AddComponent<ToggleGroup>();
    std::vector<std::string> trace;
    std::vector<Toggle*> toggles;
    for (const char* name : {"A", "B", "C"}) {
        auto* toggle = Node(name, panel)->AddComponent<Toggle>();
        toggle->SetGroup(group);
        // The name is captured by value, because the loop variable changes, while trace is shared
        // by reference so that the three toggles write into one ordered list.
        toggle->onValueChanged.Subscribe(
            toggle, [&trace, name](bool on) { trace.push_back(std::string(name) + (on ? ":on" : ":off")); });
        toggles.push_back(toggle);
    }
    toggles[0]->SetIsOn(true);
    // Drops the entry from switching A on, so the trace below holds only what the click on B
    // causes.
    trace.clear();

    EXPECT_EQ(UIDriver::Click("Canvas/Panel/B"), UIDriver::Result::Pressed);
    // The toggle that loses its place reports first. Listeners that close one page and open
    // another therefore run in that order.
    EXPECT_EQ(trace, (std::vector<std::string>{"A:off", "B:on"}));

    trace.clear();
    // Pressing a toggle that is on would turn it off and leave the group with none. The group
    // refuses, and since nothing changed no event is sent.
    toggles[1]->Press();
    EXPECT_TRUE(toggles[1]->isOn()) << "the last toggle of a group stays on";
    EXPECT_TRUE(trace.empty());

    // The silent setter still obeys the group: B goes off when C comes on, but neither of them
    // reports it.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});

    // With this set the group may be empty, so C can be turned off and reports it as usual.
    group->allowSwitchOff = true;
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(trace, std::vector<std::string>{"C:off"});
}

TEST_F(UIModelTest, SliderClampsRoundsAndRaisesOnlyOnChange) {
    BuildScreen();
    auto* slider = Node("Volume", panel)->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.Subscribe(slider, [&seen](float v) { seen.push_back(v); });
    slider->SetRange(0.0f, 10.0f);

    // 12 is clamped to 10 and reported as 10. Setting 10 again on the next line changes nothing
    // and stays silent.
    slider->SetValue(12.0f);
    slider->SetValue(10.0f);
    slider->SetWholeNumbers(true);
    // Rounded to 3 before it is stored and reported. The 7 that follows is stored without an
    // event, which is why seen ends with 3 while the normalized value is 7 / 10.
    slider->SetValue(3.4f);
    slider->SetValueWithoutNotify(7.0f);
    EXPECT_EQ(seen, (std::vector<float>{10.0f, 3.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);

    // A quarter of the range 0 to 10 is 2.5. The half goes up to 3, where rounding to the nearest
    // even number would give 2.
    EXPECT_EQ(UIDriver::DragSlider("Canvas/Panel/Volume", 0.25f), UIDriver::Result::Pressed);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f) << "2.5 rounds to a whole number";

    // A range of no width pulls the value from 3 to 5. The normalized value would be 0 / 0, so it
    // is defined as 0.
    slider->SetRange(5.0f, 5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
}

// A run is either text with sprite index -1 or a sprite with empty text. Index 0 is a real sprite,
// so it cannot serve as the mark for text.
TEST(TextRuns, SpriteTagsSplitTheTextAndLookalikesStayText) {
    using Run = Text::Run;
    struct Case {
        std::string source;
        std::vector<Run> runs;
    };
    // Tags next to each other give separate runs with no empty text between them, and an index may
    // have several digits. A tag without a number or without its closing bracket stays in the text
    // unchanged, as do other tags such as <b>.
    const std::vector<Case> cases = {
        {"", {}},
        {"1,200", {{"1,200", -1}}},
        {"<sprite=1>1,200", {{"", 1}, {"1,200", -1}}},
        {"A<sprite=0><sprite=12>B", {{"A", -1}, {"", 0}, {"", 12}, {"B", -1}}},
        {"<sprite=>x", {{"<sprite=>x", -1}}},
        {"<sprite=2", {{"<sprite=2", -1}}},
        {"<b>bold</b>", {{"<b>bold</b>", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Text::ParseRuns(c.source), c.runs);
    }
}

TEST_F(UIModelTest, LayoutsRunOnRequestAndOnlyWhileEnabled) {
    BuildScreen();
    GameObject* list = Node("List", panel);
    list->GetComponent<RectTransform>()->sizeDelta = {200.0f, 100.0f};
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    // The first value is the left padding and the third the top one, as the row positions checked
    // below show.
    layout->padding = {10.0f, 0.0f, 5.0f, 5.0f};
    layout->spacing = 4.0f;
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (const char* name : {"Row0", "Row1", "Hidden", "Row2"}) {
        auto* row = Node(name, list)->GetComponent<RectTransform>();
        row->sizeDelta = {50.0f, 20.0f};
        rows.push_back(row);
    }
    // An inactive row takes neither height nor spacing, so Row2 moves up into the third place.
    rows[2]->gameObject()->SetActive(false);

    // With the layout group off, the rebuild leaves the height at 100 even though the fitter is
    // still enabled.
    layout->SetEnabled(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*list->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->sizeDelta.y, 100.0f);

    layout->SetEnabled(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*list->GetComponent<RectTransform>());
    // 5 + 3 rows of 20 + 2 gaps of 4 + 5
    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->sizeDelta.y, 78.0f);
    // Rows hang from the top edge (y = 39) down, their centres 10 below each top.
    EXPECT_FLOAT_EQ(rows[0]->anchoredPosition().y, 39.0f - 5.0f - 10.0f);
    // The top edge at 39 is half of the fitted height 78, not of the old 100, so the height has to
    // be settled before the rows are placed. One step is 20 + 4 = 24, which puts the three centres
    // at 24, 0 and -24.
    EXPECT_FLOAT_EQ(rows[1]->anchoredPosition().y, 39.0f - 5.0f - 24.0f - 10.0f);
    EXPECT_FLOAT_EQ(rows[3]->anchoredPosition().y, 39.0f - 5.0f - 48.0f - 10.0f);
    // Left edge -100, padding 10, half a row's width.
    EXPECT_FLOAT_EQ(rows[0]->anchoredPosition().x, -100.0f + 10.0f + 25.0f);
}

// Four cells in a grid 300 wide make two rows of two, so cell 2 begins the second row.
TEST_F(UIModelTest, GridPlacesCellsRowByRow) {
    BuildScreen();
    GameObject* grid = Node("Grid", panel);
    grid->GetComponent<RectTransform>()->sizeDelta = {300.0f, 300.0f};
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100.0f, 50.0f};
    layout->cellSpacing = {10.0f, 10.0f};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(Node("Cell" + std::to_string(i), grid)->GetComponent<RectTransform>());
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->GetComponent<RectTransform>());
    // Two columns fit in 300 (100 + 10 + 100 + 10 + 100 would need 320).
    EXPECT_FLOAT_EQ(cells[1]->anchoredPosition().x - cells[0]->anchoredPosition().x, 110.0f);
    // Cell 2 stands under cell 0: same x, and lower by one cell height and one gap, 50 + 10 = 60.
    EXPECT_FLOAT_EQ(cells[2]->anchoredPosition().x, cells[0]->anchoredPosition().x);
    EXPECT_FLOAT_EQ(cells[0]->anchoredPosition().y - cells[2]->anchoredPosition().y, 60.0f);
    EXPECT_FLOAT_EQ(cells[3]->sizeDelta.x, 100.0f);
    // Two rows with one gap between them: 50 + 10 + 50 = 110. The object's own height of 300 plays
    // no part.
    EXPECT_FLOAT_EQ(layout->PreferredSize().y, 110.0f);
}

TEST_F(UIModelTest, NamedControlsSendTheirMessagesInOrder) {
    BuildScreen();
    // Sits beside the plain Button on the same object. A click raises the Button's onClick, and
    // the named control turns it into one button message followed by its game events in the order
    // they were added.
    auto* named = buttonObject->AddComponent<NamedButton>();
    named->buttonName = "Play";
    named->buttonCategory = "MainMenu";
    named->AddGameEvent("StartLoadScene");
    named->AddGameEvent("OpenUPG_2");
    std::vector<std::string> trace;
    UIMessages::onButtonMessage.Subscribe(this, [&trace](const ButtonMessage& m) {
        trace.push_back("button " + m.buttonCategory + "/" + m.buttonName);
    });
    UIMessages::onGameEvent.Subscribe(
        this, [&trace](const GameEventMessage& m) { trace.push_back("event " + m.eventName); });
    UIMessages::onToggleMessage.Subscribe(this, [&trace](const ToggleMessage& m) {
        trace.push_back("toggle " + m.toggleName + (m.isOn ? " on" : " off"));
    });

    // The clock is set by hand and nothing moves it on, so both clicks happen at the same moment
    // and the second falls within the lock.
    Time::unscaledTime = 10.0f;
    UIDriver::Click("Canvas/Panel/PlayButton");
    UIDriver::Click("Canvas/Panel/PlayButton");
    EXPECT_EQ(trace,
              (std::vector<std::string>{"button MainMenu/Play", "event StartLoadScene", "event OpenUPG_2"}))
        << "a second click within the lock is not served";
    EXPECT_EQ(clicks, 2) << "the engine button itself still clicks";

    trace.clear();
    // The clock still stands at 10, so the click is served only because the lock no longer
    // applies. One message and two events make three entries.
    named->allowMultipleClicks = true;
    UIDriver::Click("Canvas/Panel/PlayButton");
    EXPECT_EQ(trace.size(), 3u);

    trace.clear();
    GameObject* sound = Node("Sound", panel);
    sound->AddComponent<Toggle>();
    auto* namedToggle = sound->AddComponent<NamedToggle>();
    namedToggle->toggleName = "Sound";
    // The event belongs to turning on only. The second click turns the toggle off and sends the
    // toggle message without an event.
    namedToggle->AddGameEventOnTurnOn("SoundOn");
    UIDriver::Click("Canvas/Panel/Sound");
    UIDriver::Click("Canvas/Panel/Sound");
    EXPECT_EQ(trace, (std::vector<std::string>{"toggle Sound on", "event SoundOn", "toggle Sound off"}));

    trace.clear();
    // Switching the object off and on disables and enables its components again. A listener added
    // twice on the way would give six entries instead of three.
    buttonObject->SetActive(false);
    buttonObject->SetActive(true);
    named->allowMultipleClicks = true;
    UIDriver::Click("Canvas/Panel/PlayButton");
    EXPECT_EQ(trace.size(), 3u) << "re-enabling does not subscribe twice";
}

TEST_F(UIModelTest, DrawListFollowsCanvasOrderSiblingsAndFades) {
    BuildScreen();
    Node("Back", panel)->AddComponent<Image>()->SetSpriteName("bg");
    GameObject* faded = Node("Faded", panel);
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    faded->AddComponent<Image>();
    GameObject* gone = Node("Gone", panel);
    // A group with alpha 0 drops everything below it from the list, whereas 0.5 keeps the graphic
    // and passes the alpha on.
    gone->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    gone->AddComponent<Text>();
    Node("Hidden", panel)->AddComponent<Image>()->SetEnabled(false);

    GameObject* overlay = Node("Overlay", nullptr);
    // The lower order puts this canvas before the first one, although it was created later.
    overlay->AddComponent<Canvas>()->sortingOrder = -1;
    Node("Tip", overlay)->AddComponent<Text>();

    const auto items = UITree::DrawList();
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.push_back(item.graphic->gameObject()->name);
    }
    // Within a canvas the order is that of the siblings. PlayButton is absent because it has no
    // graphic, Gone because it is fully faded and Hidden because its image is disabled.
    EXPECT_EQ(names, (std::vector<std::string>{"Tip", "Back", "Faded"}));
    EXPECT_FLOAT_EQ(items[2].alpha, 0.5f);

    // Only Tip on the overlay canvas is left.
    canvas->SetEnabled(false);
    EXPECT_EQ(UITree::DrawList().size(), 1u);
}

TEST_F(UIModelTest, ClonesStartUnwiredAndJoinTheirGroup) {
    BuildScreen();
    auto* group = panel->AddComponent<ToggleGroup>();
    auto* first = Node("First", panel)->AddComponent<Toggle>();
    // The group is on the panel, outside the object being cloned, so the copy must end up in this
    // same group and not in one of its own.
    first->SetGroup(group);
    first->SetIsOn(true);
    int toggled = 0;
    // Subscribed after the toggle was switched on, so the count starts with the next change.
    first->onValueChanged.Subscribe(first, [&toggled](bool) { ++toggled; });

    // Cloning a component copies its object and returns the matching component of the copy. The
    // original button has the listener from BuildScreen, so an empty onClick shows that listeners
    // are not carried over.
    Button* copyButton = Object::Instantiate(*button, panel->transform());
    ASSERT_NE(copyButton, nullptr);
    EXPECT_FALSE(copyButton->onClick.HasListeners());

    Toggle* copy = Object::Instantiate(*first, panel->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->onValueChanged.HasListeners());
    EXPECT_EQ(copy->group(), group);
    copy->SetIsOn(true);
    EXPECT_FALSE(first->isOn());
    // The single call is the first toggle going off. The copy has no listeners and adds nothing to
    // the count.
    EXPECT_EQ(toggled, 1);
}

TEST_F(UIModelTest, CanvasReportsEachChangeOfItsDrawing) {
    BuildScreen();
    // The canvas reports once more as the world is torn down, so the count lives in the fixture.
    canvas->hierarchyChanged.Subscribe(this, [this] { ++canvasChanges; });
    canvas->SetEnabled(false);
    // The canvas is already off, so this call is no change: three calls, two reports.
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
    EXPECT_EQ(canvasChanges, 2);

    auto* group = panel->AddComponent<CanvasGroup>();
    int groupChanges = 0;
    group->changed.Subscribe(this, [&groupChanges] { ++groupChanges; });
    // Alpha is limited to at most 1, so 1.5 is stored as 1, and the call is reported once.
    group->SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(groupChanges, 1);
}

TEST_F(UIModelTest, AnchoredPositionIsMeasuredFromTheAnchors) {
    BuildScreen();
    panel->GetComponent<RectTransform>()->sizeDelta = {200.0f, 100.0f};
    auto* badge = Node("Badge", panel)->GetComponent<RectTransform>();
    // Both anchors are on the upper left corner of the panel. Measured from the centre of a 200 by
    // 100 panel that is (-100, 50), and the offset (10, -10) leads to (-90, 40).
    badge->anchorMin = badge->anchorMax = {0.0f, 1.0f};
    badge->SetAnchoredPosition({10.0f, -10.0f});
    EXPECT_FLOAT_EQ(badge->transform()->localPosition().x, -90.0f);
    EXPECT_FLOAT_EQ(badge->transform()->localPosition().y, 40.0f);

    auto* bar = Node("Bar", panel)->GetComponent<RectTransform>();
    bar->anchorMin = {0.0f, 0.0f};
    bar->anchorMax = {1.0f, 0.0f};
    // Where the anchors lie apart, sizeDelta is added to the distance between them: 200 - 20 =
    // 180. Vertically they coincide, so 8 is the plain height.
    bar->sizeDelta = {-20.0f, 8.0f};
    EXPECT_FLOAT_EQ(bar->rect().width, 180.0f) << "stretched across the parent, less 20";
    bar->SetAnchoredPosition({0.0f, 4.0f});
    // The anchors are on the lower edge at -50, and 4 above it is -46.
    EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, -46.0f);
}

TEST_F(UIModelTest, ScrollRectMovesContentWithinTheViewport) {
    BuildScreen();
    GameObject* scroll = Node("Scroll", panel);
    scroll->GetComponent<RectTransform>()->sizeDelta = {100.0f, 100.0f};
    auto* rect = scroll->AddComponent<ScrollRect>();
    auto* content = Node("Content", scroll)->GetComponent<RectTransform>();
    content->sizeDelta = {300.0f, 500.0f};
    // No viewport is set, so the scroll's own 100 by 100 rectangle serves as the window.
    rect->content = WeakRef<RectTransform>(content);
    rect->horizontal = false;
    std::vector<float> seen;
    rect->onValueChanged.Subscribe(this, [&seen](Vector2 p) { seen.push_back(p.y); });

    // Vertical position 1 is the top of the content and 0 the bottom. The content is 500 high in a
    // window of 100, so reaching the bottom moves it up by 500 - 100 = 400. The 0.8 is ignored
    // because horizontal scrolling is off.
    rect->SetNormalizedPosition({0.8f, 0.0f});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400.0f);
    EXPECT_FLOAT_EQ(rect->normalizedPosition().x, 0.0f) << "a fixed axis keeps its value";
    // Clamped to 1, which brings the content back to its top. The listener receives the clamped
    // value, so seen ends with 1 and not 2.
    rect->SetVerticalNormalizedPosition(2.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 1.0f}));
}

} // namespace
