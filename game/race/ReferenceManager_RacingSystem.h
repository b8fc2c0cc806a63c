/*
 * Gathers the race scene's managers, data holders and track references in one object that other
 * race code reaches through the static Instance(). The scene sets the first group of fields, and
 * the two Fill methods write the second group as the track scenes wake. Readers go through const
 * accessors that resolve the reference at the time of the call, or read the public field where
 * there is no accessor. A track reference is therefore meaningful only after its scene has come
 * in, and code that needs one early has to wait for the additive scenes to be announced.
 */
#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"
#include "game/race/RaceSceneInterfaces.h"
#include "game/race/RaceScenePartRef.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::Common {
class AudioPlayerRace_SO;
class SettingsVariablesHolder_SO;
} // namespace Zentavo::Common

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
}

namespace Zentavo::InGameSystem {

class ActiveRaceVariablesHolder_SO;
class ReferenceManager_RacingSystem_Additive;
class ReferenceManager_RacingSystem_Base_Additive;
class TrackConstants;

// The race scene's registry: its managers and data holders, published through a static Instance
// while the race scene is loaded. The track scenes loaded on top of it add their own references
// when they come in. A second registry logs an error and the first stays published.
class ReferenceManager_RacingSystem : public Common::ReferenceManager_Base {
public:
    static constexpr std::string_view AlreadyOnHierarchyError = "RSReferenceManager is already on hierarchy!";

    ReferenceManager_RacingSystem() = default;
    // Copies the references but not the publication: instance is static, so the copy is not what
    // Instance() returns unless its own AwakeInit gets it published.
    ReferenceManager_RacingSystem(const ReferenceManager_RacingSystem& other) = default;

    // Set with the scene.
    ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;
    // A plain pointer that this class does not delete; the holder has to stay alive for as long as
    // the registry hands it out.
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* playerActiveCarKarvoValuesHolder = nullptr;
    // One per opponent seat.
    std::vector<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO*> aiActiveCarKarvoValuesHolderList;
    Common::SettingsVariablesHolder_SO* settingsVariablesHolderSO = nullptr;
    RaceScenePartRef<IRaceCameraRigManager> cameraRigManager;
    RaceScenePartRef<Interface::ISubManager> trackManager;
    RaceScenePartRef<IRaceObjectiveManager> objectiveManager;
    RaceScenePartRef<Interface::ISubManager> carRacePositionCalculator;
    RaceScenePartRef<IOpponentMarker> hudNavigationSystem;
    RaceScenePartRef<Interface::ISubManager> gameOverManager;
    // Has no accessor, so users read the field itself.
    engine::WeakRef<engine::GameObject> sceneCommonObjectReferences;
    RaceScenePartRef<Interface::ISubManager> roadGuideSetter;
    RaceScenePartRef<Interface::ISubManager> driftZoneManager;
    RaceScenePartRef<IRaceCameraBrain> cameraRigBrainController;
    Common::AudioPlayerRace_SO* audioPlayerRace_SO = nullptr;
    RaceScenePartRef<Interface::ISubManager> hiddenInLowManager;

    // Filled by the track scenes.
    engine::WeakRef<InGameSystem::TrackConstants> trackConstants;
    // Comes from the additive object's checkPoints, while the drift chain below comes from its
    // checkPointsForDrift; the names differ on the two sides.
    RaceScenePartRef<ICheckPointChain> standardCheckPointColliders;
    RaceScenePartRef<ICheckPointChain> checkPointCollidersForDrift;
    engine::WeakRef<engine::GameObject> roadGuideMeshRenderer;
    engine::WeakRef<engine::GameObject> driftZoneHolder;
    // Refers to a scene GameObject, whatever the ending of its name suggests, and is handed over
    // like the other track objects.
    engine::WeakRef<engine::GameObject> dragCameraOffsetSO;
    engine::WeakRef<engine::Transform> nearestCheckPoint;
    // CameraRigManager reads this field directly when filming starts and looks for a
    // CameraRigGameOverFinishLine component on the object.
    engine::WeakRef<engine::GameObject> gameOverFinishLineStateDrivenCamera;
    // Replaced as a whole by FillFromBaseAdditive, so the list of a second base scene would take
    // the place of the first one and not add to it.
    std::vector<engine::WeakRef<engine::GameObject>> hideOnLowComponents;

    // The race scene's registry, or nullptr outside a race scene.
    static ReferenceManager_RacingSystem* Instance() { return instance.get(); }

    ActiveRaceVariablesHolder_SO* ActiveRaceVariablesHolder() const { return activeRaceVariablesHolder; }
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* PlayerActiveCarKarvoValuesHolder() const {
        return playerActiveCarKarvoValuesHolder;
    }
    // Returns the registry's own list, not a copy, so the reference must not be kept longer than
    // the registry lives.
    const std::vector<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO*>&
    AIActiveCarKarvoValuesHolderList() const {
        return aiActiveCarKarvoValuesHolderList;
    }
    Common::SettingsVariablesHolder_SO* SettingsVariablesHolderSo() const {
        return settingsVariablesHolderSO;
    }
    // Resolves the part on each call and can give nullptr, so callers test the result and fetch it
    // again next time instead of storing it.
    IRaceCameraRigManager* CameraRigManager() const { return cameraRigManager.get(); }
    Interface::ISubManager* TrackManager() const { return trackManager.get(); }
    IRaceObjectiveManager* ObjectiveManager() const { return objectiveManager.get(); }
    Interface::ISubManager* CarRacePositionCalculator() const { return carRacePositionCalculator.get(); }
    IOpponentMarker* HUDNavigationSystem() const { return hudNavigationSystem.get(); }
    Interface::ISubManager* GameOverManager() const { return gameOverManager.get(); }
    Interface::ISubManager* RoadGuideSetter() const { return roadGuideSetter.get(); }
    Interface::ISubManager* DriftZoneManager() const { return driftZoneManager.get(); }
    IRaceCameraBrain* CameraRigBrainController() const { return cameraRigBrainController.get(); }
    Common::AudioPlayerRace_SO* AudioPlayerRace_SO() const { return audioPlayerRace_SO; }
    Interface::ISubManager* HiddenInLowManager() const { return hiddenInLowManager.get(); }
    // The method has the same name as the class it returns and hides it inside this scope, which
    // is why the type is written with its namespace here and in the field.
    InGameSystem::TrackConstants* TrackConstants() const { return trackConstants.get(); }
    ICheckPointChain* StandardCheckPointColliders() const { return standardCheckPointColliders.get(); }
    ICheckPointChain* CheckPointCollidersForDrift() const { return checkPointCollidersForDrift.get(); }
    engine::Transform* NearestCheckPoint() const { return nearestCheckPoint.get(); }
    const std::vector<engine::WeakRef<engine::GameObject>>& HideOnLowComponents() const {
        return hideOnLowComponents;
    }

    // Publishes this registry unless another live one already is.
    void AwakeInit();
    // Leaves hideOnLowComponents alone; that list comes from the base scene through the method
    // below, so the two calls can come in either order.
    void FillFromAdditive(const ReferenceManager_RacingSystem_Additive& additive);
    void FillFromBaseAdditive(const ReferenceManager_RacingSystem_Base_Additive& baseAdditive);

    // A registry standing alone (no race driver) publishes itself when it is created.
    void Awake() override;

private:
    // Inline, so all source files that include this header share one variable. It is a weak
    // reference and does not own the registry.
    static inline engine::WeakRef<ReferenceManager_RacingSystem> instance;
};

} // namespace Zentavo::InGameSystem
