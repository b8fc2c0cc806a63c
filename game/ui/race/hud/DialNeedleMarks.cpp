/*
 * Spreads the needle's child marks evenly between two radii along its current angle, once a frame.
 */
#include "game/ui/race/hud/DialNeedleMarks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Zentavo::UI {

engine::Vector2 DialNeedleMarks::PointAt(float zDegrees, float radius) const {
    const float radians = (zDegrees + directionAtZero) * engine::Mathf::Deg2Rad;
    // Angles run counterclockwise from straight up, hence the minus on x: a z of 15 plus 75 gives
    // 90 degrees, the point (-radius, 0).
    return {-std::sin(radians) * radius, std::cos(radians) * radius};
}

void DialNeedleMarks::LateUpdate() {
    engine::Transform* needle = transform();
    const int count = needle->childCount();
    if (count == 0) {
        return;
    }
    const float z = needle->localEulerAngles().z;
    for (int i = 0; i < count; ++i) {
        auto* mark = needle->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
        if (mark == nullptr) {
            continue;
        }
        // With the default radii three marks sit at 110, 137.5 and 165. A lone mark goes to the
        // outer radius, as its share would divide by zero.
        const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        mark->SetAnchoredPosition(PointAt(z, innerRadius + (outerRadius - innerRadius) * share));
    }
}

} // namespace Zentavo::UI
