/*
 * Looks up layout parts by path for one named screen, logging the missing ones, and attaches
 * layout helpers to objects.
 */
#include "game/ui/garage/GarageScreenParts.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"

#include <utility>

namespace Zentavo::UI {

GarageScreenParts::GarageScreenParts(std::string screen) : screen_(std::move(screen)) {}

// The path is relative to root, as in Cars/Slot2/Card, and the whole chain has to exist.
engine::GameObject* GarageScreenParts::Child(const engine::GameObject& root, const std::string& path) const {
    engine::Transform* found = root.transform()->Find(path);
    if (found == nullptr) {
        engine::Debug::LogError(screen_ + ": no element \"" + path + "\" under " + root.name);
        return nullptr;
    }
    return found->gameObject();
}

LayoutHelperManager* GarageScreenParts::AddLayoutHelper(engine::GameObject& object) {
    auto* helper = object.AddComponent<LayoutHelperManager>();
    helper->_rectTransform = object.GetComponent<engine::RectTransform>();
    // An object without a LayoutGroup still gets a helper, just with no group added, so callers
    // can use the result untested.
    if (auto* group = object.GetComponent<engine::LayoutGroup>()) {
        helper->layoutGroups.emplace_back(group);
    }
    return helper;
}

} // namespace Zentavo::UI
