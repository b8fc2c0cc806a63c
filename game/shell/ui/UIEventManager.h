#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/events/GuardedEvent.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

// The UI event hub: how screens, popups and widgets ask for popups, scene changes, view changes
// and visual effects without knowing who serves them.
//
// Rules of use:
//   - raise an event only through its raise operation (AddPopUpToQueue raises OnAddPopUpToQueue...);
//   - the serving managers subscribe when they are enabled and unsubscribe when they are disabled,
//     with the same (object, member function) pair or key, or hold a ScopedSubscription;
//   - listeners run in subscription order; unsubscribing removes the last equal entry and ignores
//     a listener that is not there; a raise calls the list as it stood when it began;
//   - a raise with nobody listening does nothing; the two popup requests then answer nullptr;
//   - popup data travels as std::any: each popup takes out the data type it documents.
// Everything runs on the main thread.

namespace engine {
class Transform;
}

namespace Zentavo::CarSystem {
class CustomizationItem;
class RaceCategoryListHolder_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::StoreSystem {
class LocalCurrencyBase;
}

namespace Zentavo::UI {

class PopUpReference;
class ViewHeaderAndBackButtonDataComponent;
struct SceneState;

using PopUpReferencePtr = std::shared_ptr<PopUpReference>;

// The static UI hub; see the banner above.
struct EventManager {
    EventManager() = delete;

    template <class... Args> using Event = Common::GuardedEvent<EventManager, Args...>;
    template <class Signature> using Query = Common::GuardedQuery<EventManager, Signature>;

    // --- events, in the hub's order ---------------------------------------------------------------

    // (popup name, data, auto, main menu only, priority, only once) -> the queued popup.
    static inline Query<PopUpReferencePtr(const std::string&, const std::any&, bool, bool, int, bool)>
        OnAddPopUpToQueue;
    // (popup name, data) -> the popup, shown at once.
    static inline Query<PopUpReferencePtr(const std::string&, const std::any&)> OnOpenPopUp;
    static inline Event<const PopUpReferencePtr&> OnHideOrRemoveFromQueue;
    static inline Event<const std::string&> OnSetNextSceneName;
    // (state, returnToScene, returnToNode, clearStack)
    static inline Event<const SceneState&, bool, bool, bool> OnGoToSceneState;
    // (scene name, returnCurrentSceneOnBack, returnCurrentNodeOnBack)
    static inline Event<const std::string&, bool, bool> OnLoadScene;
    static inline Event<CarSystem::CustomizationItem*, bool> OnTryToAddCustomizationItemToCart;
    static inline Event<Common::CustomizationType> OnSetCustomizationItemToSavedItemByCustomizationType;
    static inline Event<CarSystem::CustomizationItem*> OnSetCustomizationItemToSavedItemFromPurchase;
    static inline Event<CarSystem::RaceCategoryListHolder_SO*> OnRaceCardAsButtonClicked;
    static inline Event<ViewHeaderAndBackButtonDataComponent*, bool>
        OnViewHeaderAndBackButtonComponenetTriggered;
    static inline Event<bool> OnBlurrViewEnabled;
    // (camera fov, position, rotation)
    static inline Event<float, engine::Vector3, engine::Quaternion> OnRefreshBlur;
    static inline Event<bool> OnSetViewCanveses;
    static inline Event<bool> OnMainMenuViewCarInfoUICanvasControlWhenDailyRewardPopedUp;
    static inline Event<engine::Transform*, engine::Vector3> OnSetTopMostTransform;
    static inline Event<engine::Vector3> OnCameraSnappedToCategoryButton;
    static inline Event<> OnHidePackRewardsPopup;
    static inline Event<> OnHideFuelCurrencyNotEnoughPopup;

    // --- raise operations ---------------------------------------------------------------------------

    static PopUpReferencePtr AddPopUpToQueue(const std::string& popupName, const std::any& data, bool isAuto,
                                             bool mainMenuOnly = false, int priority = 100,
                                             bool onlyOnce = false);
    static PopUpReferencePtr OpenPopUp(const std::string& popupName, const std::any& data = {});
    static void HideOrRemoveFromQueue(const PopUpReferencePtr& popUpReference);
    static void SetNextSceneName(const std::string& sceneName);
    // Looks the scene up in the scene table only when somebody listens.
    static void SetNextSceneName(Common::SceneNames sceneName);
    static void GoToSceneState(const SceneState& sceneState, bool returnToScene, bool returnToNode,
                               bool clearStack = false);
    static void LoadScene(const std::string& sceneName, bool returnCurrentSceneOnBack = false,
                          bool returnCurrentNodeOnBack = false);
    static void TryToAddCustomizationItemToCart(CarSystem::CustomizationItem* item, bool isThisItemSavedItem);
    static void
    SetCustomizationItemToSavedItemByCustomizationType(Common::CustomizationType customizationType);
    static void SetCustomizationItemToSavedItemFromPurchase(CarSystem::CustomizationItem* item);
    static void RaceCardAsButtonClicked(CarSystem::RaceCategoryListHolder_SO* raceCategory);
    static void ViewHeaderAndBackButtonComponenetTriggered(ViewHeaderAndBackButtonDataComponent* component,
                                                           bool enable);
    static void BlurrViewEnabled(bool isEnabled);
    static void RefreshBlur(float fov, engine::Vector3 pos, engine::Quaternion rot);
    static void SetViewCanveses(bool isEnabled);
    static void MainMenuViewCarInfoUICanvasControlWhenDailyRewardPoppedUp(bool isPlaying);
    static void SetTopMostTransform(engine::Transform* transform, engine::Vector3 position);
    static void CameraSnappedToCategoryButton(engine::Vector3 position);
    static void HidePackRewardsPopup();
    static void HideFuelCurrencyNotEnoughPopup();

    // --- requests built here ------------------------------------------------------------------------

    // Queues "YesAndNo" (not automatic, priority 100).
    static void ShowYesNoPopUp(std::function<void()> OnYesButtonClicked,
                               const std::string& messageLocalizeKey,
                               const std::string& headerLocalizeKey = {});
    // Queues "InfoPopUp", automatic when isAuto (priority 100).
    static void ShowInfoPopUp(const std::string& messageLocalizeKey, bool isAuto,
                              std::function<void()> OnPopupClose = {});
    // Queue "LocalCurrencyNotAvailable" / "FuelCurrencyNotAvailable" with the price's currency and
    // amount (not automatic, priority 100).
    static void ShowLocalCurrencyNotAvailablePopup(const StoreSystem::LocalCurrencyBase& currency);
    static void ShowFuelCurrencyNotAvailablePopup(const StoreSystem::LocalCurrencyBase& currency);
    // Announces the next scene, then sends the framework game event "OnViewIsOnAnotherScene_Manual"
    // naming the button, for the navigation graph.
    static void GoToViewWithButton(Common::SceneNames nextSceneName, const std::string& buttonCategory,
                                   const std::string& buttonName);

    // Drops every listener of every event (tests, and a world torn down for a reload).
    static void ClearAllListeners();
};

} // namespace Zentavo::UI
