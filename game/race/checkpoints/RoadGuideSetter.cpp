/*
 * Switches the road guide's renderer to match the trail setting, then to whatever OnRoadGuideSet
 * reports. InitAwake settles which setting to read, and OnEnableInit needs that before it looks up
 * the renderer, applies the value once and subscribes; OnDisableInit ends the subscription.
 */
#include "game/race/checkpoints/RoadGuideSetter.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"

namespace Zentavo::InGameSystem {

void RoadGuideSetter::InitAwake() {
    roadGuideMeshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    // A variable assigned beforehand wins; the shared settings are just the fallback.
    if (trailToggleBoolVariable == nullptr) {
        if (Common::SettingsVariablesHolder_SO* settings =
                Common::GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder()) {
            trailToggleBoolVariable = settings->IsTrailEnabled();
        }
    }
}

void RoadGuideSetter::OnEnableInit() {
    // With a registry present, its guide replaces the renderer found in InitAwake, even with null
    // when the registry has no guide; without a registry the earlier renderer stays.
    if (const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance()) {
        engine::GameObject* guide = registry->roadGuideMeshRenderer.get();
        roadGuideMeshRenderer = guide != nullptr ? guide->GetComponent<engine::MeshRenderer>() : nullptr;
    }
    if (engine::MeshRenderer* renderer = roadGuideMeshRenderer.get()) {
        renderer->SetEnabled(Common::BoolVariable::ValueOf(trailToggleBoolVariable));
    }
    Events::EventManager::OnRoadGuideSet.Subscribe(this, &RoadGuideSetter::EventManager_OnRoadGuideSet);
}

void RoadGuideSetter::OnDisableInit() {
    Events::EventManager::OnRoadGuideSet.Unsubscribe(this, &RoadGuideSetter::EventManager_OnRoadGuideSet);
}

// Uses the value sent with the event and does not read the setting again.
void RoadGuideSetter::EventManager_OnRoadGuideSet(bool isEnabled) {
    if (engine::MeshRenderer* renderer = roadGuideMeshRenderer.get()) {
        renderer->SetEnabled(isEnabled);
    }
}

void RoadGuideSetter::RemapReferences(const engine::CloneMap& map) {
    map.Remap(roadGuideMeshRenderer);
}

} // namespace Zentavo::InGameSystem
