#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/events/ScopedSubscription.h"

#include <string>
#include <vector>

namespace Zentavo::Interface {
class ISubManager;
} // namespace Zentavo::Interface

namespace Zentavo::Managers {

class ReferenceManager_Global;

// The persistent scene driver: set up once when it is created, it sets up every global
// sub-manager in one fixed order (the registry, the tear-down registry, the routine runner, the
// active-scene tracker, the clock, saved data, then the managers that read saved values, then the
// first-scene handling), passes enable and disable down to them in their own orders, and ticks the
// countdown timers about five times a second on unscaled time, so pause and slow motion do not
// stop them.
//
// A start in any scene but the first passes through the first scene: two frames after set-up the
// first scene is asked for, and the scene the game started in becomes the one it leads to. During
// a reload of the game the reload itself loads the first scene, so nothing is redirected.
class GlobalManager : public engine::MonoBehaviour {
public:
    // Unscaled seconds that must pass, strictly, before the timers are checked again.
    static constexpr float TimerTickSeconds = 0.2f;
    // Unscaled seconds between checks for reminders that are due.
    static constexpr float NotificationCheckSeconds = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();

    // The sub-managers told of enable and of disable, in the order they are told; a sub-manager
    // missing from the registry stands as nullptr and is skipped.
    std::vector<Interface::ISubManager*> EnableOrder() const;
    std::vector<Interface::ISubManager*> DisableOrder() const;

    engine::WeakRef<ReferenceManager_Global> referenceManager_Global;

    // Whether the game started in a race scene; set once at start-up.
    bool isFirstLoadedSceneIsRaceScene = false;

private:
    void SetFirstLoadedScene();
    void DealWithIfNotFirstScene();
    engine::Routine LoadFirstSceneAfterTwoFrames(std::string firstScene);
    // Offline: the season list falls back to the bundled title data.
    void OnCloudBackendLoginFail();

    bool isInitDone = false;
    float notificationTimer = 0.0f;
    engine::ScopedSubscription loginFailSubscription;
};

} // namespace Zentavo::Managers
