#pragma once

#include "engine/core/WeakRef.h"
#include "engine/render/Camera.h"
#include "game/foundation/variables/SettingsChangedEventListenerBase.h"

namespace Zentavo::Common {

// The settings listener on a camera: it keeps the camera at hand for the quality it follows; no
// camera setting changes with the quality today.
class SettingsChanged_Camera final : public SettingsChangedEventListenerBase {
public:
    engine::Camera* MainCam() const { return mainCam.get(); }

protected:
    void GetNecessaryComponent() override;
    void ApplyChanges() override {}

private:
    engine::WeakRef<engine::Camera> mainCam;
};

} // namespace Zentavo::Common
