#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

// Screen elements: the owner-driven lifecycle every widget of the game follows.
//
// The engine's own enable and disable calls never drive a screen element. Its owner (a view
// manager, a popup, a scene driver, the list that spawned it) calls, in this order:
//   - OnEnableInit: the first call runs FirstInit exactly once, then the element is Enabled;
//   - UpdateInit(deltaTime) each frame for per-frame elements, while enabled;
//   - OnDisableInit: the element is no longer Enabled.
// An override calls the base operation first, so FirstInit has run before any enable work of the
// subclass. Plain (non-component) pieces of a manager follow the same rule through
// ZentavoUIComponent; UIManagerBase owns a list of those. Elements are made and removed through
// ElementBaseInstantiationHelper, which hands the caller's set-up data in before the first enable.

namespace Zentavo::UI {

// The scene-component root of the lifecycle above.
class ElementBase : public engine::MonoBehaviour, public Interface::IMonoInit {
public:
    void FirstInit() override {}
    void OnEnableInit() override;
    void OnDisableInit() override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    bool IsInited() const { return isInited; }

protected:
    ElementBase() = default;
    // A copy is a new element: not yet set up, not enabled, whatever state the original was in.
    ElementBase(const ElementBase& other) : engine::MonoBehaviour(other), Interface::IMonoInit(other) {}

    bool isInited = false;

private:
    bool enabled = false;
};

} // namespace Zentavo::UI
