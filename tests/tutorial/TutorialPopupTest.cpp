// The tutorial popups headless: a focus popup lifts its target above the dimming so that only the
// target takes the pointer, and puts everything back when it is destroyed; the tutor popups announce
// answers and closing on the tutorial hub in that order.

#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "game/shell/ui/PopUpManager.h"
#include "game/shell/ui/PopUpReference.h"
#include "game/tutorial/popups/TutorialPopUp_JustButtonFocus_Base.h"
#include "game/tutorial/popups/TutorialPopup_JustNextFocusWithTutor_Base.h"
#include "game/tutorial/popups/TutorialPopupTemplates.h"
#include "game/tutorial/popups/TutorialPositionHelper.h"
#include "game/tutorial/popups/TutorialUIEventManager.h"
#include "tests/tutorial/TutorialTestSupport.h"

namespace tutorialtest {
namespace {

using namespace Zentavo::UI::Tutorial;

// Length of every simulated frame, so frame counts can be read as time: 3 steps are 0.05 s and 130
// steps about 2.17 s.
constexpr float Frame = 1.0f / 60.0f;

// Makes a canvas that covers the backend's whole screen. The sorting order decides which of two
// such canvases is in front when they overlap; without a parent the object is a root.
engine::GameObject* FullScreen(const std::string& name, int sortingOrder,
                               engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    const engine::RenderBackend& backend = engine::Graphics::backend();
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {static_cast<float>(backend.screenWidth()), static_cast<float>(backend.screenHeight())};
    // The position is that of the rectangle's centre, so half the size puts its lower left corner
    // at the origin: a 1280 x 720 screen is centred at (640, 360).
    rect->SetAnchoredPosition({rect->sizeDelta.x * 0.5f, rect->sizeDelta.y * 0.5f});
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

// A screen with two buttons and the popup layer above it, as the game builds them.
class TutorialPopupTest : public TutorialTest {
protected:
    // The templates and the popup layer have to be in place before a test opens a popup. The
    // layer's order of 100 against the screen's 0 is what puts a lifted button in front of the
    // ones left behind.
    void SetUp() override {
        TutorialTest::SetUp();
        TutorialPopupTemplates::Register();
        engine::GameObject* layer = FullScreen("Popups", 100);
        layer->AddComponent<Zentavo::UI::PopUpManager>();
        engine::UIPopup::SetPopupLayer(layer->transform());
        screen = FullScreen("Screen", 0);
        // The centres of the two buttons are 500 apart and each is 200 wide, so they never overlap
        // and a raycast at one centre cannot hit the other button.
        race = AddButton("Race", {200.0f, -150.0f});
        store = AddButton("Store", {-300.0f, -150.0f});
        // Makes race the first of three children. If closing a popup just appended the button to
        // its old parent, its index would be 2 instead of 0, and the check of the sibling index
        // would notice.
        engine::GameObject::Create("Sibling after race", screen->transform());
    }

    engine::Button* AddButton(const std::string& name, engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::Create(name, screen->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->sizeDelta = {200.0f, 100.0f};
        rect->SetAnchoredPosition(at);
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }

    // Measured on screen and not relative to the parent, so the result can be compared before and
    // after a button moves to another parent.
    static engine::Vector2 CentreOf(const engine::Button& button) {
        const engine::Rect rect =
            engine::UIEventSystem::ScreenRect(*button.GetComponent<engine::RectTransform>());
        return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    }

    // Opens the popup that belongs to the data's type and returns once it has had three frames to
    // come up.
    std::shared_ptr<Zentavo::UI::PopUpReference> Open(std::shared_ptr<TutorialPopupData> data) {
        // std::any gives its content back only under the exact type stored. The data is therefore
        // converted to shared_ptr<const TutorialPopupData> first, whatever derived type the test
        // made.
        auto reference =
            Zentavo::UI::EventManager::OpenPopUp(std::string(PopupNameOf(data->GetTutorialPopupType())),
                                                 std::any(std::shared_ptr<const TutorialPopupData>(data)));
        for (int i = 0; i < 3; ++i) {
            engine::Engine::Step(Frame);
        }
        return reference;
    }

    // Hides the popup and steps on until it has been destroyed, so the caller can check at once
    // that everything was put back.
    static void Close(const std::shared_ptr<Zentavo::UI::PopUpReference>& reference) {
        reference->UiPopup.get()->Hide(false);
        for (int i = 0; i < 3; ++i) {
            engine::Engine::Step(Frame);
        }
    }

    // Wraps a button's rectangle as the fixed reference the popup data expects. A null button
    // gives a reference to nothing, which stands for a target that is not there.
    static std::shared_ptr<HardTutorialReference<engine::RectTransform>> Target(engine::Button* button) {
        auto reference = std::make_shared<HardTutorialReference<engine::RectTransform>>();
        reference->data = button != nullptr ? button->GetComponent<engine::RectTransform>() : nullptr;
        return reference;
    }

    // Plain pointers that do not notice when their objects are destroyed. The test that destroys
    // the screen follows its button through a WeakRef for that reason.
    engine::GameObject* screen = nullptr;
    engine::Button* race = nullptr;
    engine::Button* store = nullptr;
};

TEST_F(TutorialPopupTest, AFocusLiftsItsTargetAboveTheDimmingAndPutsItBackWhenItCloses) {
    // The place, position and index are noted before the popup opens, because opening it moves the
    // button to another parent.
    const engine::Vector2 raceCentre = CentreOf(*race);
    const engine::Vector3 racePosition = race->transform()->position();
    const int raceIndex = race->transform()->GetSiblingIndex();
    std::vector<std::string> order;
    // Notes where the button hangs at the moment of the event, which shows whether the closing is
    // announced before or after the button is put back.
    EventManager::OnTutorialPopupClosed.Subscribe(this, [&](const TutorialPopupData&) {
        order.push_back(race->transform()->parent() == screen->transform() ? "closed after restore"
                                                                           : "closed while lifted");
    });
    auto data = std::make_shared<TutorialPopupData_JustButtonFocus>();
    data->objectToFocusReference = Target(race);
    auto reference = Open(data);

    EXPECT_NE(race->transform()->parent(), screen->transform());
    // The raycast goes to the place where the button stood before, so it checks both that the
    // button is in front and that it did not move on screen.
    EXPECT_EQ(engine::UIEventSystem::Raycast(raceCentre), race->gameObject())
        << "the target takes the pointer";
    EXPECT_NE(engine::UIEventSystem::Raycast(CentreOf(*store)), store->gameObject()) << "the rest is dimmed";
    EXPECT_EQ(TutorialManager::ButtonToPress(), race);
    EXPECT_EQ(CentreOf(*race).x, raceCentre.x) << "lifted where it stood on screen";

    Close(reference);
    // One entry means the closing was announced once, and its text that listeners still find the
    // target under the popup. A listener that needs the button in its own place has to wait until
    // after the event.
    EXPECT_EQ(order, (std::vector<std::string>{"closed while lifted"}));
    EXPECT_EQ(race->transform()->parent(), screen->transform());
    EXPECT_EQ(race->transform()->GetSiblingIndex(), raceIndex);
    EXPECT_EQ(race->transform()->position().x, racePosition.x);
    EXPECT_EQ(engine::UIEventSystem::Raycast(CentreOf(*store)), store->gameObject()) << "the dimming is gone";
    EXPECT_EQ(TutorialManager::ButtonToPress(), nullptr);
    // The event is static and outlives the test, while the subscribed function refers to local
    // variables. Left subscribed, it would write to a dead vector when a later test closes a
    // popup.
    EventManager::OnTutorialPopupClosed.Clear();
}

// A step focuses "child 0 of the holder" and then waits for a click on child 0: the lifted button
// still counts as child 0 while it hangs under the popup, so the click is heard on the one focused.
TEST_F(TutorialPopupTest, AChildReferenceFindsALiftedChildAtItsOwnPlace) {
    // Builds a new reference on every call, so each answer comes from a new search and not from a
    // child found earlier.
    const auto childAt = [this](int index) {
        ChildButtonTutorialReference<engine::Button> child;
        auto holder = std::make_unique<HardTutorialReference<engine::Transform>>();
        holder->data = screen->transform();
        auto at = std::make_unique<HardTutorialReference<int>>();
        at->data = index;
        child.transformReference = std::move(holder);
        child.indexReference = std::move(at);
        return child.GetObject();
    };
    auto data = std::make_shared<TutorialPopupData_JustButtonFocus>();
    data->objectToFocusReference = Target(race);
    auto reference = Open(data);
    // Without this the checks below could pass simply because nothing had been lifted.
    ASSERT_NE(race->transform()->parent(), screen->transform());
    EXPECT_EQ(childAt(0), race) << "lifted, it keeps its place among its siblings";
    // With race moved under the popup, store is the first child actually left on the screen. It
    // must still answer to index 1, or a step waiting for a click on child 0 would listen to the
    // wrong button.
    EXPECT_EQ(childAt(1), store);
    Close(reference);
    EXPECT_EQ(childAt(0), race);
    EXPECT_EQ(childAt(1), store);
}

TEST_F(TutorialPopupTest, ExtraObjectsAreLiftedTooAndATransparentDimmingStillLifts) {
    auto data = std::make_shared<TutorialPopupData_ButtonFocusWithMessage>();
    data->objectToFocusReference = Target(race);
    data->InteractableObjectListReferences.push_back(Target(store));
    // Hiding the background only makes the dimming transparent, as the alpha of 0 below shows; the
    // target and the extra object are lifted all the same.
    data->hideBG = true;
    data->showSkipButton = true;
    data->skipButtonDelay = 2.0f;
    auto reference = Open(data);
    auto* popup = reference->UiPopup.get()->GetComponent<TutorialPopUp_ButtonFocusWithMessage>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->overlayBg.get()->color.a, 0.0f);
    // The focused target and the one extra object.
    EXPECT_EQ(popup->LiftedObjects().size(), 2u);
    EXPECT_EQ(engine::UIEventSystem::Raycast(CentreOf(*store)), store->gameObject());
    // Only three frames, 0.05 s, have passed of the two seconds' delay.
    EXPECT_FALSE(popup->skipButton.get()->gameObject()->activeSelf());
    // Stops game time. A delay counted in scaled time would now never run out, and the player
    // could not skip a tutorial shown over a paused game.
    engine::Time::timeScale = 0.0f;
    // 130 frames are about 2.17 s, a little more than the delay of 2 s.
    for (int i = 0; i < 130; ++i) {
        engine::Engine::Step(Frame);
    }
    EXPECT_TRUE(popup->skipButton.get()->gameObject()->activeSelf())
        << "after 2 s of real time, paused or not";
    // The time scale is static as well, so it is set back before the popup closes and before other
    // tests run.
    engine::Time::timeScale = 1.0f;
    Close(reference);
    EXPECT_EQ(store->transform()->parent(), screen->transform());
    EXPECT_EQ(race->transform()->parent(), screen->transform());
}

TEST_F(TutorialPopupTest, AYesNoAnswerComesBeforeTheHidingAndTheCloseWhenItIsGone) {
    std::vector<std::string> heard;
    EventManager::OnTutorialYesNoClicked.Subscribe(this,
                                                   [&](bool yes) { heard.push_back(yes ? "yes" : "no"); });
    EventManager::OnTutorialPopupClosed.Subscribe(
        this, [&](const TutorialPopupData&) { heard.push_back("closed"); });
    auto reference = Open(std::make_shared<TutorialPopupData_YesNoWithTutor>());
    engine::Button* no =
        reference->UiPopup.get()->GetComponent<TutorialPopup_YesNoWithTutor>()->noButton.get();
    ASSERT_NE(no, nullptr);
    ASSERT_TRUE(no->Press());
    // Checked before any frame is stepped: the answer is announced within Press() itself, while
    // the closing is still to come.
    EXPECT_EQ(heard, (std::vector<std::string>{"no"}));
    // Close() is not called in this test. The answer alone makes the popup hide, and these frames
    // let it finish.
    for (int i = 0; i < 3; ++i) {
        engine::Engine::Step(Frame);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"no", "closed"}));
    EventManager::OnTutorialYesNoClicked.Clear();
    EventManager::OnTutorialPopupClosed.Clear();
}

TEST_F(TutorialPopupTest, ALiftedObjectWhoseScreenWentAwayGoesWithThePopup) {
    auto data = std::make_shared<TutorialPopupData_JustButtonFocus>();
    data->objectToFocusReference = Target(race);
    auto reference = Open(data);
    // Becomes null when the button is destroyed, so it can be asked after the closing, when the
    // pointer in race may no longer be used.
    const engine::WeakRef<engine::Button> lifted(race);
    // The button survives this because it hangs under the popup at the moment and not under the
    // screen. Its old parent is gone, so on closing there is no place to put it back.
    engine::Object::DestroyImmediate(screen);
    Close(reference);
    EXPECT_EQ(lifted.get(), nullptr) << "not left on screen over the next scene";
}

TEST_F(TutorialPopupTest, AFocusWhoseTargetIsNotThereLeavesTheScreenUsable) {
    // Has to exist before the popup opens, since the warning is logged while it looks for its
    // target.
    engine::LogCapture capture;
    auto data = std::make_shared<TutorialPopupData_JustButtonFocus>();
    data->objectToFocusReference = Target(nullptr);
    auto reference = Open(data);
    EXPECT_TRUE(reference->UiPopup.get()->IsVisible());
    // The popup is visible but blocks nothing. Dimming the screen with no target lifted would
    // leave the player with nothing to press.
    EXPECT_EQ(engine::UIEventSystem::Raycast(CentreOf(*store)), store->gameObject());
    EXPECT_EQ(TutorialManager::ButtonToPress(), nullptr);
    // Exactly one warning, so the missing target is not logged again on every frame.
    EXPECT_EQ(capture.TextsAt(engine::LogLevel::Warning).size(), 1u);
    Close(reference);
}

TEST_F(TutorialPopupTest, PopupsThatOpenByThemselvesWaitWhileATutorialIsInFront) {
    // Raised by hand in place of a running tutorial: the popup queue listens to this event to know
    // when to hold back.
    TutorialManager::OnTutorialActiveStateChanged.Raise(true);
    // Goes through the queue, unlike Open(), because only popups that come up by themselves have
    // to wait. The data is wrapped under the same exact type as there.
    auto queued =
        Zentavo::UI::EventManager::AddPopUpToQueue(std::string(PopupNameOf(TutorialPopupType::EmptyTutorial)),
                                                   std::any(std::shared_ptr<const TutorialPopupData>(
                                                       std::make_shared<TutorialPopupData_EmptyTutorial>())),
                                                   true, false, 5, false);
    engine::Engine::Step(Frame);
    EXPECT_FALSE(engine::UIPopup::AnyVisible());
    TutorialManager::OnTutorialActiveStateChanged.Raise(false);
    // One frame is enough to show the popup once the tutorial has ended, so the single frame
    // stepped above was a fair chance for it to appear too early.
    engine::Engine::Step(Frame);
    ASSERT_NE(queued->UiPopup.get(), nullptr);
    EXPECT_TRUE(queued->UiPopup.get()->IsVisible());
}

TEST(TutorialPositionHelperTest, TheArrowAndMessageSitBesideTheTargetOnTheSideOfTheirDirection) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* rect = target->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {200.0f, 100.0f};
    // With a size of 200 x 100 around (500, 300) the target spans 400 to 600 across and 250 to 350
    // up, the numbers that the expected values are built from.
    target->transform()->SetPosition({500.0f, 300.0f, 0.0f});
    auto* arrow = engine::GameObject::Create("Arrow")->AddComponent<engine::RectTransform>();
    arrow->sizeDelta = {50.0f, 20.0f};
    auto* message = engine::GameObject::Create("Message")->AddComponent<engine::RectTransform>();
    TutorialPositionHelper::SetPositionOutside(*rect, TutorialPopupInfoDirection::LeftToRight, *arrow,
                                               *message, 0.2f);
    // 20 % of the width left of the left edge (400), at mid height.
    EXPECT_FLOAT_EQ(arrow->transform()->position().x, 360.0f);
    EXPECT_FLOAT_EQ(arrow->transform()->position().y, 300.0f);
    // The message is moved away by its pivot: 1 puts its right edge on its position, and the
    // further 0.2 adds a gap of 20 % of its own width, so the gap grows with the text.
    EXPECT_FLOAT_EQ(message->pivot.x, 1.2f);
    EXPECT_FLOAT_EQ(message->pivot.y, 0.5f);
    // From the arrow's centre at 360, half its width (25) and a gap of 20 % of that width (10)
    // lead to 325.
    EXPECT_FLOAT_EQ(message->transform()->position().x, 360.0f - 25.0f - 0.2f * 50.0f);
    // The two factors count from the centre in half sizes: (1, 1) is the upper right corner, 500 +
    // 100 and 300 + 50.
    const engine::Vector3 inside = TutorialPositionHelper::GetFinalPos(*rect, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(inside.x, 600.0f);
    EXPECT_FLOAT_EQ(inside.y, 350.0f);
    engine::Object::DestroyImmediate(target);
}

} // namespace
} // namespace tutorialtest
