#pragma once

#include "engine/core/Routine.h"
#include "game/shell/ui/PopUpBase.h"

#include <memory>
#include <string>

namespace engine {
class AsyncOperation;
}

namespace Zentavo::UI {

struct LoadingPopupSceneData {
    std::string SceneName;
};

// The popup every scene change goes through. Once shown it sends "StartLoadScene" (the old scene
// tears down), loads the scene alone, lets it activate as soon as it is loaded, and waits for the
// new scene's readiness events (main menu 3, race 3, 3D map 2, car-unlock scene 3, others 1:
// the load itself, the cars placed, the additive scenes in). Then, one frame later, it hides and
// the scene is announced ready to play, once.
//
// A scene that cannot be loaded is logged and reported as an exception (whose popup reloads the
// game) instead of leaving the loading screen up for ever.
class LoadingPopup final : public PopUpBaseWithData<LoadingPopupSceneData> {
public:
    using LoadingPopupData = LoadingPopupSceneData;

    int requiredEventCountToCloseLoadingPopUpInCurrentScene = 0;

    // Readiness events the scene of that name raises once loaded.
    static int RequiredEventCount(const std::string& sceneName);

    // Announces the scene about to load, so the music fades as the popup opens.
    void OnEnableInit() override;
    void OnEnableInitAfterShow() override;
    void OnDisableInit() override;

private:
    void OnEvent();
    void OnAdditiveScenesLoaded();
    void OnLoaded(engine::AsyncOperation& operation);
    void Unsubscribe();
    engine::Routine HideAfterAFrame();

    std::string sceneName;
    bool readyStarted = false;
    bool subscribed = false;
};

} // namespace Zentavo::UI
