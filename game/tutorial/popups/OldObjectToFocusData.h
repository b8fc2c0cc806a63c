#pragma once

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Zentavo::UI::Tutorial {

// How a lifted object stood before a focus popup moved it above its dimming, so closing the popup can
// put it back where it was: its parent, its place among its siblings and its pose.
struct OldObjectToFocusData {
    engine::WeakRef<engine::Transform> object;
    engine::WeakRef<engine::Transform> oldParent;
    int oldSiblingIndex = 0;
    bool parentChanged = false;
    engine::Vector3 oldPosition;
    engine::Vector3 oldScale{1.0f, 1.0f, 1.0f};
    engine::Quaternion oldRotation;
};

} // namespace Zentavo::UI::Tutorial
