/*
 * Implements the hub's raise operations, nearly all of which pass their arguments straight to the
 * one static event they belong to. The two queries also turn a missing answer into a plain value,
 * and PauseGame sets the time scale before it raises. The events and the main menu source are
 * static and shared by the whole program, so subscriptions last until they are removed or
 * ClearAllListeners drops them.
 */
#include "game/foundation/events/CommonEventManager.h"

#include "engine/animation/TimeScaleController.h"

namespace Zentavo::Common {

bool EventManager::HasCurrentPopUp() {
    // The last answer counts, not a combination: if one listener says true and a later one false,
    // the result is false.
    return OnHasCurrentPopUp.Raise().value_or(false);
}

void EventManager::RewardedVideoStateChanged() {
    OnRewardedVideoStateChanged.Raise();
}

void EventManager::CameraRigCameraChanged(engine::VirtualCamera* toCamera) {
    OnCameraRigCameraChanged.Raise(toCamera);
}

void EventManager::CameraRigCameraLive(engine::VirtualCamera* toCamera) {
    OnCameraRigCameraLive.Raise(toCamera);
}

void EventManager::StockHasChanged(Stock_SO* stockSO) {
    OnStockHasChanged.Raise(stockSO);
}

void EventManager::AddUnbiasedTimedObjectToList(
    const std::shared_ptr<UnbiasedTimerObject>& unbiasedTimerObject, bool save) {
    OnAddUnbiasedTimedObjectToList.Raise(unbiasedTimerObject, save);
}

std::shared_ptr<UnbiasedTimerObject> EventManager::GetUnbiasedTimer(const std::string& saveName) {
    // No listener and a listener that answers null look the same to the caller.
    return OnGetUnbiasedTimer.Raise(saveName).value_or(nullptr);
}

void EventManager::ReloadGameStarted() {
    OnReloadGameStarted.Raise();
}

void EventManager::SceneReadyToPlay() {
    OnSceneReadyToPlay.Raise();
}

void EventManager::MainMenuCameraIdleMovement() {
    OnMainMenuCameraIdleMovement.Raise();
}

void EventManager::MainMenuCameraBackFromIdleMovement() {
    OnMainMenuCameraBackFromIdleMovement.Raise();
}

void EventManager::PauseGame(bool value) {
    // In the main menu the pause is only news for the listeners; time keeps its scale.
    const bool inMainMenu = isMainMenuSceneSource && isMainMenuSceneSource();
    // The time scale is set before the listeners run, so they already see the new state, and it
    // stays set if one of them throws. The scene is asked about at each call: a game paused
    // outside the main menu and resumed inside it would not have its pause lifted here.
    if (!inMainMenu) {
        // The pause multiplies with a running slow motion instead of overriding it.
        engine::TimeScaleController::SetPaused(value);
    }
    OnPauseGame.Raise(value);
}

void EventManager::AdditiveScenesLoaded() {
    OnAdditiveScenesLoaded.Raise();
}

void EventManager::CurrencyChange(LocalCurrencyType currencyType, double difference) {
    OnCurrencyChange.Raise(currencyType, difference);
}

void EventManager::PlayerLevelUp(int level) {
    OnPlayerLevelUp.Raise(level);
}

void EventManager::PlayerEarnedXp(float xp) {
    OnPlayerEarnedXp.Raise(xp);
}

void EventManager::SettingsChanged(int qualityIndex) {
    OnSettingsChanged.Raise(qualityIndex);
}

void EventManager::LanguageChanged() {
    OnLanguageChanged.Raise();
}

void EventManager::ExceptionOccurred(const std::string& msg) {
    OnExceptionOccurred.Raise(msg);
}

void EventManager::LoadScene(const std::string& sceneName) {
    // Only announces the request; the loading is up to the listeners. They get the name by
    // reference, so one that needs it after the raise must copy it.
    OnLoadScene.Raise(sceneName);
}

void EventManager::ReturnPreviousScene() {
    OnReturnPreviousScene.Raise();
}

void EventManager::RegisterEngineEventFunction(EngineEventFunction engineEventFunction,
                                               engine::Component* owner,
                                               const std::function<void()>& action) {
    // The action goes to the listeners by reference and is not run here. A listener that keeps it
    // for a later callback needs its own copy, since the caller's object may be gone by then.
    OnRegisterEngineEventFunction.Raise(engineEventFunction, owner, action);
}

void EventManager::TriggerManualTutorial(const std::string& nodeName, const TutorialTriggerData& data) {
    OnTriggerManualTutorial.Raise(nodeName, data);
}

// The events are listed by hand, so a new event in the header needs its own line here or its
// listeners survive the reset. The main menu source is not a listener and stays installed.
void EventManager::ClearAllListeners() {
    OnRewardedVideoStateChanged.Clear();
    OnCameraRigCameraChanged.Clear();
    OnCameraRigCameraLive.Clear();
    OnStockHasChanged.Clear();
    OnAddUnbiasedTimedObjectToList.Clear();
    OnHasCurrentPopUp.Clear();
    OnGetUnbiasedTimer.Clear();
    OnReloadGameStarted.Clear();
    OnSceneReadyToPlay.Clear();
    OnMainMenuCameraIdleMovement.Clear();
    OnMainMenuCameraBackFromIdleMovement.Clear();
    OnPauseGame.Clear();
    OnAdditiveScenesLoaded.Clear();
    OnCurrencyChange.Clear();
    OnPlayerLevelUp.Clear();
    OnPlayerEarnedXp.Clear();
    OnSettingsChanged.Clear();
    OnLanguageChanged.Clear();
    OnExceptionOccurred.Clear();
    OnLoadScene.Clear();
    OnReturnPreviousScene.Clear();
    OnRegisterEngineEventFunction.Clear();
    OnTriggerManualTutorial.Clear();
}

void EventManager::SetIsMainMenuSceneSource(std::function<bool()> source) {
    // Replaces any earlier source, so only one is in force. It is called later, from PauseGame, so
    // whatever it captures must live until it is replaced or removed.
    isMainMenuSceneSource = std::move(source);
}

} // namespace Zentavo::Common
