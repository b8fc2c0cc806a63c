#pragma once

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/MonoBehaviour.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::CarSystem {

// Frames the customization free-look camera for one kind of customization when the menu selects
// it. It follows its own enabling rather than a scene driver.
class CustomizationCamValueSetter : public engine::MonoBehaviour {
public:
    CustomizationCamValueSetter() = default;
    CustomizationCamValueSetter(const CustomizationCamValueSetter& other) = default;

    float xCamValue = 0.0f;
    float yCamValue = 0.5f;
    float camFieldOfView = 40.0f;
    Common::CustomizationType customizationType{};
    engine::WeakRef<engine::FreeLookCamera> cameraRigFreeLook;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSetSelectedCustomizationFromMenuForCamera(Common::CustomizationType type);
};

} // namespace Zentavo::CarSystem
