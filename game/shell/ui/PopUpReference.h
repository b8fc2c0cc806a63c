#pragma once

#include "engine/core/WeakRef.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class UIPopup;
}

namespace Zentavo::UI {

class PopUpBase;

// The popup manager's record of one opened or queued popup: what to open and with which data,
// the instance once made, the queue's facts about it, and the manager's three callbacks, which
// TryInstantiate connects to the instance's show-finished, hide-started and hide-finished.
class PopUpReference : public std::enable_shared_from_this<PopUpReference> {
public:
    using Callback = std::function<void(const std::shared_ptr<PopUpReference>&)>;

    PopUpReference(std::string popUpName, std::any data, bool isOnQueue, int priority, bool isAutoPopUp,
                   bool isMainMenuOnlyPopUp, Callback onShowFinished, Callback onHideStart,
                   Callback onHideFinished);

    std::string PopUpName;
    std::any popUpData;
    engine::WeakRef<engine::UIPopup> UiPopup;
    engine::WeakRef<PopUpBase> popUpBase;
    bool IsMainMenuOnlyPopUp = false;
    bool IsAutoPopUp = false;
    bool IsOnQueue = false;
    int Priority = 0;

    // The instance was made (it may have been destroyed since).
    bool IsInstantiated() const { return instantiated; }
    // Makes the instance on first use; false when the popup has no template.
    bool TryInstantiate();
    void OnEnableInit();
    void OnDisableInit();
    void OnEnableInitAfterShow();
    void OnDestroyInit();
    void OnDisableInitAfterHide();

private:
    Callback onShowFinished;
    Callback onHideStart;
    Callback onHideFinished;
    bool instantiated = false;
};

} // namespace Zentavo::UI
