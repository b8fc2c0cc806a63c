/*
 * Turns static calls into raises of the hub's events. Most methods forward their arguments
 * unchanged, so the result depends wholly on who is subscribed at that moment. The Show methods
 * build on this by packing their arguments into a popup's data type and going through
 * AddPopUpToQueue, while GoToViewWithButton joins a scene announcement with a framework message.
 * The events are static and shared by the whole program, so listeners stay until they unsubscribe
 * or ClearAllListeners runs.
 */
#include "game/shell/ui/UIEventManager.h"

#include "engine/log/Debug.h"
#include "engine/ui/UIMessages.h"
#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/ui/InfoPopUpData.h"
#include "game/shell/ui/LocalCurrencyNotAvailablePopupData.h"
#include "game/shell/ui/SceneState.h"
#include "game/shell/ui/UIButtonData.h"
#include "game/shell/ui/YesNoPopUpData.h"

#include <utility>

namespace Zentavo::UI {

namespace {

// Equal to the default priority of AddPopUpToQueue, so popups queued by the helpers below rank the
// same as those queued without a priority.
constexpr int ordinaryPriority = 100;

// Both currency popups get this one data type, so each must take out
// LocalCurrencyNotAvailablePopupData. Type and price are read when the popup is requested, not
// when it is shown.
LocalCurrencyNotAvailablePopupData NotAvailableData(const StoreSystem::LocalCurrencyBase& currency) {
    return {currency.LocalCurrencyType(), currency.Price()};
}

} // namespace

// With no listener the raise yields no value, which value_or turns into a null pointer. Callers
// that keep the reference must test it before use.
PopUpReferencePtr EventManager::AddPopUpToQueue(const std::string& popupName, const std::any& data,
                                                bool isAuto, bool mainMenuOnly, int priority, bool onlyOnce) {
    return OnAddPopUpToQueue.Raise(popupName, data, isAuto, mainMenuOnly, priority, onlyOnce)
        .value_or(nullptr);
}

PopUpReferencePtr EventManager::OpenPopUp(const std::string& popupName, const std::any& data) {
    return OnOpenPopUp.Raise(popupName, data).value_or(nullptr);
}

// The reference is forwarded as it is, so a null one from an unanswered AddPopUpToQueue reaches
// the listeners too.
void EventManager::HideOrRemoveFromQueue(const PopUpReferencePtr& popUpReference) {
    OnHideOrRemoveFromQueue.Raise(popUpReference);
}

void EventManager::SetNextSceneName(const std::string& sceneName) {
    OnSetNextSceneName.Raise(sceneName);
}

void EventManager::SetNextSceneName(Common::SceneNames sceneName) {
    // Returning here keeps the constants holder untouched when nobody would receive the name, and
    // also means an unknown scene is not reported in that case.
    if (!OnSetNextSceneName.HasListeners()) {
        return;
    }
    const auto& scenes = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    const auto entry = scenes.find(sceneName);
    // A scene without a table entry is logged by its enum number and no listener is called, so
    // whatever name listeners held before stays in place.
    if (entry == scenes.end()) {
        engine::Debug::LogError("SetNextSceneName: the scene table has no entry for " +
                                std::to_string(static_cast<int>(sceneName)));
        return;
    }
    // The entry's text selects the string overload, which does the actual raise, so listeners see
    // names in one form whichever overload was called.
    SetNextSceneName(entry->second.SceneName);
}

void EventManager::GoToSceneState(const SceneState& sceneState, bool returnToScene, bool returnToNode,
                                  bool clearStack) {
    OnGoToSceneState.Raise(sceneState, returnToScene, returnToNode, clearStack);
}

void EventManager::LoadScene(const std::string& sceneName, bool returnCurrentSceneOnBack,
                             bool returnCurrentNodeOnBack) {
    OnLoadScene.Raise(sceneName, returnCurrentSceneOnBack, returnCurrentNodeOnBack);
}

void EventManager::TryToAddCustomizationItemToCart(CarSystem::CustomizationItem* item,
                                                   bool isThisItemSavedItem) {
    OnTryToAddCustomizationItemToCart.Raise(item, isThisItemSavedItem);
}

void EventManager::SetCustomizationItemToSavedItemByCustomizationType(
    Common::CustomizationType customizationType) {
    OnSetCustomizationItemToSavedItemByCustomizationType.Raise(customizationType);
}

void EventManager::SetCustomizationItemToSavedItemFromPurchase(CarSystem::CustomizationItem* item) {
    OnSetCustomizationItemToSavedItemFromPurchase.Raise(item);
}

void EventManager::RaceCardAsButtonClicked(CarSystem::RaceCategoryListHolder_SO* raceCategory) {
    OnRaceCardAsButtonClicked.Raise(raceCategory);
}

void EventManager::ViewHeaderAndBackButtonComponenetTriggered(ViewHeaderAndBackButtonDataComponent* component,
                                                              bool enable) {
    OnViewHeaderAndBackButtonComponenetTriggered.Raise(component, enable);
}

void EventManager::BlurrViewEnabled(bool isEnabled) {
    OnBlurrViewEnabled.Raise(isEnabled);
}

void EventManager::RefreshBlur(float fov, engine::Vector3 pos, engine::Quaternion rot) {
    OnRefreshBlur.Raise(fov, pos, rot);
}

void EventManager::SetViewCanveses(bool isEnabled) {
    OnSetViewCanveses.Raise(isEnabled);
}

void EventManager::MainMenuViewCarInfoUICanvasControlWhenDailyRewardPoppedUp(bool isPlaying) {
    OnMainMenuViewCarInfoUICanvasControlWhenDailyRewardPopedUp.Raise(isPlaying);
}

void EventManager::SetTopMostTransform(engine::Transform* transform, engine::Vector3 position) {
    OnSetTopMostTransform.Raise(transform, position);
}

void EventManager::CameraSnappedToCategoryButton(engine::Vector3 position) {
    OnCameraSnappedToCategoryButton.Raise(position);
}

void EventManager::HidePackRewardsPopup() {
    OnHidePackRewardsPopup.Raise();
}

void EventManager::HideFuelCurrencyNotEnoughPopup() {
    OnHideFuelCurrencyNotEnoughPopup.Raise();
}

// The popup's reference is dropped, so a caller that must withdraw the popup later has to call
// AddPopUpToQueue itself. An empty header key is filled in by YesNoPopUp when it is enabled.
void EventManager::ShowYesNoPopUp(std::function<void()> OnYesButtonClicked,
                                  const std::string& messageLocalizeKey,
                                  const std::string& headerLocalizeKey) {
    // The std::any must hold exactly YesNoPopUpData, because YesNoPopUp casts to that type and
    // falls back to blank data on any other. The action is stored inside the any, so it must stay
    // valid until the popup closes, which may be long after this call.
    YesNoPopUpData data{std::move(OnYesButtonClicked), messageLocalizeKey, headerLocalizeKey};
    AddPopUpToQueue(std::string(Helper::PopUpNameStrings::YesAndNo), std::any(std::move(data)), false, false,
                    ordinaryPriority);
}

void EventManager::ShowInfoPopUp(const std::string& messageLocalizeKey, bool isAuto,
                                 std::function<void()> OnPopupClose) {
    // The close action may be empty, as it is by default, so the code that takes this data out
    // must test it before calling.
    InfoPopUpData data{messageLocalizeKey, std::move(OnPopupClose)};
    AddPopUpToQueue(std::string(Helper::PopUpNameStrings::InfoPopUp), std::any(std::move(data)), isAuto,
                    false, ordinaryPriority);
}

void EventManager::ShowLocalCurrencyNotAvailablePopup(const StoreSystem::LocalCurrencyBase& currency) {
    AddPopUpToQueue(std::string(Helper::PopUpNameStrings::LocalCurrencyNotAvailable),
                    std::any(NotAvailableData(currency)), false, false, ordinaryPriority);
}

void EventManager::ShowFuelCurrencyNotAvailablePopup(const StoreSystem::LocalCurrencyBase& currency) {
    AddPopUpToQueue(std::string(Helper::PopUpNameStrings::FuelCurrencyNotAvailable),
                    std::any(NotAvailableData(currency)), false, false, ordinaryPriority);
}

// The category comes before the name here, but UIButtonData takes the name first, so the two are
// swapped below. For example, category "Menu" and name "Play" give buttonName "Play" and
// buttonCategory "Menu". Both are strings, so the compiler would not notice a mix-up.
void EventManager::GoToViewWithButton(Common::SceneNames nextSceneName, const std::string& buttonCategory,
                                      const std::string& buttonName) {
    // Done before the message is sent, so a receiver that reacts by changing scene finds the name
    // already announced. The message still goes out when the scene has no table entry.
    SetNextSceneName(nextSceneName);
    engine::UIMessages::Send(
        UIButtonData(std::string(Helper::GameEventNameStrings::OnViewIsOnAnotherScene_Manual), buttonName,
                     buttonCategory));
}

// Covers both popup queries and each plain event of the hub. An event added to the header needs a
// line here too, or its listeners would survive a reload and be called on objects of the old
// world.
void EventManager::ClearAllListeners() {
    OnAddPopUpToQueue.Clear();
    OnOpenPopUp.Clear();
    OnHideOrRemoveFromQueue.Clear();
    OnSetNextSceneName.Clear();
    OnGoToSceneState.Clear();
    OnLoadScene.Clear();
    OnTryToAddCustomizationItemToCart.Clear();
    OnSetCustomizationItemToSavedItemByCustomizationType.Clear();
    OnSetCustomizationItemToSavedItemFromPurchase.Clear();
    OnRaceCardAsButtonClicked.Clear();
    OnViewHeaderAndBackButtonComponenetTriggered.Clear();
    OnBlurrViewEnabled.Clear();
    OnRefreshBlur.Clear();
    OnSetViewCanveses.Clear();
    OnMainMenuViewCarInfoUICanvasControlWhenDailyRewardPopedUp.Clear();
    OnSetTopMostTransform.Clear();
    OnCameraSnappedToCategoryButton.Clear();
    OnHidePackRewardsPopup.Clear();
    OnHideFuelCurrencyNotEnoughPopup.Clear();
}

} // namespace Zentavo::UI
