/*
 * Keeps the options in one process-wide list that Register replaces as a whole rather than
 * extends.
 */
#include "engine/backend/DebugMenu.h"

namespace engine {

namespace {

std::vector<DebugMenuOption>& Registered() {
    static std::vector<DebugMenuOption> options;
    return options;
}

} // namespace

void DebugMenu::Register(std::vector<DebugMenuOption> options) {
    Registered() = std::move(options);
}

const std::vector<DebugMenuOption>& DebugMenu::Options() {
    return Registered();
}

// The first option of that name wins, whatever its category. The pointer is good only until the
// next Register or Clear.
const DebugMenuOption* DebugMenu::Find(std::string_view name) {
    for (const DebugMenuOption& option : Registered()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

void DebugMenu::Clear() {
    Registered().clear();
}

} // namespace engine
