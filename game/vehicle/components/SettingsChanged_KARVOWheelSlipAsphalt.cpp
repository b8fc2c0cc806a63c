/*
 * Applies the smoke emission rate of the graphics settings to the kit settings and to the particle
 * system on the same object. The two targets are checked separately, so a missing one does not
 * hold back the other.
 */
#include "game/vehicle/components/SettingsChanged_KARVOWheelSlipAsphalt.h"

#include "engine/core/CloneMap.h"
#include "game/vehicle/components/CarParticleSystem.h"
#include "game/vehicle/kit/KARVO_Settings.h"

namespace Zentavo::KARVOTranslator {

void SettingsChanged_KARVOWheelSlipAsphalt::GetNecessaryComponent() {
    _particleSystem = GetComponent<InGameSystem::CarParticleSystem>();
}

void SettingsChanged_KARVOWheelSlipAsphalt::ApplyChanges() {
    if (currentSettings_SO == nullptr) {
        return;
    }
    const int rate = currentSettings_SO->SmokeEmissionRate();
    KARVO_Settings* settings = KARVO_Settings::Instance();
    if (settings != nullptr) {
        settings->dontUseAnyParticleEffects = rate == 0;
    }
    if (InGameSystem::CarParticleSystem* smoke = _particleSystem.get()) {
        smoke->emissionEnabled = rate != 0;
        // A rate of 0 only switches emission off; rateOverTime keeps its last value.
        if (rate != 0) {
            smoke->rateOverTime = static_cast<float>(rate);
        }
    }
}

void SettingsChanged_KARVOWheelSlipAsphalt::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_particleSystem);
}

} // namespace Zentavo::KARVOTranslator
