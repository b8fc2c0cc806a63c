/*
 * Gives the main menu's driver one place to find the garage's parts, the cameras and the
 * additive-scene loader. The parts are held by public weak references and read through getters
 * that return a plain pointer or null. AwakeInit publishes the registry for Instance(), and
 * RemapReferences redirects the references after a clone.
 */
#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"

namespace Zentavo::CarSystem {
// Forward declarations are enough for the weak references and the returned pointers; code that
// calls a part includes that part's own header.
class AnimationStateController;
class FreeLookInput;
class FreeLookZoom;
class GarageCameraRigStateMachineController;
class GarageCinematicCamSetter;
class GarageCinematicController;
class GarageIdleRotationController;
class InstantiateCarsInGarage;
class InstantiatePosHolder;
} // namespace Zentavo::CarSystem

namespace Zentavo::Common {
class ListAdditiveSceneLoader;
}

namespace Zentavo::Managers {

// The main menu's registry: the garage's managers and cameras and the menu's additive-scene loader.
class ReferenceManager_MainMenu final : public Common::ReferenceManager_Base {
public:
    // The other scene registries use the same wording, so the text alone does not tell which of
    // them was doubled.
    static constexpr const char* AlreadyOnHierarchyError = "RSReferenceManager is already on hierarchy!";

    // The registry does not own its parts: a reference that was never set, or whose part is gone,
    // reads as null. A new reference needs a getter below and a line in RemapReferences.
    engine::WeakRef<CarSystem::InstantiateCarsInGarage> instantiateCarsInGarage;
    // The driver also copies this reference into the cinematic cameras' spot lookup, so it is used
    // beyond the getter.
    engine::WeakRef<CarSystem::InstantiatePosHolder> instantiatePosHolder;
    engine::WeakRef<CarSystem::AnimationStateController> animationStateController;
    engine::WeakRef<CarSystem::GarageCameraRigStateMachineController> garageCameraRigStateMachineController;
    engine::WeakRef<CarSystem::FreeLookInput> freeLookInput;
    engine::WeakRef<CarSystem::FreeLookZoom> freeLookZoom;
    engine::WeakRef<CarSystem::GarageCinematicController> garageCinematicController;
    engine::WeakRef<Common::ListAdditiveSceneLoader> listAdditiveSceneLoader;
    engine::WeakRef<CarSystem::GarageCinematicCamSetter> garageCinematicCamSetter;
    engine::WeakRef<CarSystem::GarageIdleRotationController> garageIdleRotationController;

    // The getter has the same name as the type it returns. Inside the class the bare name means
    // the method, so the type has to be written with its namespace; the same goes for the getters
    // below. Callers must test the result for null.
    CarSystem::InstantiateCarsInGarage* InstantiateCarsInGarage() const {
        return instantiateCarsInGarage.get();
    }
    CarSystem::InstantiatePosHolder* InstantiatePosHolder() const { return instantiatePosHolder.get(); }
    CarSystem::AnimationStateController* AnimationStateController() const {
        return animationStateController.get();
    }
    CarSystem::GarageCameraRigStateMachineController* GarageCameraRigStateMachineController() const {
        return garageCameraRigStateMachineController.get();
    }
    CarSystem::FreeLookInput* FreeLookInput() const { return freeLookInput.get(); }
    CarSystem::FreeLookZoom* FreeLookZoom() const { return freeLookZoom.get(); }
    CarSystem::GarageCinematicController* GarageCinematicController() const {
        return garageCinematicController.get();
    }
    Common::ListAdditiveSceneLoader* ListAdditiveSceneLoader() const { return listAdditiveSceneLoader.get(); }
    CarSystem::GarageCinematicCamSetter* GarageCinematicCamSetter() const {
        return garageCinematicCamSetter.get();
    }
    CarSystem::GarageIdleRotationController* GarageIdleRotationController() const {
        return garageIdleRotationController.get();
    }

    ReferenceManager_MainMenu() = default;
    // A copy takes the references as they stand and points at the original's parts until
    // RemapReferences runs. The static instance is not part of the copy, so copying publishes
    // nothing.
    ReferenceManager_MainMenu(const ReferenceManager_MainMenu& other) = default;

    // Publishes this registry unless a live one of the class already is (logged, the first stays).
    void AwakeInit();
    // Null before a registry has been published and after the published one is gone.
    static ReferenceManager_MainMenu* Instance() { return instance.get(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Shared by the whole class and private, so that publishing goes through AwakeInit.
    static inline engine::WeakRef<ReferenceManager_MainMenu> instance;
};

} // namespace Zentavo::Managers
