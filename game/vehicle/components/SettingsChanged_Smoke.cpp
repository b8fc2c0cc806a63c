/*
 * Switches the whole smoke object on or off from two particle limits in the graphics settings,
 * leaving it untouched while the settings or the particle system are missing.
 */
#include "game/vehicle/components/SettingsChanged_Smoke.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/vehicle/components/CarParticleSystem.h"

namespace Zentavo::KARVOTranslator {

void SettingsChanged_Smoke::GetNecessaryComponent() {
    _particleSystem = GetComponentInChildren<InGameSystem::CarParticleSystem>(true);
}

void SettingsChanged_Smoke::ApplyChanges() {
    InGameSystem::CarParticleSystem* smoke = _particleSystem.get();
    if (smoke == nullptr || currentSettings_SO == nullptr) {
        return;
    }
    // One limit of 0 is enough to hide the smoke: 0 before the race and 50 during it gives false.
    const bool shown = currentSettings_SO->SmokePreRaceMaxParticles() != 0 &&
                       currentSettings_SO->SmokeRaceMaxParticles() != 0;
    smoke->gameObject()->SetActive(shown);
}

void SettingsChanged_Smoke::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_particleSystem);
}

} // namespace Zentavo::KARVOTranslator
