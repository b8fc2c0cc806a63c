// The race HUD's own behaviour, element by element, on hand-made race data: the reward hand-out
// and the wait for its popups, the reward popup's closing, the nitro button and the shift flash.

#include "race/RaceTestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIMessages.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/cards/CarCard.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/store/CardReward.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/shell/ui/PopUpReference.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/race/hud/DragShiftUI.h"
#include "game/ui/race/hud/NitroButtonController.h"
#include "game/ui/race/hud/RaceUIView.h"
#include "game/ui/rewards/RewardCardUI.h"
#include "game/ui/rewards/ShowPackRewardsPopup.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Zentavo;
using Zentavo::UI::EventManager;

// An objective that holds or fails as the test says.
class FixedObjective final : public CarSystem::ObjectiveBase {
public:
    // Read when the race is judged, so a test can change it at any time before the game-over
    // sequence starts.
    bool holds = true;
    std::string LocalizeBaseKey() const override { return "FIXED"; }
    std::string LocalizedUITextForObjective() const override { return "Fixed"; }
    std::string LocalizedStatusUITextForObjective() const override { return "Fixed"; }
    std::string LocalizeVerbAndTarget() const override { return "Fixed"; }
    // Decides whether the race is won; the texts above are mere fillers that the base class asks
    // for.
    bool AchievedControl() override { return holds; }
};

// The probability is in percent: the tests use 100 for a reward that must come and 0 for one that
// must not, which keeps chance out of the results.
Common::PotentialReward CashReward(double amount, float probability) {
    Common::PotentialReward entry;
    entry.reward = std::make_shared<StoreSystem::CardReward>(
        std::make_shared<StoreSystem::LocalCurrencyCard>(1, 1.0f, amount, Common::LocalCurrencyType::CASH));
    entry.probability = probability;
    return entry;
}

// Reads the wallet's shared variable. The balance need not start at zero, so the tests compare it
// with the value from before the race.
double Cash() {
    return Common::Currency::LocalCurrencyManager_SO::Instance()
        .GetCurrencyVariable(Common::LocalCurrencyType::CASH)
        ->Value;
}

// Sets up a street race with one objective and stands in for the popup queue. Queued names and
// game-over messages are recorded, and a test plays the part of the popups by announcing their
// closing itself.
class RaceHudTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        // Removes whatever the base set-up subscribed, so that only the handler below answers when
        // a popup is queued.
        EventManager::ClearAllListeners();
        engine::UIMessages::ClearAllListeners();
        EventManager::OnAddPopUpToQueue.Subscribe(
            this, [this](const std::string& name, const std::any&, bool, bool, int, bool) {
                queued.push_back(name);
                // A reference that is not null tells the view that the popup was accepted and has
                // to be waited for.
                return std::make_shared<UI::PopUpReference>(name, std::any{}, true, 100, false, false,
                                                            nullptr, nullptr, nullptr);
            });
        engine::UIMessages::onGameEvent.Subscribe(this, [this](const engine::GameEventMessage& message) {
            // Many game events share this channel, so only the one that opens the game-over view
            // is counted.
            if (message.eventName == Helper::GameEventNameStrings::OnShowGameOverView) {
                ++gameOverViews;
            }
        });
        race.raceType = Common::RaceType::STREET;
        // The race keeps a plain pointer to the member, so changing the objective in a test
        // changes the race as well.
        race.objectives = {&objective};
        // The holder's variables have to exist before the race is put into it.
        holder.EnsureVariables();
        holder.SetRaceSo(&race);
    }

    void TearDown() override {
        // The handlers capture this object, so they are removed before the world goes.
        EventManager::ClearAllListeners();
        engine::UIMessages::ClearAllListeners();
        RaceTestWorld::TearDown();
    }

    UI::RaceUIView& View() {
        engine::GameObject* object = engine::GameObject::Create("RaceView");
        auto* view = object->AddComponent<UI::RaceUIView>();
        // The view needs the holder before it is enabled. Enabling also makes it listen, so a test
        // has to call this before it starts the game-over sequence.
        view->activeRaceVariablesHolder = &holder;
        view->OnEnableInit();
        return *view;
    }

    // Members are destroyed in reverse order: the holder goes before the race it points to, and
    // the race before its objective.
    FixedObjective objective;
    CarSystem::Race_SO race;
    InGameSystem::ActiveRaceVariablesHolder_SO holder;
    std::vector<std::string> queued;
    int gameOverViews = 0;
};

TEST_F(RaceHudTest, AWonRaceGivesItsRewardsAndOpensTheGameOverOnceEveryPopupIsHidden) {
    // Two certain rewards and one that cannot come: 50 + 70 = 120 cash and two popups, while the
    // 1000 must not show up anywhere.
    race.rewards = {CashReward(50.0, 100.0f), CashReward(70.0, 100.0f), CashReward(1000.0, 0.0f)};
    const double before = Cash();
    UI::RaceUIView& view = View();

    InGameSystem::Events::EventManager::StartGameOverUISequence();
    EXPECT_EQ(queued.size(), 2u);
    // The cash is paid when the sequence starts, not when the popups close.
    EXPECT_DOUBLE_EQ(Cash() - before, 120.0);
    EXPECT_EQ(view.PendingRewardPopups(), 2);
    EXPECT_EQ(gameOverViews, 0);

    // One of two popups closed, so the view still waits; the second closing brings the count to
    // zero and opens the game-over view.
    EventManager::HidePackRewardsPopup();
    EXPECT_EQ(gameOverViews, 0);
    EventManager::HidePackRewardsPopup();
    EXPECT_EQ(gameOverViews, 1);
    // Later popups (the double-cash card) no longer reach the race's wait.
    EventManager::HidePackRewardsPopup();
    // Starting the sequence again after it has finished must not open a second view.
    InGameSystem::Events::EventManager::StartGameOverUISequence();
    EXPECT_EQ(gameOverViews, 1);
}

TEST_F(RaceHudTest, ALostRaceGivesNothingAndOpensTheGameOverAtOnce) {
    // With its only objective failed the race counts as lost, so even a reward of 100 percent is
    // not given and there is no popup to wait for.
    objective.holds = false;
    race.rewards = {CashReward(50.0, 100.0f)};
    const double before = Cash();
    View();

    InGameSystem::Events::EventManager::StartGameOverUISequence();
    EXPECT_TRUE(queued.empty());
    EXPECT_DOUBLE_EQ(Cash(), before);
    EXPECT_EQ(gameOverViews, 1);
}

TEST_F(RaceHudTest, APopupThatCannotBeQueuedIsNotWaitedFor) {
    // With no listener left, asking for a popup yields no reference. Waiting for it would hold the
    // game-over view back for good, as no closing would ever be announced.
    EventManager::OnAddPopUpToQueue.Unsubscribe(this);
    race.rewards = {CashReward(50.0, 100.0f)};
    View();

    InGameSystem::Events::EventManager::StartGameOverUISequence();
    EXPECT_EQ(gameOverViews, 1);
}

TEST_F(RaceHudTest, TheRewardPopupAnnouncesItsClosingOnceHoweverItCloses) {
    int hidden = 0;
    // The subscription lasts as long as this local does, so the handler cannot outlive the counter
    // it refers to.
    auto listening = EventManager::OnHidePackRewardsPopup.SubscribeScoped([&hidden] { ++hidden; });
    engine::GameObject* object = engine::GameObject::Create("ShowPackRewardsPopup");
    auto* popup = object->AddComponent<UI::ShowPackRewardsPopup>();
    // The first value, the pack, is null; a single currency card is too little to be wrapped as a
    // pack, so nothing waits to be opened.
    popup->SetDataValue({nullptr, {std::make_shared<StoreSystem::LocalCurrencyCard>()}});

    popup->OnEnableInit();
    EXPECT_FALSE(popup->IsPackWaiting());
    popup->OnDisableInit();
    // A repeated disable stays silent. Enabling arms the announcement again, which is why the
    // second round brings the count to 2.
    popup->OnDisableInit();
    EXPECT_EQ(hidden, 1);
    popup->OnEnableInit();
    popup->OnDisableInit();
    EXPECT_EQ(hidden, 2);
}

TEST_F(RaceHudTest, TheRewardPopupLaysOutOneCardPerRealCard) {
    engine::GameObject* object = engine::GameObject::Create("ShowPackRewardsPopup");
    object->AddComponent<engine::RectTransform>();
    engine::GameObject* cards = engine::GameObject::Create("Cards", object->transform());
    cards->AddComponent<engine::RectTransform>();
    auto* popup = object->AddComponent<UI::ShowPackRewardsPopup>();
    // The card widgets are created under this transform, so it must be set before the popup is
    // enabled.
    popup->cardsParent = cards->transform();
    auto cash =
        std::make_shared<StoreSystem::LocalCurrencyCard>(1, 1.0f, 250.0, Common::LocalCurrencyType::CASH);
    // The null entry is skipped, while the same card given twice counts twice: three entries make
    // two widgets.
    popup->SetDataValue({nullptr, {cash, nullptr, cash}});

    popup->OnEnableInit();
    ASSERT_EQ(popup->RewardBaseUis().size(), 2u);
    const UI::RewardCardUI* card = popup->RewardBaseUis().front().get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Card(), cash.get());
    EXPECT_EQ(card->cardCountText->text(), "x1");
    popup->OnDisableInit();
    // The widgets leave the hierarchy only once a frame has run, so the child count is read after
    // it.
    Frames(1);
    EXPECT_EQ(cards->transform()->childCount(), 0) << "the cards go with the popup";
}

TEST_F(RaceHudTest, EveryLayoutOfTheRaceScreensLoads) {
    for (const char* name :
         {"RaceView", "GameOverView", "FinishLine3DView", "ShowPackRewardsPopup", "RewardCard"}) {
        // Filled in by the loader on failure, so the test's message tells what is wrong with the
        // layout.
        std::string error;
        EXPECT_TRUE(engine::UILayout::Load(name, &error).has_value()) << error;
    }
}

// Two plain cards are shown openly and three come as a pack, so the limit lies between them. One
// car card is enough by itself, and an empty list is no pack.
TEST_F(RaceHudTest, BigLootsAndCarsOpenAsAPack) {
    const auto cash = [] { return std::make_shared<StoreSystem::LocalCurrencyCard>(); };
    const auto car = std::make_shared<StoreSystem::CarCard>();
    EXPECT_FALSE(UI::ShowPackRewardsPopup::ShowPack({cash(), cash()}));
    EXPECT_TRUE(UI::ShowPackRewardsPopup::ShowPack({cash(), cash(), cash()}));
    EXPECT_TRUE(UI::ShowPackRewardsPopup::ShowPack({car}));
    EXPECT_FALSE(UI::ShowPackRewardsPopup::ShowPack({}));
}

// Follows the button through waiting, filling, full, using and consumed. The test drives it
// through two plain variables and the nitro event, and calls the update by hand so that each
// change of state can be seen.
TEST_F(RaceHudTest, TheNitroButtonFillsIsUsedOnceAndGoes) {
    Common::FloatVariable fill;
    Common::BoolVariable started;
    engine::GameObject* object = engine::GameObject::Create("Nitro");
    object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    auto* nitro = object->AddComponent<UI::NitroButtonController>();
    UI::NitroButtonUI ui;
    ui.nitroButton = button;
    ui.nitroGraphic = engine::WeakRef<engine::Graphic>(image);
    ui.nitroIcon = image;
    nitro->nitroButtonUis.push_back(ui);
    // The controller reads both variables through pointers, so the test steers it by writing to
    // them between updates.
    nitro->nitroFillAmount = &fill;
    nitro->isRaceStarted = &started;
    nitro->OnEnableInit();
    using State = UI::NitroButtonController::NitroState;

    // Half full already, but the race has not started, so the update must leave the state alone.
    fill.Value = 0.5f;
    nitro->UpdateInit(0.02f);
    EXPECT_EQ(nitro->State(), State::WAITING) << "nothing before the start";
    started.Value = true;
    nitro->UpdateInit(0.02f);
    // Filling is expected after two updates from the start; the state between them is not checked.
    nitro->UpdateInit(0.02f);
    EXPECT_EQ(nitro->State(), State::FILLING);
    EXPECT_FALSE(button->interactable());
    // 0.99 already counts as full, so a fill that stops just short of 1 still makes the button
    // usable.
    fill.Value = 0.99f;
    nitro->UpdateInit(0.02f);
    EXPECT_EQ(nitro->State(), State::FULL);
    EXPECT_TRUE(button->interactable());

    InGameSystem::Events::EventManager::PlayerCarUseNitro(true);
    // The event changes the state at once, without waiting for an update.
    EXPECT_EQ(nitro->State(), State::USING);
    // A small rest counts as used up, so the fill need not reach exactly zero.
    fill.Value = 0.05f;
    nitro->UpdateInit(0.02f);
    EXPECT_EQ(nitro->State(), State::CONSUMED);
    Frames(20);
    EXPECT_FALSE(object->activeSelf()) << "the used button fades away for the rest of the race";
    // Consumed is final: neither a full tank nor another use brings the button back.
    fill.Value = 1.0f;
    InGameSystem::Events::EventManager::PlayerCarUseNitro(true);
    nitro->UpdateInit(0.02f);
    EXPECT_EQ(nitro->State(), State::CONSUMED);
}

// The label's scale shows where the flash stands: 0 is hidden and 1 is fully shown.
TEST_F(RaceHudTest, ASecondShiftCompletesTheFirstFlashAndStartsFromNothing) {
    engine::GameObject* object = engine::GameObject::Create("Shift");
    object->AddComponent<engine::RectTransform>();
    engine::GameObject* label = engine::GameObject::Create("Quality", object->transform());
    label->AddComponent<engine::RectTransform>();
    auto* text = label->AddComponent<engine::Text>();
    auto* shift = object->AddComponent<UI::DragShiftUI>();
    shift->shiftQualityText = text;
    shift->OnEnableInit();

    InGameSystem::Events::EventManager::DragShiftQuality(0);
    EXPECT_EQ(text->text(), "PERFECT SHIFT");
    // 20 frames are enough for the label to grow to full size and too few for it to shrink again.
    Frames(20);
    EXPECT_NEAR(label->transform()->localScale().x, 1.0f, 1e-3f);
    InGameSystem::Events::EventManager::DragShiftQuality(2);
    EXPECT_EQ(text->text(), "BAD SHIFT");
    // Checked before any frame runs: the new shift has to put the scale back to 0 at once,
    // although the first flash left it at 1.
    EXPECT_NEAR(label->transform()->localScale().x, 0.0f, 1e-3f);
    Frames(20);
    EXPECT_NEAR(label->transform()->localScale().x, 1.0f, 1e-3f);
    // Long enough for the label to stay up and then shrink away, which leaves it hidden when no
    // other shift follows.
    Frames(100);
    EXPECT_NEAR(label->transform()->localScale().x, 0.0f, 1e-3f);
    // 7 matches no known quality, so the text of the last valid shift stays.
    InGameSystem::Events::EventManager::DragShiftQuality(7);
    EXPECT_EQ(text->text(), "BAD SHIFT") << "an unknown quality shows nothing new";
}

} // namespace
