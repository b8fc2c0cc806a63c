/*
 * Chooses the garage camera's state and aim from hub events and taps. Events lead to a cross-fade
 * into a named state, and where the active car's spot is known, the screen cameras are aimed at
 * it. stateName remembers the spot's state, which is where both back buttons return. The orbit
 * camera last taken into live supplies the axes that are saved on entering the upgrade screen and
 * restored on leaving it. AwakeInit comes first, since spot lookups need the holder it stores.
 */
#include "game/catalogue/garage/AnimationStateController.h"

#include "engine/camera/CameraProjection.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/garage/InstantiatePosHolder.h"
#include "game/catalogue/garagecameras/GarageTouches.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"

#include <charconv>

namespace Zentavo::CarSystem {

namespace {

using CarEvents = EventManager;
using CommonEvents = Common::EventManager;

// The garage's states change at once.
constexpr float CrossFadeSeconds = 0.0f;

// A missing variables asset or a missing flag counts as not allowed.
bool TapsMayChangeCar(const Common::MainMenuVariables_SO* variables) {
    const Common::BoolVariable* flag =
        variables != nullptr ? variables->IsChangeCarWithClickOnCarAllowed() : nullptr;
    return flag != nullptr && flag->Value;
}

} // namespace

// The whole text must be a number that fits an int: "3" gives 3, while "3a", " 3", an empty name
// or an overflowing number gives 0. A minus sign is accepted.
int AnimationStateController::SpotIndex(const std::string& indexName) {
    int value = 0;
    const char* end = indexName.data() + indexName.size();
    const auto [rest, error] = std::from_chars(indexName.data(), end, value);
    return error == std::errc() && rest == end ? value : 0;
}

// An animator or database assigned beforehand is kept; the object's own component and the shared
// instance are just fallbacks.
void AnimationStateController::AwakeInit(InstantiatePosHolder& holder) {
    instantiatePosHolder = engine::WeakRef<InstantiatePosHolder>(&holder);
    if (animator.get() == nullptr) {
        animator = engine::WeakRef<engine::CameraStateAnimator>(
            gameObject()->GetComponent<engine::CameraStateAnimator>());
    }
    if (allCarsDatabase == nullptr) {
        allCarsDatabase = AllCarsDatabase_SO::Instance();
    }
}

void AnimationStateController::OnEnableInit() {
    CarEvents::OnAllCarsInGarageAreInstantiated.Subscribe(
        this, &AnimationStateController::OnAllCarsInGarageAreInstantiated);
    CarEvents::OnSetSelectedCustomizationFromMenuForCamera.Subscribe(
        this, &AnimationStateController::OnSetSelectedCustomizationFromMenuForCamera);
    CarEvents::OnCustomizationBackButtonClicked.Subscribe(
        this, &AnimationStateController::OnCustomizationBackButtonClicked);
    CarEvents::OnSetCameraRigCamWhenUpgradeButtonClicked.Subscribe(
        this, &AnimationStateController::OnSetCameraRigCamWhenUpgradeButtonClicked);
    CarEvents::OnUpgradeBackButtonClicked.Subscribe(this,
                                                    &AnimationStateController::OnUpgradeBackButtonClicked);
    CarEvents::OnActiveCarChanged.Subscribe(this, &AnimationStateController::OnActiveCarChanged);
    CommonEvents::OnCameraRigCameraLive.Subscribe(this, &AnimationStateController::OnCameraLive);
}

// Mirrors OnEnableInit entry for entry. A subscription missing here would outlive the disable, and
// the next enable would add it again, so its handler would run twice per raise.
void AnimationStateController::OnDisableInit() {
    CarEvents::OnAllCarsInGarageAreInstantiated.Unsubscribe(
        this, &AnimationStateController::OnAllCarsInGarageAreInstantiated);
    CarEvents::OnSetSelectedCustomizationFromMenuForCamera.Unsubscribe(
        this, &AnimationStateController::OnSetSelectedCustomizationFromMenuForCamera);
    CarEvents::OnCustomizationBackButtonClicked.Unsubscribe(
        this, &AnimationStateController::OnCustomizationBackButtonClicked);
    CarEvents::OnSetCameraRigCamWhenUpgradeButtonClicked.Unsubscribe(
        this, &AnimationStateController::OnSetCameraRigCamWhenUpgradeButtonClicked);
    CarEvents::OnUpgradeBackButtonClicked.Unsubscribe(this,
                                                      &AnimationStateController::OnUpgradeBackButtonClicked);
    CarEvents::OnActiveCarChanged.Unsubscribe(this, &AnimationStateController::OnActiveCarChanged);
    CommonEvents::OnCameraRigCameraLive.Unsubscribe(this, &AnimationStateController::OnCameraLive);
}

void AnimationStateController::UpdateInit() {
    const std::vector<GarageTouch> touches = GarageTouches::Current();
    if (touches.empty()) {
        return;
    }
    const engine::TouchPhase phase = touches.front().phase;
    // The first touch alone decides, and its moving or held phases are skipped, so a resting
    // finger does not cast a ray every frame.
    if (phase != engine::TouchPhase::Began && phase != engine::TouchPhase::Canceled) {
        return;
    }
    TrySelectTappedCar();
}

void AnimationStateController::TrySelectTappedCar() {
    const engine::Camera* camera = cam.get() != nullptr ? cam.get() : engine::Camera::main();
    if (camera == nullptr || !TapsMayChangeCar(mainMenuVariablesSO)) {
        return;
    }
    // Taking the front touch needs a non-empty list, which UpdateInit has checked before calling.
    const engine::CameraRay ray =
        engine::CameraProjection::ScreenPointToRay(*camera, GarageTouches::Current().front().position);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, TapDistance, layer) ||
        hit.collider() == nullptr) {
        return;
    }
    // The spot component is looked for on the collider's direct parent, so a collider nested
    // deeper under the spot does not select its car.
    engine::Transform* parent = hit.collider()->transform()->parent();
    auto* spot = parent != nullptr ? parent->gameObject()->GetComponent<InstantiatePosID>() : nullptr;
    // Tapping the car that is already active, or a spot without a car id, changes nothing.
    if (spot == nullptr || spot->CarTransform() == activeCarTransform.get() ||
        spot->InstantiatedCarID().empty()) {
        return;
    }
    if (allCarsDatabase == nullptr) {
        return;
    }
    allCarsDatabase->SetActiveCar(spot->InstantiatedCarID());
    CarDatabase_SO* active = allCarsDatabase->ActiveCarDatabase();
    // The transform is read back from the database rather than taken from the spot, so it follows
    // whichever car the database now reports as active. The camera is not moved here;
    // OnActiveCarChanged does that.
    activeCarTransform =
        engine::WeakRef<engine::Transform>(active != nullptr ? active->RuntimeTransform() : nullptr);
}

// Returns the first spot in the holder's order with this id, or null when there is no holder or no
// match. The entries of the list must not be null.
InstantiatePosID* AnimationStateController::SpotOf(const std::string& carId) const {
    const InstantiatePosHolder* holder = instantiatePosHolder.get();
    if (holder == nullptr) {
        return nullptr;
    }
    for (InstantiatePosID* spot : holder->Spots()) {
        if (spot->InstantiatedCarID() == carId) {
            return spot;
        }
    }
    return nullptr;
}

// The customization cameras and the upgrade camera are aimed on every call. The orbital cameras
// get a new starting angle when orbitStart is set, which happens once the garage is filled; a
// later car change leaves their axes alone. spotIndex matters just in that case.
void AnimationStateController::AimScreenCameras(engine::Transform& spot, bool orbitStart, int spotIndex) {
    if (engine::StateDrivenCamera* rig = cameraRigStateDrivenCamera.get()) {
        for (engine::VirtualCamera* child : rig->ChildCameras()) {
            if (child->gameObject()->tag == CustomizationCameraName) {
                child->SetFollow(&spot);
                child->SetLookAt(&spot);
            } else if (orbitStart && child->gameObject()->tag == orbitalCameraName) {
                if (engine::CameraOrbit* orbit = child->Orbit()) {
                    // Spot 3 starts at -100 and spot 4 at 100.
                    orbit->horizontalAxis.Value =
                        spotIndex <= LastLeftSpotIndex ? OrbitStartLeft : OrbitStartRight;
                    orbit->verticalAxis.Value = OrbitStartHeight;
                }
            }
        }
    }
    if (engine::VirtualCamera* upgrade = upgradeCamera.get()) {
        upgrade->SetFollow(&spot);
        upgrade->SetLookAt(&spot);
    }
}

void AnimationStateController::CrossFade(const std::string& state) {
    if (engine::CameraStateAnimator* states = animator.get()) {
        states->CrossFade(state, CrossFadeSeconds);
    }
}

// A null car, or one without a spot in this garage, leaves the camera and stateName as they were.
void AnimationStateController::OnActiveCarChanged(CarDatabase_SO* car) {
    InstantiatePosID* spot = car != nullptr ? SpotOf(car->IdText()) : nullptr;
    if (spot == nullptr) {
        return;
    }
    CrossFade(spot->instantiatePosIndexName);
    stateName = spot->instantiatePosIndexName;
    AimScreenCameras(*spot->transform(), false, 0);
}

// Without a spot for the active car, stateName keeps its earlier value and the fade below still
// runs with it.
void AnimationStateController::OnAllCarsInGarageAreInstantiated() {
    const CarDatabase_SO* active =
        allCarsDatabase != nullptr ? allCarsDatabase->ActiveCarDatabase() : nullptr;
    if (InstantiatePosID* spot = active != nullptr ? SpotOf(active->IdText()) : nullptr) {
        stateName = spot->instantiatePosIndexName;
        activeCarTransform = engine::WeakRef<engine::Transform>(spot->CarTransform());
        AimScreenCameras(*spot->transform(), true, SpotIndex(spot->instantiatePosIndexName));
    }
    // While isUpgrade is set the upgrade state is entered instead, but stateName already holds the
    // spot for the way back.
    CrossFade(isUpgrade ? upgradeStateName : stateName);
}

// stateName is left untouched here, so the back button can return to the car's spot.
void AnimationStateController::OnSetSelectedCustomizationFromMenuForCamera(Common::CustomizationType type) {
    CrossFade(std::string(Common::EnumName(type)));
}

void AnimationStateController::OnCustomizationBackButtonClicked() {
    CrossFade(stateName);
}

void AnimationStateController::OnSetCameraRigCamWhenUpgradeButtonClicked() {
    isUpgrade = true;
    // The axes are read before the fade, while live still refers to the orbit the player was
    // using. Without an orbit the previously saved values stay.
    if (const engine::CameraOrbit* orbit = live.Orbit()) {
        afterUpgradeValuesX = orbit->horizontalAxis.Value;
        afterUpgradeValuesY = orbit->verticalAxis.Value;
    }
    CrossFade(upgradeStateName);
}

void AnimationStateController::OnUpgradeBackButtonClicked() {
    CrossFade(stateName);
    StartCoroutine(RestoreOrbitAtEndOfFrame());
}

// OnCameraLive overwrites the vertical axis when an orbit camera goes live. Waiting for the end of
// the frame puts the saved values after such a write in the same frame, and the orbit is looked up
// after the wait so that the camera live by then receives them.
engine::Routine AnimationStateController::RestoreOrbitAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    if (engine::CameraOrbit* orbit = live.Orbit()) {
        orbit->horizontalAxis.Value = afterUpgradeValuesX;
        orbit->verticalAxis.Value = afterUpgradeValuesY;
    }
}

// Cameras other than orbit cameras are ignored, so live keeps the last orbit camera while another
// screen's camera is showing.
void AnimationStateController::OnCameraLive(engine::VirtualCamera* camera) {
    if (!GarageLiveCamera::IsOrbitCamera(camera)) {
        return;
    }
    live.Take(camera, false);
    if (engine::CameraOrbit* orbit = camera->Orbit()) {
        orbit->verticalAxis.Value = heightAfterTransition;
    }
    // The upgrade camera copies the orbit camera's targets, so opening the upgrade screen keeps
    // the same subject in view.
    if (engine::VirtualCamera* upgrade = upgradeCamera.get()) {
        upgrade->SetLookAt(camera->LookAt());
        upgrade->SetFollow(camera->Follow());
    }
}

} // namespace Zentavo::CarSystem
