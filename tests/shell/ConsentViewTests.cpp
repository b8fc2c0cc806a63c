// The consent step and its popups in the booted game: the view lets an approved player on at once
// and asks anyone else; confirming records the consent; the settings screen can withdraw it; a first
// start waits in the first scene for the player's confirmation.

#include "ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIView.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/consent/ConsentViewManager.h"
#include "tests/ConsentApproved.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Zentavo::Common::ConsentState;
using Zentavo::Common::GlobalVariablesHolder_SO;
using Zentavo::Managers::GameStartup;

// Runs the consent view and its popups inside the booted game, pressing buttons by path and
// watching the game events that come out. SetUp approves the consent and boots to the main menu,
// and each test then sets the consent state it needs by hand. Results are read from three places:
// the visible popups, the recorded events, and the saved state loaded back through StoredState.
// The first-start case has a fixture of its own, because it must boot without prior approval.
class ConsentViewTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Must come before Boot: without approval the first scene stops at the consent popup and
        // the wait for the main menu below would run out.
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(StepUntil(
            [] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 600));
        // Subscribed only once the main menu is up, so events sent during start-up stay out of the
        // list. The tests compare the whole list, and one stray entry would fail them.
        engine::UIMessages::onGameEvent.Subscribe(&events, [this](const engine::GameEventMessage& message) {
            events.push_back(message.eventName);
        });
    }

    static bool Visible(const std::string& popupName) {
        for (const engine::UIPopup* popup : engine::UIPopup::Visible()) {
            if (popup->popupName == popupName) {
                return true;
            }
        }
        return false;
    }
    static void ShowConsentView() {
        engine::GameObject* view = engine::GameObject::Create("ConsentView");
        view->AddComponent<Zentavo::UI::ConsentViewManager>()->OnEnableInit();
    }
    // Overwrites the state in memory with Unknown before loading, so the value returned comes from
    // the save and not from what the game had just set. It changes the live state as a side
    // effect.
    static ConsentState StoredState() {
        GlobalVariablesHolder_SO::Instance().ConsentState = ConsentState::Unknown;
        Zentavo::SaveSystem::SaveManager::Instance().LoadGlobalVariables();
        return GlobalVariablesHolder_SO::Instance().ConsentState;
    }

    std::vector<std::string> events;
};

TEST_F(ConsentViewTest, AnUnapprovedPlayerIsAskedAndConfirmingRecordsTheConsent) {
    GlobalVariablesHolder_SO::Instance().ConsentState = ConsentState::Unknown;
    ShowConsentView();
    ASSERT_TRUE(StepUntil([] { return Visible("ConsentPopup"); }, 5));
    // Asking alone must not send the event that lets the player on; it appears only after Confirm.
    EXPECT_TRUE(events.empty());

    ASSERT_EQ(engine::UIDriver::Click("UIFramework/ConsentPopup/ConsentPopup/Panel/Confirm"),
              engine::UIDriver::Result::Pressed);
    EXPECT_EQ(events, std::vector<std::string>{"ConsentApproved"});
    EXPECT_TRUE(StepUntil([] { return !Visible("ConsentPopup"); }, 10));
    EXPECT_EQ(StoredState(), ConsentState::Approved) << "saved at once";

    events.clear();
    ShowConsentView();
    EXPECT_TRUE(events.empty()) << "sent once the navigation stands on the view's node";
    // The condition is never true, so this simply runs out its 3 steps. The event is not sent
    // within OnEnableInit itself, which is why the list is still empty just before.
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(events, std::vector<std::string>{"ConsentApproved"}) << "approved: straight on";
    EXPECT_FALSE(Visible("ConsentPopup"));
}

TEST_F(ConsentViewTest, TheSettingsScreenWithdrawsTheConsentAndCloseChangesNothing) {
    GlobalVariablesHolder_SO::Instance().ConsentState = ConsentState::Approved;
    ASSERT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Settings"), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(
        StepUntil([] { return engine::UIView::FindVisible("SettingsView", "Main Menu") != nullptr; }, 5));
    const std::string withdraw = "Canvas/SettingsView/Panel/Buttons/Withdraw";
    const std::string popup = "UIFramework/WithdrawConsentPopup/WithdrawConsentPopup/Panel/";

    ASSERT_EQ(engine::UIDriver::Click(withdraw), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(StepUntil([] { return Visible("WithdrawConsentPopup"); }, 5));
    ASSERT_EQ(engine::UIDriver::Click(popup + "Close"), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(StepUntil([] { return !Visible("WithdrawConsentPopup"); }, 10));
    // Checked before the second round, which presses Withdraw, so Close is shown to leave the
    // approval alone.
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().ConsentState, ConsentState::Approved);
    // The popup's object must be gone before the button is pressed again; otherwise the paths
    // below could still lead to the one that was just closed.
    ASSERT_TRUE(
        StepUntil([&] { return engine::UIDriver::Find("UIFramework/WithdrawConsentPopup") == nullptr; }, 10));

    ASSERT_EQ(engine::UIDriver::Click(withdraw), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(StepUntil([] { return Visible("WithdrawConsentPopup"); }, 5));
    ASSERT_EQ(engine::UIDriver::Click(popup + "Withdraw"), engine::UIDriver::Result::Pressed);
    EXPECT_TRUE(StepUntil([] { return !Visible("WithdrawConsentPopup"); }, 10));
    EXPECT_EQ(StoredState(), ConsentState::NotApproved);
}

// A new player's first start: the first scene stops on the consent popup, and nothing of the
// analytics reaches the data folder, until Confirm is pressed; then the game goes on to the main menu.
class FirstStartConsentTest : public shelltest::ShellTest {};

// Boots without approving first, unlike the fixture above. The file check covers the time before
// Confirm, and the later wait shows that analytics do get written once the consent is there.
TEST_F(FirstStartConsentTest, TheFirstSceneWaitsForConfirmThenGoesOnToTheMainMenu) {
    GameStartup::Boot();
    const std::filesystem::path analytics = std::filesystem::path(dataFolder) / "analytics.jsonl";
    const std::string confirm = "UIFramework/ConsentPopup/ConsentPopup/Panel/Confirm";
    ASSERT_TRUE(StepUntil([&] { return engine::UIDriver::Find(confirm) != nullptr; }, 60));
    // Gives the scene 120 more steps in which it could wrongly move on; checking right after the
    // popup appears would prove little.
    StepUntil([] { return false; }, 120);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "FirstScene") << "waits for the player";
    EXPECT_FALSE(std::filesystem::exists(analytics)) << "nothing written before approval";

    ASSERT_EQ(engine::UIDriver::Click(confirm), engine::UIDriver::Result::Pressed);
    // Read from memory straight after the press, with no step in between, so the approval is
    // recorded within the click.
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().ConsentState, ConsentState::Approved);
    ASSERT_TRUE(
        StepUntil([] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 600));
    // What waited in memory goes out with the next event (the main menu's welcome, a few seconds on).
    EXPECT_TRUE(StepUntil([&] { return std::filesystem::exists(analytics); }, 600))
        << "the analytics reach their file once approved";
}

} // namespace
