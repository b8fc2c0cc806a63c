#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Zentavo::Common {
class SettingsVariablesHolder_SO;
}

namespace Zentavo::InGameSystem {

// Keeps the track's costly scenery (the registry's hide-on-low objects) off at the lowest graphics
// quality and follows quality changes made during the race. A sub-manager of the race scene:
// InitAwake once the track scenes are in; a settings change before that is ignored.
class HiddenInLowManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    HiddenInLowManager() = default;
    HiddenInLowManager(const HiddenInLowManager& other) = default;

    std::vector<engine::WeakRef<engine::GameObject>> list;
    Common::SettingsVariablesHolder_SO* settingsVariablesHolder_SO = nullptr;
    Common::QualitySettings activeQuality = Common::QualitySettings::MEDIUM;

    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void SetRenderers();
    void OnSettingsChanged(int qualityIndex);

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
