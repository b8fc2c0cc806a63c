#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/variables/SettingsChangedEventListenerBase.h"

namespace engine {
class Volume;
}

namespace Zentavo::UI {

// The scene's post-processing volume, on only while the graphics quality asks for post-processing
// and the scene has a profile of its own in the settings; the main camera follows the same switch.
class SettingsChanged_PostProcessingVolume final : public Common::SettingsChangedEventListenerBase {
public:
    engine::Volume* Volume() const { return volume.get(); }

protected:
    void GetNecessaryComponent() override;
    void ApplyChanges() override;

private:
    engine::WeakRef<engine::Volume> volume;
};

} // namespace Zentavo::UI
