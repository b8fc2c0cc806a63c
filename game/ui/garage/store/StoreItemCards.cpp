/*
 * Holds one table from template name to builder function, which Register fills and Create searches
 * to make a card.
 */
#include "game/ui/garage/store/StoreItemCards.h"

#include "engine/log/Debug.h"

#include <map>

namespace Zentavo::UI {

namespace {

// Built at first use, so it is ready however early a template registers.
std::map<std::string, StoreItemCards::Builder>& Builders() {
    static std::map<std::string, StoreItemCards::Builder> builders;
    return builders;
}

} // namespace

void StoreItemCards::Register(const std::string& templateName, Builder builder) {
    // Registering a name again replaces its earlier builder.
    Builders()[templateName] = std::move(builder);
}

StoreItemUI* StoreItemCards::Create(const std::string& templateName, engine::Transform* parent) {
    const auto found = Builders().find(templateName);
    // Calling an empty std::function would throw, so it counts as not found.
    if (found == Builders().end() || !found->second) {
        engine::Debug::LogError("Store: no card template \"" + templateName + "\"");
        return nullptr;
    }
    return found->second(parent);
}

void StoreItemCards::Clear() {
    Builders().clear();
}

} // namespace Zentavo::UI
