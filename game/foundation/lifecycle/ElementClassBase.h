#pragma once

#include "game/foundation/lifecycle/LifecycleInterfaces.h"

namespace Zentavo::Common {

// The base of plain (non-component) elements that their owner enables and disables, such as a
// timer's controller or a screen's sub-element. FirstInit runs exactly once, at the first
// OnEnableInit or DealWithFirstInit; Enabled follows OnEnableInit/OnDisableInit.
class ElementClassBase : public Interface::IMonoInit {
public:
    ~ElementClassBase() override = default;

    void FirstInit() override {}
    // The once-only set-up, then Enabled.
    void OnEnableInit() override;
    void OnDisableInit() override;

    // The once-only set-up alone, for owners that want it without enabling.
    void DealWithFirstInit();

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    bool IsInited() const { return isInited; }

protected:
    ElementClassBase() = default;
    ElementClassBase(const ElementClassBase&) = default;
    ElementClassBase& operator=(const ElementClassBase&) = default;

    bool isInited = false;

private:
    bool enabled = false;
};

} // namespace Zentavo::Common
