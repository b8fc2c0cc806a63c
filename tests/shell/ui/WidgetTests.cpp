// The small screen widgets: the counting number text, the three-unit countdown, the timer binding,
// the pulsing mark, tabs, the one-shot layout helper, lifting above a canvas, sprites by address
// and the sliding pattern.

#include "ShellUITestSupport.h"

#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/Object.h"
#include "engine/localization/Localization.h"
#include "engine/modules/EngineModules.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedButton.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "game/foundation/common/TimeEnums.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/shell/ui/widgets/CounterTimeTextSetter.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/NotificationUI.h"
#include "game/shell/ui/widgets/PurpleCheckerboardAnimation.h"
#include "game/shell/ui/widgets/SetTopMostListener.h"
#include "game/shell/ui/widgets/SetTopMostWhenCanvasEnabled.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "game/shell/ui/widgets/TabButtons.h"
#include "game/shell/ui/widgets/TextAnimator.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"

#include <memory>
#include <optional>
#include <string>

using namespace Zentavo::UI;
using shelluitest::ShellUITest;
using Zentavo::Common::TimeUnit;
using Zentavo::Common::UnbiasedTimerObject;

namespace {

// Sixty of these steps make one second of engine time.
constexpr float Frame = 1.0f / 60.0f;

class WidgetTest : public ShellUITest {
protected:
    void SetUp() override {
        // The base fixture resets the engine, so the modules and the manual clock are put in place
        // after it.
        ShellUITest::SetUp();
        engine::EngineModules::Install();
        clockOverride.emplace(clock);
    }
    void TearDown() override {
        // Ends the clock override before the world is taken down, the reverse of the order in
        // SetUp.
        clockOverride.reset();
        ShellUITest::TearDown();
    }

    engine::Text* AddText(const std::string& name, engine::GameObject* parent) {
        return Node(name, parent)->AddComponent<engine::Text>();
    }

    // A countdown display with its six texts under the canvas.
    CounterTimeTextSetter* MakeCountdown() {
        engine::GameObject* root = Node("Countdown", canvas);
        auto* setter = root->AddComponent<CounterTimeTextSetter>();
        // All six texts have to be set, because Shown reads each of them without a null check.
        TimerUIElements& texts = setter->timerTextElements;
        texts.firstTimeText = AddText("N1", root);
        texts.firstTimeUnitText = AddText("U1", root);
        texts.secondTimeText = AddText("N2", root);
        texts.secondTimeUnitText = AddText("U2", root);
        texts.thirdTimeText = AddText("N3", root);
        texts.thirdTimeUnitText = AddText("U3", root);
        return setter;
    }

    // Joins number and unit of the three fields with colons, so two days, three hours and four
    // minutes read "02d:03h:04m".
    static std::string Shown(const CounterTimeTextSetter& setter) {
        const TimerUIElements& t = setter.timerTextElements;
        return t.firstTimeText.get()->text() + t.firstTimeUnitText.get()->text() + ":" +
               t.secondTimeText.get()->text() + t.secondTimeUnitText.get()->text() + ":" +
               t.thirdTimeText.get()->text() + t.thirdTimeUnitText.get()->text();
    }

    // The end is counted from the manual clock, so the time left is exactly span and shrinks only
    // as a test advances that clock.
    std::shared_ptr<UnbiasedTimerObject> TimerEndingIn(engine::TimeSpan span) {
        return UnbiasedTimerObject::CreateTimerObject("Timer", clock.NowUtc() + span);
    }

    engine::ManualClock clock;
    // Declared after clock, so it is destroyed before the clock it was built with, even if
    // TearDown did not reset it.
    std::optional<engine::ClockOverride> clockOverride;
};

TEST_F(WidgetTest, TextAnimatorShowsTheFirstValueAtOnceAndCountsToLaterOnes) {
    engine::Text* text = AddText("Score", canvas);
    auto* animator = text->gameObject()->AddComponent<TextAnimator>();

    animator->Play(1234567);
    EXPECT_EQ(text->text(), "1,234,567");
    EXPECT_FALSE(animator->IsCounting());

    animator->Play(1234567);
    EXPECT_FALSE(animator->IsCounting()) << "the same value again animates nothing";

    animator->Play(1235567);
    EXPECT_TRUE(animator->IsCounting());
    // Ten frames are about 0.17 seconds, which falls inside the count. The checks only ask that
    // neither end value is shown, so they do not depend on the exact curve.
    for (int i = 0; i < 10; ++i) {
        engine::Engine::Step(Frame);
    }
    const std::string halfway = text->text();
    EXPECT_NE(halfway, "1,234,567");
    EXPECT_NE(halfway, "1,235,567");

    // A new value completes the running count at once before counting on.
    animator->Play(2000000);
    // One second is enough for the count to finish. The text's scale is then expected to be
    // exactly 1 again, so nothing of the animation may remain.
    for (int i = 0; i < 60; ++i) {
        engine::Engine::Step(Frame);
    }
    EXPECT_EQ(text->text(), "2,000,000");
    const engine::Vector3 scale = text->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
}

TEST_F(WidgetTest, CountdownPicksItsUnitsByTheTimeLeft) {
    struct Case {
        engine::TimeSpan left;
        std::string shown;
        TimeUnit biggest;
        // Seconds left below the biggest unit. 2 days 03:04:05 leaves 3 * 3600 + 4 * 60 + 5 =
        // 11045, 5 hours 30 minutes leaves 1800, and 42 minutes 7.25 seconds leaves 7.25. In that
        // last case the third field shows hundredths, so 250 milliseconds read as 25.
        double fraction;
    };
    const Case cases[] = {
        {engine::TimeSpan(2, 3, 4, 5), "02d:03h:04m", TimeUnit::Days, (3 * 3600 + 4 * 60 + 5)},
        {engine::TimeSpan(0, 5, 30, 0), "05h:30m:00s", TimeUnit::Hours, 1800.0},
        {engine::TimeSpan(0, 0, 42, 7, 250), "42m:07s:25ms", TimeUnit::Minutes, 7.25},
        // Past 100 days the day field shows "00"; the check still waits for the day to turn.
        {engine::TimeSpan(120, 12, 0, 0), "00d:12h:00m", TimeUnit::Days, 12 * 3600.0},
        // Past a month the wait stays what is left of the day, never below zero.
        {engine::TimeSpan(35, 6, 0, 0), "35d:06h:00m", TimeUnit::Days, 6 * 3600.0},
    };
    // The expected strings include the unit letters, so the localization content is loaded first,
    // and the test stops here if that fails.
    ASSERT_TRUE(engine::Localization::LoadContent());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CounterTimeTextSetter* setter = MakeCountdown();
        setter->OnEnableInit();
        setter->Init(TimerEndingIn(c.left));
        EXPECT_EQ(Shown(*setter), c.shown);
        EXPECT_EQ(setter->BiggestUnit(), static_cast<int>(c.biggest));
        EXPECT_NEAR(setter->Fraction(), c.fraction, 1e-3);
        // Removed at once and not at the end of a frame, since no frame is stepped here and the
        // next case builds a countdown with the same names.
        engine::Object::DestroyImmediate(setter->gameObject());
    }
}

TEST_F(WidgetTest, CountdownSwitchesUnitsWhenTheBiggestChanges) {
    CounterTimeTextSetter* setter = MakeCountdown();
    setter->OnEnableInit();
    setter->Init(TimerEndingIn(engine::TimeSpan(1, 0, 0, 10)));
    EXPECT_EQ(setter->BiggestUnit(), static_cast<int>(TimeUnit::Days));

    // Eleven seconds on: less than a day is left, so hours, minutes and seconds show.
    for (int i = 0; i < 11; ++i) {
        // The clock decides how much time is left and UpdateInit makes the widget look at it, so
        // both move together. From 1 day and 10 seconds, eleven rounds leave 23:59:59, hence "23"
        // in the first field.
        clock.Advance(engine::TimeSpan(0, 0, 0, 1));
        setter->UpdateInit(1.0f);
    }
    EXPECT_EQ(setter->BiggestUnit(), static_cast<int>(TimeUnit::Hours));
    EXPECT_EQ(setter->timerTextElements.firstTimeText.get()->text(), "23");

    // Under an hour the hundredths change every frame.
    setter->Init(TimerEndingIn(engine::TimeSpan(0, 0, 10, 0, 500)));
    const std::string before = setter->timerTextElements.thirdTimeText.get()->text();
    // 120 milliseconds take the time left from 10:00.50 to 10:00.38, so the hundredths must change
    // while the minutes stay at 10.
    clock.Advance(engine::TimeSpan(0, 0, 0, 0, 120));
    setter->UpdateInit(0.12f);
    EXPECT_NE(setter->timerTextElements.thirdTimeText.get()->text(), before);
}

TEST_F(WidgetTest, TimerWidgetHidesWhenTheTimerIsSeenOrOver) {
    engine::GameObject* root = Node("TimerWidget", canvas);
    auto* widget = root->AddComponent<UnbiasedTimerNewUI>();
    CounterTimeTextSetter* setter = MakeCountdown();
    widget->counterTimeTextSetter = setter;
    engine::GameObject* badge = Node("Badge", canvas);
    widget->gameObjectsActiveWhenTimerIsActive.emplace_back(badge);
    widget->OnEnableInit();

    auto timer = TimerEndingIn(engine::TimeSpan(0, 2, 0, 0));
    timer->SetStatus(Zentavo::Common::UnbiasedTimerStatus::IN_PROG);
    widget->SetUnbiasedTimerObject(timer);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(setter->gameObject()->activeSelf());

    // Only the timer is touched here, so the widget has to react to the status change by itself.
    // It lets go of the timer, hides the badge and the countdown, and leaves the countdown without
    // a timer.
    timer->SetStatus(Zentavo::Common::UnbiasedTimerStatus::USER_HAS_SEEN);
    EXPECT_EQ(widget->TimerObject(), nullptr);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(setter->gameObject()->activeSelf());
    EXPECT_FALSE(setter->Hastimer());
}

class Mark final : public NotificationUI {};

TEST_F(WidgetTest, NotificationMarkPulsesOnceAndHidesBackToItsPlace) {
    engine::GameObject* dot = Node("Dot", canvas);
    // A place other than the origin, so that going back to it can be told from a plain reset to
    // zero.
    dot->transform()->SetLocalPosition({5.0f, 6.0f, 0.0f});
    auto* mark = Node("Mark", canvas)->AddComponent<Mark>();

    mark->PlayTween(dot);
    // The serial identifies the tween, so an equal value after the second PlayTween means the
    // running one was not replaced.
    const auto first = mark->Tween().serial();
    mark->PlayTween(dot);
    EXPECT_EQ(mark->Tween().serial(), first) << "a second start keeps the one tween";
    for (int i = 0; i < 10; ++i) {
        engine::Engine::Step(Frame);
    }
    EXPECT_GT(dot->transform()->localScale().x, 1.0f);
    // Moves the dot during the pulse. Hiding must still bring back (5, 6), the place it had when
    // the tween was started, and not this one.
    dot->transform()->SetLocalPosition({50.0f, 60.0f, 0.0f});

    mark->HideNotification(dot);
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_FALSE(mark->Tween().IsActive());
    EXPECT_EQ(dot->transform()->localPosition(), (engine::Vector3{5.0f, 6.0f, 0.0f}));
    EXPECT_EQ(dot->transform()->localScale(), engine::Vector3::one());
}

TEST_F(WidgetTest, TheShownViewsTabCannotBePressedAgain) {
    engine::UIView* views[2] = {};
    engine::NamedButton* tabs[2] = {};
    auto* tabButtons = Node("Tabs", canvas)->AddComponent<TabButtons>();
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Tab" + std::to_string(i);
        views[i] = Node(name + "View", canvas)->AddComponent<engine::UIView>();
        views[i]->viewName = name;
        engine::GameObject* tab = Node(name, canvas);
        tab->AddComponent<engine::Button>();
        tabs[i] = tab->AddComponent<engine::NamedButton>();
        // Pairs each view with the tab of the same index; showing view 0 is expected to lock tab 0
        // and leave tab 1 alone.
        tabButtons->viewAndButtonDict.emplace_back(views[i], tabs[i]);
    }
    tabButtons->OnEnableInit();
    EXPECT_TRUE(tabs[0]->allowMultipleClicks);

    views[0]->Show();
    EXPECT_FALSE(tabs[0]->button()->interactable());
    EXPECT_TRUE(tabs[1]->button()->interactable());
    views[0]->Hide();
    EXPECT_TRUE(tabs[0]->button()->interactable());
}

TEST_F(WidgetTest, ACopiedWidgetPointsIntoItsCopy) {
    engine::GameObject* root = Node("Screen", canvas);
    engine::GameObject* viewObject = Node("View", root);
    auto* view = viewObject->AddComponent<engine::UIView>();
    engine::GameObject* tab = Node("Tab", root);
    tab->AddComponent<engine::Button>();
    auto* tabs = root->AddComponent<TabButtons>();
    tabs->viewAndButtonDict.emplace_back(view, tab->AddComponent<engine::NamedButton>());
    auto* layout = root->AddComponent<LayoutHelperManager>();
    layout->_rectTransform = root->GetComponent<engine::RectTransform>();

    // The view and the tab are children of the copied root, so the copy has its own pair of them.
    engine::GameObject* copy = engine::Object::Instantiate(*root, canvas->transform());
    const auto* copiedTabs = copy->GetComponent<TabButtons>();
    const auto* copiedView = copy->transform()->Find("View")->gameObject()->GetComponent<engine::UIView>();
    const auto* copiedTab = copy->transform()->Find("Tab")->gameObject()->GetComponent<engine::NamedButton>();
    // Looks up the copied view, not the original one. If the copied list still pointed at the
    // original objects, this would not return the copied tab.
    EXPECT_EQ(copiedTabs->GetButtonFromView(copiedView), copiedTab);
    EXPECT_EQ(copy->GetComponent<LayoutHelperManager>()->_rectTransform.get(),
              copy->GetComponent<engine::RectTransform>());
}

TEST_F(WidgetTest, LayoutHelperRebuildsOnceAndLeavesItsGroupsOff) {
    engine::GameObject* row = Node("Row", canvas);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 10.0f;
    engine::GameObject* a = Node("A", row);
    engine::GameObject* b = Node("B", row);
    // Both children get the same size and no position, so different x values afterwards can only
    // come from the layout.
    a->GetComponent<engine::RectTransform>()->sizeDelta = {100.0f, 20.0f};
    b->GetComponent<engine::RectTransform>()->sizeDelta = {100.0f, 20.0f};
    auto* helper = row->AddComponent<LayoutHelperManager>();
    helper->layoutGroups.emplace_back(layout);
    helper->_rectTransform = row->GetComponent<engine::RectTransform>();

    // The rebuild and the switching off both happen within this call, as the checks follow without
    // a frame in between.
    helper->OnEnableInit();
    EXPECT_FALSE(layout->enabled());
    EXPECT_NE(a->GetComponent<engine::RectTransform>()->anchoredPosition().x,
              b->GetComponent<engine::RectTransform>()->anchoredPosition().x)
        << "the rebuild placed the children side by side";

    // Unlike enabling, this leaves the group on until the next frame has been stepped.
    helper->TriggerLayoutGroup();
    EXPECT_TRUE(layout->enabled()) << "on for the rest of this frame";
    engine::Engine::Step(Frame);
    EXPECT_FALSE(layout->enabled());
}

TEST_F(WidgetTest, AnElementIsLiftedAboveItsCanvasOnceAndComesBack) {
    engine::GameObject* top = Node("TopMost", canvas);
    auto* listener = top->AddComponent<SetTopMostListener>();
    // Enabled before anything is lifted, so that the lift has a top-most place to move the badge
    // to.
    listener->OnEnableInit();

    engine::GameObject* panel = Node("Panel", canvas);
    auto* panelCanvas = panel->AddComponent<engine::Canvas>();
    auto* panelGroup = panel->AddComponent<engine::CanvasGroup>();
    // Differs from full opacity, so an equal alpha on the lifted element must have been taken over
    // from this group.
    panelGroup->SetAlpha(0.5f);
    engine::GameObject* holder = Node("Holder", panel);
    engine::GameObject* child = Node("Badge", holder);
    // Wired while inactive, as the screens are built.
    holder->SetActive(false);
    auto* lift = holder->AddComponent<SetTopMostWhenCanvasEnabled>();
    lift->parentCanvas = panelCanvas;
    lift->parentCanvasGroup = panelGroup;
    lift->child = child->transform();
    holder->SetActive(true);

    lift->OnCanvasHierarchyChanged();
    // The repeated call must change nothing: lifting again would put a second CanvasGroup on the
    // badge.
    lift->OnCanvasHierarchyChanged();
    EXPECT_EQ(child->transform()->parent(), top->transform());
    EXPECT_EQ(child->GetComponents<engine::CanvasGroup>().size(), 1u) << "lifted once";
    EXPECT_FLOAT_EQ(lift->AddedCanvasGroup()->alpha(), 0.5f);
    // No call to lift follows, so the added group has to track the alpha of the panel while the
    // element is lifted.
    panelGroup->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(lift->AddedCanvasGroup()->alpha(), 0.25f);

    // Disabling the canvas undoes the lift without another call: the badge returns to its holder
    // at local zero, and the group that was added for the lift is gone.
    panelCanvas->SetEnabled(false);
    EXPECT_EQ(child->transform()->parent(), holder->transform());
    EXPECT_EQ(child->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_TRUE(child->GetComponents<engine::CanvasGroup>().empty());
}

TEST_F(WidgetTest, AnImageWithoutAValidAddressStaysEmptyAndOff) {
    auto* image = Node("Picture", canvas)->AddComponent<engine::Image>();
    auto* atlas = image->gameObject()->AddComponent<SpriteUIAddressableAtlas>();
    atlas->image = image;
    // A default-constructed reference names no sprite, so no load may start and the image is
    // switched off.
    atlas->Init(engine::AssetReferenceT<engine::Sprite>{});
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(image->HasSprite());
    EXPECT_FALSE(atlas->IsLoading());
}

TEST_F(WidgetTest, CheckerboardSlidesInEachTimeItIsEnabled) {
    engine::GameObject* pattern = Node("Pattern", canvas);
    auto* rect = pattern->GetComponent<engine::RectTransform>();
    // The resting place is y = 10, so the slide starts at 10 + 70 = 80 and has to end at 10 again.
    rect->SetAnchoredPosition({10.0f, 10.0f});
    auto* board = pattern->AddComponent<PurpleCheckerboardAnimation>();
    board->rectTransform = rect;

    // The second round shows that the offset does not add up: it starts at 80 again and not at
    // 150.
    for (int round = 0; round < 2; ++round) {
        board->OnEnableInit();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 80.0f) << "starts 70 up from its place";
        // 150 frames are 2.5 seconds, enough for the slide to come to rest.
        for (int i = 0; i < 150; ++i) {
            engine::Engine::Step(Frame);
        }
        EXPECT_NEAR(rect->anchoredPosition().y, 10.0f, 1e-3);
        board->OnDisableInit();
    }
}

} // namespace
