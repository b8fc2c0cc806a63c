/*
 * Keeps a behaviour's own on/off switch and leaves it to RefreshLiveness to run the transition a
 * change calls for.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabledSelf == value) {
        return;
    }
    enabledSelf = value;
    RefreshLiveness();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabledSelf && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

} // namespace engine
