#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/variables/SettingsChangedEventListenerBase.h"

namespace Zentavo::InGameSystem {
class CarParticleSystem;
}

namespace Zentavo::KARVOTranslator {

// Sets the wheel smoke on asphalt with the graphics settings: its emission rate, or no smoke and
// no kit particle effects at all when the settings ask for none.
class SettingsChanged_KARVOWheelSlipAsphalt : public Common::SettingsChangedEventListenerBase {
public:
    SettingsChanged_KARVOWheelSlipAsphalt() = default;
    SettingsChanged_KARVOWheelSlipAsphalt(const SettingsChanged_KARVOWheelSlipAsphalt& other) = default;

    engine::WeakRef<InGameSystem::CarParticleSystem> _particleSystem;

    void GetNecessaryComponent() override;
    void ApplyChanges() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::KARVOTranslator
