#pragma once

#include "game/shell/ui/ElementBase.h"

namespace Zentavo::UI {

// A screen element with per-frame work, ticked by its owner while enabled.
class ElementBaseUpdate : public ElementBase, public Interface::IUpdateInit {
public:
    void UpdateInit(float deltaTime) override = 0;

protected:
    ElementBaseUpdate() = default;
    ElementBaseUpdate(const ElementBaseUpdate&) = default;
};

} // namespace Zentavo::UI
