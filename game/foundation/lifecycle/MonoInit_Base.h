#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

namespace Zentavo::Common {

// The base of components that their owner drives through OnEnableInit/OnDisableInit instead of
// the engine's own calls. FirstInit runs exactly once: at the first OnEnableInit or
// DealWithFirstInit, whichever comes first. An override of OnEnableInit calls the base first.
class MonoInit_Base : public engine::MonoBehaviour, public Interface::IMonoInit {
public:
    void FirstInit() override {}
    void OnEnableInit() override;
    void OnDisableInit() override {}

    // The once-only set-up alone, for owners that want it without enabling.
    void DealWithFirstInit();

    bool IsInited() const { return isInited; }

protected:
    MonoInit_Base() = default;
    MonoInit_Base(const MonoInit_Base& other) = default;

    bool isInited = false;
};

} // namespace Zentavo::Common
