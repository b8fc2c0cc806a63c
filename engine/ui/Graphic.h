#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// The base of what a UI tree draws (images, texts): a tint and whether it catches the pointer.
// A disabled graphic is not drawn; its object and children are unaffected.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Live, under a live canvas, and not faded out by its canvas groups.
    bool IsDrawn() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

} // namespace engine
