/*
 * Hooks into two global callbacks while enabled: the asset system's exception handler and the load
 * wrapper's remote-operation callback. Failures reach OnException, which may raise the game's
 * event and then passes them on to the earlier handler; running downloads reach OnRemoteOperation.
 * Disabling puts the earlier handler back and clears the other callback.
 */
#include "game/shell/managers/RemoteOperationManager.h"

#include "engine/core/WeakRef.h"
#include "game/foundation/assets/AddressableLoadWrapper.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/ManagersEventManager.h"

namespace Zentavo::Managers {

void RemoteOperationManager::OnEnableInit() {
    if (installed) {
        return;
    }
    installed = true;
    // Must be read before the new handler is set; otherwise it would hold the new one, and
    // OnException would call itself without end.
    oldHandler = engine::Addressables::GetExceptionHandler();
    const engine::WeakRef<RemoteOperationManager> self(this);
    // A copy for the lambda, which cannot reach the oldHandler member once the manager is gone.
    const engine::Addressables::ExceptionHandler previous = oldHandler;
    // A manager that is gone leaves the previous handler to do its work.
    engine::Addressables::SetExceptionHandler([self, previous](const engine::AsyncOperationHandle<>& handle,
                                                               const engine::AssetLoadException& exception) {
        if (RemoteOperationManager* live = self.get()) {
            live->OnException(handle, exception);
        } else if (previous) {
            previous(handle, exception);
        }
    });
    Helper::AddressableLoadWrapper::OnRemoteOperation = [self](engine::AsyncOperationHandle<> handle) {
        if (RemoteOperationManager* live = self.get()) {
            live->OnRemoteOperation(handle);
        }
    };
}

void RemoteOperationManager::OnDisableInit() {
    if (!installed) {
        return;
    }
    installed = false;
    engine::Addressables::SetExceptionHandler(oldHandler);
    Helper::AddressableLoadWrapper::OnRemoteOperation = nullptr;
}

void RemoteOperationManager::OnException(const engine::AsyncOperationHandle<>& handle,
                                         const engine::AssetLoadException& exception) {
    // Both conditions must hold, so a failure that did not come from the remote provider raises no
    // event.
    if (handle.Status() == engine::AsyncOperationStatus::Failed && exception.remoteProvider) {
        Common::EventManager::ExceptionOccurred(RemoteProviderExceptionMessage);
    }
    // The earlier handler runs in either case, after the event.
    if (oldHandler) {
        oldHandler(handle, exception);
    }
}

void RemoteOperationManager::OnRemoteOperation(const engine::AsyncOperationHandle<>& handle) {
    // An operation that is finished, or whose download part is, has no progress left to show.
    if (!handle.IsDone() && !handle.GetDownloadStatus().isDone) {
        EventManager::ShowRemoteOperationProgress(handle);
    }
}

} // namespace Zentavo::Managers
