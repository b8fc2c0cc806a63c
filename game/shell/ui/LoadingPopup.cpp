/*
 * Drives a scene change from the popup's lifecycle. OnEnableInit announces the scene;
 * OnEnableInitAfterShow starts the load, sets the number of events to wait for and subscribes to
 * them. Load completion and the readiness events all end in OnEvent, which counts down and starts
 * HideAfterAFrame once. OnLoaded takes the failure path instead, and Unsubscribe is shared by
 * failure and disable.
 */
#include "game/shell/ui/LoadingPopup.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/ui/UIMessages.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/ManagersEventManager.h"

namespace Zentavo::UI {

namespace {

bool IsScene(Common::SceneNames scene, const std::string& sceneName) {
    const auto& table = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    const auto found = table.find(scene);
    return found != table.end() && found->second.SceneName == sceneName;
}

} // namespace

int LoadingPopup::RequiredEventCount(const std::string& sceneName) {
    if (Common::GlobalConstantsHolder_SO::IsMainMenuScene(sceneName) ||
        Common::GlobalConstantsHolder_SO::IsRaceScene(sceneName) ||
        IsScene(Common::SceneNames::CarUnlockScene, sceneName)) {
        return 3;
    }
    if (IsScene(Common::SceneNames::Map_3D, sceneName)) {
        return 2;
    }
    // Any other name, including one absent from the scene table, waits for a single event, which
    // the completed load itself supplies.
    return 1;
}

void LoadingPopup::OnEnableInit() {
    PopUpBaseWithData::OnEnableInit();
    const LoadingPopupData* request = Data();
    Managers::EventManager::WillStartLoadingScene(request != nullptr ? request->SceneName : std::string{});
}

void LoadingPopup::OnEnableInitAfterShow() {
    PopUpBase::OnEnableInitAfterShow();
    const LoadingPopupData* request = Data();
    sceneName = request != nullptr ? request->SceneName : std::string{};
    engine::UIMessages::SendGameEvent(std::string(Helper::GameEventNameStrings::StartLoadScene));
    const std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    // Activation is held back until the count and the ready flag have been set for this scene,
    // then released.
    operation->allowSceneActivation = false;
    requiredEventCountToCloseLoadingPopUpInCurrentScene = RequiredEventCount(sceneName);
    readyStarted = false;
    operation->allowSceneActivation = true;
    CarSystem::EventManager::OnAllCarsInGarageAreInstantiated.Subscribe(this, &LoadingPopup::OnEvent);
    CarSystem::EventManager::OnAllCarsInRaceAreSpawned.Subscribe(this, &LoadingPopup::OnEvent);
    Common::EventManager::OnAdditiveScenesLoaded.Subscribe(this, &LoadingPopup::OnAdditiveScenesLoaded);
    subscribed = true;
    // The load may finish after the popup has gone, so the callback holds a weak reference and
    // does nothing in that case.
    const engine::WeakRef<LoadingPopup> self(this);
    operation->AddCompleted([self](engine::AsyncOperation& done) {
        if (LoadingPopup* popup = self.get()) {
            popup->OnLoaded(done);
        }
    });
}

void LoadingPopup::OnLoaded(engine::AsyncOperation& operation) {
    if (operation.failed()) {
        engine::Debug::LogError("The scene \"" + sceneName + "\" could not be loaded: " + operation.error());
        // The listeners go first, so readiness events that still arrive can no longer count down
        // and announce a scene that failed to load.
        Unsubscribe();
        HideSelf();
        Common::EventManager::ExceptionOccurred("The scene " + sceneName + " could not be loaded.");
        return;
    }
    OnEvent();
}

void LoadingPopup::OnDisableInit() {
    PopUpBase::OnDisableInit();
    Unsubscribe();
}

void LoadingPopup::Unsubscribe() {
    // The subscriptions are made only after the show has finished, so a popup disabled earlier has
    // nothing to release.
    if (!subscribed) {
        return;
    }
    subscribed = false;
    CarSystem::EventManager::OnAllCarsInGarageAreInstantiated.Unsubscribe(this, &LoadingPopup::OnEvent);
    CarSystem::EventManager::OnAllCarsInRaceAreSpawned.Unsubscribe(this, &LoadingPopup::OnEvent);
    Common::EventManager::OnAdditiveScenesLoaded.Unsubscribe(this, &LoadingPopup::OnAdditiveScenesLoaded);
}

void LoadingPopup::OnAdditiveScenesLoaded() {
    // Dropping the listener at the first call makes additive loading count once, even if the event
    // is raised again during this load.
    Common::EventManager::OnAdditiveScenesLoaded.Unsubscribe(this, &LoadingPopup::OnAdditiveScenesLoaded);
    OnEvent();
}

void LoadingPopup::OnEvent() {
    --requiredEventCountToCloseLoadingPopUpInCurrentScene;
    // With a count of 3 the first two events leave 2 and 1 and return here; the third reaches 0
    // and goes on. A fourth would make it -1, and readyStarted then prevents a second hide and
    // announcement.
    if (requiredEventCountToCloseLoadingPopUpInCurrentScene > 0 || readyStarted) {
        return;
    }
    readyStarted = true;
    StartCoroutine(HideAfterAFrame());
}

engine::Routine LoadingPopup::HideAfterAFrame() {
    co_await engine::NextFrame{1};
    // The hide is requested before SceneReadyToPlay, so listeners to that event run when this
    // popup is already on its way out.
    HideSelf();
    engine::Debug::Log("Scene ready to play: " + sceneName);
    Common::EventManager::SceneReadyToPlay();
}

} // namespace Zentavo::UI
