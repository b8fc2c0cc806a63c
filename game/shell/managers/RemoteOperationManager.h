#pragma once

#include "engine/assets/Addressables.h"
#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

namespace Zentavo::Managers {

// Turns a failed download of remote content into the game's exception event (whose popup reloads
// the game) and reports downloads under way so a progress popup can follow them. Failures of other
// kinds pass on untouched to the handler that was in place before.
class RemoteOperationManager final : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr const char* RemoteProviderExceptionMessage = "REMOTE PROVIDER EXCEPTION";

    void InitAwake() override {}
    void OnEnableInit() override;
    void OnDisableInit() override;

    void OnException(const engine::AsyncOperationHandle<>& handle,
                     const engine::AssetLoadException& exception);
    void OnRemoteOperation(const engine::AsyncOperationHandle<>& handle);

private:
    engine::Addressables::ExceptionHandler oldHandler;
    bool installed = false;
};

} // namespace Zentavo::Managers
