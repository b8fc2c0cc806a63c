/*
 * Checks what the static EventManager passes to its listeners and how it behaves when there are
 * none. The tests subscribe recording lambdas with the fixture's address as the owner key, raise
 * events through the EventManager calls or a simulated click, and then compare the recorded
 * arguments. The base fixture can stand in for the popup manager. The derived fixture adds loaded
 * content, which the tests that resolve a scene name need.
 */
#include "ShellUITestSupport.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "game/economy/currency/CashCurrency.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ui/GoToViewButton.h"
#include "game/shell/ui/InfoPopUpData.h"
#include "game/shell/ui/LocalCurrencyNotAvailablePopupData.h"
#include "game/shell/ui/SceneState.h"
#include "game/shell/ui/UIButtonData.h"
#include "game/shell/ui/YesNoPopUpData.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

using namespace Zentavo::UI;
using shelluitest::ShellUITest;
using Zentavo::Common::SceneNames;

namespace {

// What the popup manager would have been asked for.
struct QueuedPopUp {
    std::string name;
    // Holds the typed payload of the request. The tests read it back with any_cast to the exact
    // type, which throws if another type was stored.
    std::any data;
    bool isAuto = false;
    bool mainMenuOnly = false;
    int priority = 0;
    bool onlyOnce = false;
};

class UIEventManagerTest : public ShellUITest {
protected:
    void ListenAsPopUpManager() {
        EventManager::OnAddPopUpToQueue.Subscribe(this, [this](const std::string& name, const std::any& data,
                                                               bool isAuto, bool mainMenuOnly, int priority,
                                                               bool onlyOnce) {
            // Filled by position, so the order must match the fields of QueuedPopUp. isAuto,
            // mainMenuOnly and onlyOnce are all bool, and a swap would still compile.
            queued.push_back({name, data, isAuto, mainMenuOnly, priority, onlyOnce});
            // An empty reference will do, because no test that uses this listener looks at the
            // returned popup.
            return PopUpReferencePtr{};
        });
    }

    std::vector<QueuedPopUp> queued;
};

TEST_F(UIEventManagerTest, RaisesWithNobodyListeningDoNothing) {
    EXPECT_EQ(EventManager::AddPopUpToQueue("InfoPopUp", {}, true), nullptr);
    EXPECT_EQ(EventManager::OpenPopUp("LoadingPopUp"), nullptr);
    EventManager::HideOrRemoveFromQueue(nullptr);
    EventManager::LoadScene("Garage");
    EventManager::ShowYesNoPopUp([] {}, "SELL_CAR");
    EventManager::HidePackRewardsPopup();
    // No content is loaded here: the scene table would throw if it were read.
    EXPECT_NO_THROW(EventManager::SetNextSceneName(SceneNames::Garage));
    EXPECT_NO_THROW(EventManager::GoToViewWithButton(SceneNames::Store, "Store", "Cars"));
}

TEST_F(UIEventManagerTest, PopUpRequestsReachTheManagerWithTheirDefaults) {
    ListenAsPopUpManager();
    int yes = 0;
    EventManager::ShowYesNoPopUp([&yes] { ++yes; }, "SELL_CAR");
    EventManager::ShowInfoPopUp("NO_CONNECTION", true);
    const Zentavo::StoreSystem::CashCurrency price(2500.0);
    EventManager::ShowLocalCurrencyNotAvailablePopup(price);
    EventManager::ShowFuelCurrencyNotAvailablePopup(price);
    EventManager::AddPopUpToQueue("BossTauntPopup", {}, true, true, 90, true);

    // Fatal on purpose: the loop and the casts below index queued up to 4 and would read past its
    // end if a request were lost.
    ASSERT_EQ(queued.size(), 5u);
    const std::vector<std::string> names = {"YesAndNo", "InfoPopUp", "LocalCurrencyNotAvailable",
                                            "FuelCurrencyNotAvailable", "BossTauntPopup"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(queued[i].name, names[i]);
        // Only the last request names a priority, 90, so the other four show the default of 100.
        // In the same way, isAuto is true just for the two requests that passed true for it,
        // numbers 1 and 4.
        EXPECT_EQ(queued[i].priority, i == 4 ? 90 : 100);
        EXPECT_EQ(queued[i].isAuto, i == 1 || i == 4);
        EXPECT_EQ(queued[i].mainMenuOnly, i == 4);
        EXPECT_EQ(queued[i].onlyOnce, i == 4);
    }
    // Refers into the queued vector, so no further popup may be requested while it is in use, as
    // growing the vector could move the element.
    const auto& yesNo = std::any_cast<const YesNoPopUpData&>(queued[0].data);
    EXPECT_EQ(yesNo.messageLocalizeKey, "SELL_CAR");
    EXPECT_TRUE(yesNo.headerLocalizeKey.empty());
    // Runs the callback out of the stored payload; yes going from 0 to 1 shows that it is the one
    // given to ShowYesNoPopUp.
    yesNo.OnYesButtonClicked();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(std::any_cast<const InfoPopUpData&>(queued[1].data).messageLocalizeKey, "NO_CONNECTION");
    const auto& notAvailable = std::any_cast<const LocalCurrencyNotAvailablePopupData&>(queued[2].data);
    EXPECT_EQ(notAvailable.currencyType, Zentavo::Common::LocalCurrencyType::CASH);
    EXPECT_DOUBLE_EQ(notAvailable.price, 2500.0);
}

TEST_F(UIEventManagerTest, UnsubscribingAStrangerLeavesTheListenersAlone) {
    int blurs = 0;
    EventManager::OnBlurrViewEnabled.Subscribe(this, [&blurs](bool) { ++blurs; });
    int other = 0;
    // The address of other was never used to subscribe, so this must remove nothing, and the raise
    // that follows still counts. After the real owner is removed, the second raise leaves blurs at
    // 1.
    EventManager::OnBlurrViewEnabled.Unsubscribe(&other);
    EventManager::BlurrViewEnabled(true);
    EXPECT_EQ(blurs, 1);
    EventManager::OnBlurrViewEnabled.Unsubscribe(this);
    EventManager::BlurrViewEnabled(false);
    EXPECT_EQ(blurs, 1);
}

class UIEventManagerWithContentTest : public UIEventManagerTest {
protected:
    // Runs once, before the first fixture of the suite is constructed, so the asset types are
    // registered before the resources member opens the content folder.
    static void SetUpTestSuite() {
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
    }

    // As a fixture member it is in place before SetUp runs and is released only after TearDown, so
    // the content is available for the whole test.
    engine::ScopedResources resources{engine::Resources::DefaultFolder()};
};

TEST_F(UIEventManagerWithContentTest, GoToViewWithButtonNamesTheSceneThenTheButton) {
    // Both listeners write to this one trace, so the comparison also checks that the scene is
    // named before the button message is sent.
    std::vector<std::string> trace;
    EventManager::OnSetNextSceneName.Subscribe(
        this, [&trace](const std::string& scene) { trace.push_back("scene " + scene); });
    engine::UIMessages::onGameEvent.Subscribe(this, [&trace](const engine::GameEventMessage& message) {
        const auto* button = dynamic_cast<const UIButtonData*>(&message);
        // A fatal assertion leaves only this lambda, not the test. The entry is then missing and
        // the trace comparison fails as well.
        ASSERT_NE(button, nullptr);
        trace.push_back(message.eventName + " " + button->buttonCategory + "/" + button->buttonName);
    });

    EventManager::GoToViewWithButton(SceneNames::Store, "StoreButtons", "Cars");
    EXPECT_EQ(trace,
              (std::vector<std::string>{"scene Store", "OnViewIsOnAnotherScene_Manual StoreButtons/Cars"}));
}

TEST_F(UIEventManagerWithContentTest, GoToViewButtonReturnsOnlyFromAnotherScene) {
    struct Request {
        std::string scene;
        std::string category;
        std::string button;
        bool returnOnBack;
        bool returnToScene;
        bool returnToNode;
        bool clearStack;
    };
    std::vector<Request> requests;
    EventManager::OnGoToSceneState.Subscribe(
        this, [&requests](const SceneState& state, bool returnToScene, bool returnToNode, bool clearStack) {
            // The state carries its resolver through a base pointer. The cast yields null for
            // another kind of resolver, and the assertion then stops before its fields are read.
            const auto* resolver =
                dynamic_cast<const NavGraphResolveNodeByInputButton*>(state.ActiveNodeResolver.get());
            ASSERT_NE(resolver, nullptr);
            requests.push_back({state.SceneName, resolver->buttonCategory, resolver->buttonName,
                                state.returnOnBack, returnToScene, returnToNode, clearStack});
        });

    engine::GameObject* object = Node("ToUpgrades", canvas);
    auto* engineButton = object->AddComponent<engine::Button>();
    // Kept inactive while the component is added and filled in, so that it becomes active with its
    // button, target scene and flags already set.
    object->SetActive(false);
    auto* goTo = object->AddComponent<GoToViewButton>();
    goTo->button = engine::WeakRef<engine::Button>(engineButton);
    goTo->SetNextSceneName(SceneNames::Garage);
    goTo->SetButtonCategoryAndName("Garage", "Upgrade");
    goTo->returnToScene = true;
    goTo->returnOnBack = true;
    object->SetActive(true);

    auto& globals = Zentavo::Common::GlobalVariablesHolder_SO::Instance();
    // The same button is clicked twice and only the current scene differs. From "Main_Menu" the
    // target "Garage" is another scene, so returnToScene is passed on as true; from "Garage" it
    // arrives as false although the field is still true.
    globals.CurrentSceneName = "Main_Menu";
    engine::UIDriver::Click("Canvas/ToUpgrades");
    globals.CurrentSceneName = "Garage";
    engine::UIDriver::Click("Canvas/ToUpgrades");

    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].scene, "Garage");
    EXPECT_EQ(requests[0].category, "Garage");
    EXPECT_EQ(requests[0].button, "Upgrade");
    EXPECT_TRUE(requests[0].returnOnBack);
    EXPECT_TRUE(requests[0].returnToScene);
    EXPECT_FALSE(requests[1].returnToScene) << "already in the scene: only the view changes";
    for (const Request& request : requests) {
        EXPECT_TRUE(request.returnToNode);
        EXPECT_FALSE(request.clearStack);
    }
}

} // namespace
