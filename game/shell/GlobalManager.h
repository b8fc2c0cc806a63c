#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::Managers {

class ReferenceManager_Global;

// The persistent scene driver: set up once when it is created, it sets up every global
// sub-manager in one fixed order (clock, saved data, then the managers that read saved values),
// passes enable and disable down to them, and ticks the countdown timers about five times a
// second on unscaled time, so pause and slow motion do not stop them.
class GlobalManager : public engine::MonoBehaviour {
public:
    // Unscaled seconds that must pass, strictly, before the timers are checked again.
    static constexpr float TimerTickSeconds = 0.2f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();

    engine::WeakRef<ReferenceManager_Global> referenceManager_Global;

private:
    bool isInitDone = false;
};

} // namespace Zentavo::Managers
