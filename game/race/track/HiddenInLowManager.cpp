/*
 * Switches a list of scenery objects on or off to suit the graphics quality. InitAwake fills the
 * list, stores the settings holder and the current quality, and applies it once. After that the
 * settings event leads to a comparison with the stored quality, and the objects are touched only
 * when it differs.
 */
#include "game/race/track/HiddenInLowManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"

namespace Zentavo::InGameSystem {

void HiddenInLowManager::InitAwake() {
    if (const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance()) {
        list = registry->HideOnLowComponents();
    }
    settingsVariablesHolder_SO = Common::GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
    if (settingsVariablesHolder_SO != nullptr) {
        activeQuality = settingsVariablesHolder_SO->GetQualitySettings();
    }
    // Runs even without a settings holder; activeQuality then keeps its earlier value, MEDIUM by
    // default, and the scenery is shown.
    SetRenderers();
}

void HiddenInLowManager::OnEnableInit() {
    Common::EventManager::OnSettingsChanged.Subscribe(this, &HiddenInLowManager::OnSettingsChanged);
}

void HiddenInLowManager::OnDisableInit() {
    Common::EventManager::OnSettingsChanged.Unsubscribe(this, &HiddenInLowManager::OnSettingsChanged);
}

void HiddenInLowManager::SetRenderers() {
    const bool shown = activeQuality != Common::QualitySettings::LOW;
    for (const engine::WeakRef<engine::GameObject>& object : list) {
        if (engine::GameObject* scenery = object.get()) {
            scenery->SetActive(shown);
        }
    }
}

void HiddenInLowManager::OnSettingsChanged(int /*qualityIndex*/) {
    // The holder is null until InitAwake has fetched it, so an earlier event ends here.
    if (settingsVariablesHolder_SO == nullptr) {
        return;
    }
    // The quality is read from the holder, not from the event's argument, which is ignored.
    const Common::QualitySettings quality = settingsVariablesHolder_SO->GetQualitySettings();
    if (quality != activeQuality) {
        activeQuality = quality;
        SetRenderers();
    }
}

void HiddenInLowManager::RemapReferences(const engine::CloneMap& map) {
    for (engine::WeakRef<engine::GameObject>& object : list) {
        map.Remap(object);
    }
}

} // namespace Zentavo::InGameSystem
