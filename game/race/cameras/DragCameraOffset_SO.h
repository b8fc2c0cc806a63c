#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/math/Vector3.h"

namespace Zentavo::InGameSystem {

// The drag camera's follow offsets in front of and behind the car. Kept with the track; nothing
// reads them yet.
class DragCameraOffset_SO : public engine::DataAsset {
public:
    engine::Vector3 frontFollowOffset;
    engine::Vector3 backFollowOffset;

    engine::Vector3 FrontFollowOffset() const { return frontFollowOffset; }
    engine::Vector3 BackFollowOffset() const { return backFollowOffset; }
};

} // namespace Zentavo::InGameSystem
