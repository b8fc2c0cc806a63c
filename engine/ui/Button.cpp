/*
 * Raises onClick for a press, but only when CanBePressed allows it.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!CanBePressed()) {
        return false;
    }
    onClick.Raise();
    return true;
}

} // namespace engine
