#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

namespace engine {
class MeshRenderer;
}

namespace Zentavo::Common {
class BoolVariable;
}

namespace Zentavo::InGameSystem {

// Shows the guide line along the road of a street race while the player's trail setting is on,
// and follows the setting's toggle during the race. A sub-manager of the street race: InitAwake
// and OnEnableInit once the track scenes are in (the guide's renderer comes from the track),
// OnDisableInit at tear-down.
class RoadGuideSetter : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    RoadGuideSetter() = default;
    RoadGuideSetter(const RoadGuideSetter& other) = default;

    engine::WeakRef<engine::MeshRenderer> roadGuideMeshRenderer;
    // The trail setting; the player's settings when left unset.
    Common::BoolVariable* trailToggleBoolVariable = nullptr;

    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void EventManager_OnRoadGuideSet(bool isEnabled);

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
