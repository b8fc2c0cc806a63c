#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component that can be switched on and off on its own. A disabled behaviour gets no frame
// calls and its routines stop, though its object stays active.
class Behaviour : public Component {
public:
    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;

    bool IsEnabledSelf() const override { return enabledSelf; }

private:
    bool enabledSelf = true;
};

} // namespace engine
