/*
 * Keeps one process-wide list of lifted objects, each with the parent and sibling index it had,
 * and works out from it the child order a parent had before the lifts. The list stands in lifting
 * order, which ChildAt needs when it replays the records from the newest back.
 */
#include "game/tutorial/LiftedChildren.h"

#include <algorithm>

namespace Zentavo::Tutorial {

std::vector<LiftedChildren::Record>& LiftedChildren::Records() {
    static std::vector<Record> records;
    return records;
}

void LiftedChildren::Lift(engine::Transform& object, engine::Transform& parent, int siblingIndex) {
    // Lifting an object again replaces its record and moves it to the end of the order.
    Return(object);
    Records().push_back({engine::WeakRef<engine::Transform>(&object),
                         engine::WeakRef<engine::Transform>(&parent), siblingIndex});
}

void LiftedChildren::Return(const engine::Transform& object) {
    std::vector<Record>& records = Records();
    std::erase_if(records, [&object](const Record& record) {
        const engine::Transform* lifted = record.object.get();
        return lifted == nullptr || lifted == &object || record.parent.get() == nullptr;
    });
}

engine::Transform* LiftedChildren::ChildAt(const engine::Transform& parent, int index) {
    std::vector<engine::Transform*> children;
    children.reserve(static_cast<std::size_t>(parent.childCount()));
    for (int child = 0; child < parent.childCount(); ++child) {
        children.push_back(parent.GetChild(child));
    }
    // Put back as the popups would, the last lifted first.
    const std::vector<Record>& records = Records();
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        engine::Transform* object = record->object.get();
        if (object == nullptr || record->parent.get() != &parent) {
            continue;
        }
        // From A, B, C, D, lifting B (at 1) and then C (by then also at 1) leaves A, D. Replayed
        // backwards, C goes in at 1 and then B at 1, which gives A, B, C, D. The clamp keeps the
        // insert in range when the parent has fewer children than it had at the lift.
        const auto at =
            static_cast<std::size_t>(std::clamp(record->siblingIndex, 0, static_cast<int>(children.size())));
        children.insert(children.begin() + static_cast<std::ptrdiff_t>(at), object);
    }
    if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)];
}

} // namespace Zentavo::Tutorial
