/*
 * Decides whether a graphic is drawn, from its own state, its canvases and its group alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Graphic::IsDrawn() const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    return Canvas::IsUnderLiveCanvas(*this) && CanvasGroup::EffectiveAlpha(*this) > 0.0f;
}

} // namespace engine
