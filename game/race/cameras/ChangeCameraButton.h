#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::InGameSystem {

// The race screen's camera button: each press moves the race camera on to its next view.
class ChangeCameraButton : public engine::MonoBehaviour {
public:
    ChangeCameraButton() = default;
    ChangeCameraButton(const ChangeCameraButton& other) = default;

    void ChangeCamera();
};

} // namespace Zentavo::InGameSystem
