#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/variables/SettingsChangedEventListenerBase.h"

namespace Zentavo::InGameSystem {
class CarParticleSystem;
}

namespace Zentavo::KARVOTranslator {

// Shows the car's smoke effect only when the graphics settings allow smoke both before and during
// the race.
class SettingsChanged_Smoke : public Common::SettingsChangedEventListenerBase {
public:
    SettingsChanged_Smoke() = default;
    SettingsChanged_Smoke(const SettingsChanged_Smoke& other) = default;

    engine::WeakRef<InGameSystem::CarParticleSystem> _particleSystem;

    void GetNecessaryComponent() override;
    void ApplyChanges() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::KARVOTranslator
