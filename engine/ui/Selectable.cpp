/*
 * Works out at each call whether a control may react; IsInteractable does not itself test
 * isActiveAndEnabled, while CanBePressed does.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactableValue && CanvasGroup::AllowsInteraction(*this);
}

bool Selectable::CanBePressed() const {
    return isActiveAndEnabled() && IsInteractable() && Canvas::IsUnderLiveCanvas(*this);
}

} // namespace engine
