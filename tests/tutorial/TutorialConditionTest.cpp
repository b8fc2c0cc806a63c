// Step conditions: what each listens to while its step is entered, and when it counts as met.

#include "engine/core/Time.h"
#include "engine/assets/Resources.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIView.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/shell/GameStartup.h"
#include "game/tutorial/conditions/OnButtonClickCondition.h"
#include "game/tutorial/conditions/OnCurrencyCondition.h"
#include "game/tutorial/conditions/OnMathCondition.h"
#include "game/tutorial/conditions/OnToggleCondition.h"
#include "game/tutorial/conditions/OnTutorialPopupHideCondition.h"
#include "game/tutorial/conditions/OnViewCondition.h"
#include "game/tutorial/conditions/OnZentavoEventCondition.h"
#include "game/tutorial/popups/TutorialPopupData.h"
#include "game/tutorial/popups/TutorialUIEventManager.h"
#include "tests/tutorial/TutorialTestSupport.h"

namespace tutorialtest {
namespace {

// Wraps a fixed value as the reference a condition asks for. T has to be written out at the call,
// as in Hard<float>(10.0f), because it cannot be deduced from the nested Result type.
template <class T>
std::unique_ptr<HardTutorialReference<T>> Hard(typename TutorialReference<T>::Result value) {
    auto reference = std::make_unique<HardTutorialReference<T>>();
    reference->data = value;
    return reference;
}

class TutorialConditionTest : public TutorialTest {
protected:
    engine::Button* MakeButton() {
        engine::GameObject* object = engine::GameObject::Create("Button");
        return object->AddComponent<engine::Button>();
    }
    // Handed to each condition on entry. The fixture object is built anew for every test, so
    // nothing stored in the graph carries over.
    TutorialStepGraph graph;
};

TEST_F(TutorialConditionTest, AClickThatHoldsBackTheButtonsOwnWorkGivesItBackWhenTheStepIsLeft) {
    engine::Button* button = MakeButton();
    int ownClicks = 0;
    // Stands for the button's own work. The count shows whether a click reached this listener,
    // apart from whether the condition saw it.
    button->onClick.Subscribe(this, [&ownClicks] { ++ownClicks; });
    OnButtonClickCondition click;
    click.ButtonReference = Hard<engine::Button>(button);
    click.disableDefaultClick = true;
    click.OnEnableInit(graph);
    EXPECT_FALSE(click.IsConditionMet());
    // Raised while the step is entered, so the click has to reach the condition and yet not the
    // listener above.
    button->onClick.Raise();
    EXPECT_TRUE(click.IsConditionMet());
    EXPECT_EQ(ownClicks, 0) << "held back while the step is entered";
    click.OnDisableInit();
    button->onClick.Raise();
    EXPECT_EQ(ownClicks, 1) << "the button works again once the step is left";
    // The condition was met when it was left, so this entry shows that the flag is cleared on
    // entering.
    click.OnEnableInit(graph);
    EXPECT_FALSE(click.IsConditionMet()) << "entering again forgets the earlier click";
    click.OnDisableInit();
}

TEST_F(TutorialConditionTest, AButtonThatIsNotThereIsLoggedAndTheConditionWaits) {
    engine::LogCapture capture;
    OnButtonClickCondition click;
    // The reference itself exists but resolves to null, which is the case of a button missing from
    // the scene.
    click.ButtonReference = Hard<engine::Button>(nullptr);
    click.OnEnableInit(graph);
    EXPECT_FALSE(click.IsConditionMet());
    // Leaving must also cope with having found no button to listen to; the single warning counted
    // below covers entry, ask and exit together.
    click.OnDisableInit();
    EXPECT_EQ(capture.TextsAt(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(TutorialConditionTest, ACurrencyAlreadyAtItsMarkIsMetAtEntryAndALaterOneOnItsChange) {
    Zentavo::Managers::GameStartup::RegisterAll();
    auto& wallet = Zentavo::Common::Currency::LocalCurrencyManager_SO::Instance();
    // The marks are set relative to the balance read here, so the test does not depend on how much
    // a new wallet holds.
    const double cash = wallet.Balance(Zentavo::Common::LocalCurrencyType::CASH);
    OnCurrencyCondition atMark;
    atMark.referenceValue = cash;
    atMark.OnEnableInit(graph);
    // Nothing has changed since entry, so the condition must have compared the balance by itself;
    // waiting for a change alone would leave the step stuck.
    EXPECT_TRUE(atMark.IsConditionMet());
    atMark.OnDisableInit();
    OnCurrencyCondition above;
    above.referenceValue = cash + 50.0;
    above.OnEnableInit(graph);
    EXPECT_FALSE(above.IsConditionMet());
    // Twice the missing amount, but in gold: a condition that took any currency's change for its
    // own would be met here.
    wallet.Add(Zentavo::Common::LocalCurrencyType::GOLD, 100.0);
    EXPECT_FALSE(above.IsConditionMet()) << "another currency";
    // Brings the cash to exactly the mark, cash + 50, so reaching it is enough and passing it is
    // not needed.
    wallet.Add(Zentavo::Common::LocalCurrencyType::CASH, 50.0);
    EXPECT_TRUE(above.IsConditionMet());
    above.OnDisableInit();
}

TEST_F(TutorialConditionTest, AToggleSwitchedOffDoesNotMeetItsCondition) {
    auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<engine::Toggle>();
    OnToggleCondition condition;
    condition.ToggleReference = Hard<engine::Toggle>(toggle);
    condition.OnEnableInit(graph);
    // The event is raised directly with the value it carries; the condition has to look at that
    // value and not just at the fact that something was raised.
    toggle->onValueChanged.Raise(false);
    EXPECT_FALSE(condition.IsConditionMet());
    toggle->onValueChanged.Raise(true);
    EXPECT_TRUE(condition.IsConditionMet());
    condition.OnDisableInit();
}

TEST_F(TutorialConditionTest, EventFlagsLatchUntilTheStepIsEnteredAgainAndAnswersMustMatch) {
    using Zentavo::UI::Tutorial::EventManager;
    OnTutorialYesNoCondition no;
    no.target = false;
    OnTutorialPopupHideCondition hidden;
    no.OnEnableInit(graph);
    hidden.OnEnableInit(graph);
    // The popup was answered, but with the other answer, so the condition waits on.
    EventManager::TutorialYesNoClicked(true);
    EXPECT_FALSE(no.IsConditionMet());
    EventManager::TutorialYesNoClicked(false);
    // A wrong answer after the right one must not undo it: the condition was met by the false just
    // before and stays met.
    EventManager::TutorialYesNoClicked(true);
    EXPECT_TRUE(no.IsConditionMet());
    EventManager::TutorialPopupClosed(Zentavo::UI::Tutorial::TutorialPopupData_EmptyTutorial{});
    EXPECT_TRUE(hidden.IsConditionMet());
    no.OnDisableInit();
    hidden.OnDisableInit();
    // Checked after both exits. A listener left behind would be called for a step that is no
    // longer entered.
    EXPECT_FALSE(EventManager::OnTutorialYesNoClicked.HasListeners()) << "left steps stop listening";
    hidden.OnEnableInit(graph);
    EXPECT_FALSE(hidden.IsConditionMet());
    hidden.OnDisableInit();
}

TEST_F(TutorialConditionTest, AWaitOfNoSecondsIsMetOnTheFirstAskWithTime) {
    OnWaitSecondsCondition wait;
    wait.OnEnableInit(graph);
    // No engine step runs in this test, so the frame time is set by hand; each ask of the
    // condition counts as one frame.
    engine::Time::unscaledDeltaTime = 1.0f / 60.0f;
    EXPECT_TRUE(wait.IsConditionMet());
    // A sixtieth is about 0.0167 s. Three asks add up to 0.05, still short of 0.06, and the fourth
    // brings 0.067. Entering again starts the sum from zero, otherwise the time from the first
    // wait would count too.
    wait.seconds = 0.06f;
    wait.OnEnableInit(graph);
    EXPECT_FALSE(wait.IsConditionMet());
    EXPECT_FALSE(wait.IsConditionMet());
    EXPECT_FALSE(wait.IsConditionMet());
    EXPECT_TRUE(wait.IsConditionMet()) << "four asks of a sixtieth";
    // The frame time is static, so it is set back to zero for the tests that follow.
    engine::Time::unscaledDeltaTime = 0.0f;
}

TEST_F(TutorialConditionTest, AHideSkipIsMetAtEntryWhenNoSuchViewShowsAndALaterShowClearsIt) {
    engine::GameObject* object = engine::GameObject::Create("Pre-race");
    // The view is created but never shown, so at entry there is nothing left to hide.
    auto* view = object->AddComponent<engine::UIView>();
    view->viewName = "PreRace";
    view->viewCategory = "Map";
    OnViewCondition condition;
    condition.viewName = "PreRace";
    condition.categoryName = "Map";
    condition.behaviorType = engine::UIViewMessage::Kind::Hide;
    // With this flag a view that is already hidden counts as a hide that has happened; without it
    // the step would wait for a message that may never come.
    condition.ifConditionMetAtStartSkip = true;
    condition.OnEnableInit(graph);
    EXPECT_TRUE(condition.IsConditionMet());
    // Only the message is sent, the view itself is not shown, so the condition follows the
    // messages after entry. Show takes back what the entry granted, and the Hide below grants it
    // again.
    engine::UIMessages::Send(engine::UIViewMessage{view, engine::UIViewMessage::Kind::Show});
    EXPECT_FALSE(condition.IsConditionMet());
    engine::UIMessages::Send(engine::UIViewMessage{view, engine::UIViewMessage::Kind::Hide});
    EXPECT_TRUE(condition.IsConditionMet());
    condition.OnDisableInit();
}

TEST_F(TutorialConditionTest, MathComparesTheReferencedValueFirstAndExactly) {
    struct Case {
        float referenced;
        Zentavo::UI::Tutorial::CompareType compare;
        float variable;
        bool met;
    };
    using Zentavo::UI::Tutorial::CompareType;
    // The referenced value stands on the left: 1 less than 2 is met and 2 less than 1 is not, so
    // swapped sides would fail both rows. 0.1 and 0.1000001 are different floats, so the fourth
    // row would fail if Equal allowed a tolerance.
    const Case cases[] = {
        {1.0f, CompareType::LessThan, 2.0f, true},  {2.0f, CompareType::LessThan, 1.0f, false},
        {0.1f, CompareType::Equal, 0.1f, true},     {0.1f, CompareType::Equal, 0.1000001f, false},
        {3.0f, CompareType::NotEqual, 3.0f, false}, {3.0f, CompareType::GreaterThan, 2.0f, true}};
    for (const Case& c : cases) {
        FloatHolderOnMathCondition condition;
        condition.Reference = Hard<float>(c.referenced);
        condition.compareType = c.compare;
        condition.variableHolder = c.variable;
        condition.OnEnableInit(graph);
        EXPECT_EQ(condition.IsConditionMet(), c.met) << c.referenced << " vs " << c.variable;
    }
}

TEST_F(TutorialConditionTest, VariableMathReadsTheAssetAtEveryAskAndTheReferenceOnceAtEntry) {
    auto* seconds = engine::Resources::Load<Zentavo::Common::FloatVariable>("DailyRewardsCooldownSeconds");
    auto* kmh = engine::Resources::Load<Zentavo::Common::BoolVariable>("IsKMH");
    // Both assets are written to further down, so the test stops here if either is missing.
    ASSERT_NE(seconds, nullptr);
    ASSERT_NE(kmh, nullptr);
    using Zentavo::UI::Tutorial::CompareType;

    FloatVariableHolderOnMathCondition less;
    less.Reference = Hard<float>(10.0f);
    // Reads as 10 less than the variable: 5 fails, 10.5 passes and 10 fails because equal is not
    // less. The step is entered only once, so the changes between must come from reading the
    // variable anew.
    less.compareType = CompareType::LessThan;
    less.variableHolder = "DailyRewardsCooldownSeconds";
    seconds->Value = 5.0f;
    less.OnEnableInit(graph);
    EXPECT_FALSE(less.IsConditionMet());
    seconds->Value = 10.5f;
    EXPECT_TRUE(less.IsConditionMet()) << "the variable is read at every ask";
    seconds->Value = 10.0f;
    EXPECT_FALSE(less.IsConditionMet()) << "exactly, without tolerance";

    // The comparison is left at its default, which two equal values satisfy: true against false is
    // unmet, true against true is met.
    BoolVariableHolderOnMathCondition same;
    same.Reference = Hard<bool>(true);
    same.variableHolder = "IsKMH";
    kmh->Value = false;
    same.OnEnableInit(graph);
    EXPECT_FALSE(same.IsConditionMet());
    kmh->Value = true;
    EXPECT_TRUE(same.IsConditionMet());

    // A name that finds nothing is logged and compares as zero.
    engine::LogCapture capture;
    // The reference is 0, so a missing variable that compares as zero meets the default
    // comparison; the condition does not wait forever on a wrong name.
    FloatVariableHolderOnMathCondition missing;
    missing.Reference = Hard<float>(0.0f);
    missing.variableHolder = "NoSuchVariable";
    missing.OnEnableInit(graph);
    EXPECT_TRUE(missing.IsConditionMet());
    EXPECT_EQ(capture.TextsAt(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(TutorialConditionTest, TheRaceDifficultyIsUnmetOutsideARace) {
    // Each difficulty is tried, so no value can serve as a silent match when there is no race to
    // compare with.
    for (const auto difficulty : Zentavo::Common::EnumValues<Zentavo::Common::Difficulty>()) {
        OnCurrentRaceDifficultyCondition condition;
        condition.targetDiff = difficulty;
        condition.OnEnableInit(graph);
        EXPECT_FALSE(condition.IsConditionMet());
        condition.OnDisableInit();
    }
}

} // namespace
} // namespace tutorialtest
