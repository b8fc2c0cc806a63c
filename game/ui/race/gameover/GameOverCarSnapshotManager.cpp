/*
 * Photographs the two racers' cars with one shared snapshot camera and render texture, while each
 * side has its own photographer that holds its sprite. FirstInit finds the track's photo spot,
 * SetUpCamera prepares the layer and the background, and OnEnableInit readies both photographers.
 * Taking a photo moves the real car to the spot, takes the snapshot and moves the car back within
 * the same call.
 */
#include "game/ui/race/gameover/GameOverCarSnapshotManager.h"

#include "engine/render/Camera.h"
#include "engine/core/Transform.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/TrackConstants.h"
#include "game/foundation/rendering/SnapshotHelper.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"
#include "game/vehicle/templates/VehicleLayers.h"
#include "engine/core/GameObject.h"

namespace Zentavo::UI {

namespace {

// Gives a car without camera spots a front-left and a front-right one, aimed at its middle, so it
// can be photographed from either side.
void EnsureCameraSpots(engine::Transform& car) {
    auto* references = car.gameObject()->GetComponent<InGameSystem::CarReferenceHolderOnCarPrefab>();
    if (references == nullptr) {
        return;
    }
    // Creates the spot as a child of the car, so its position and rotation are in the car's frame
    // and it travels along when the car is moved for the photo.
    const auto spot = [&car](const char* name, float side) {
        engine::GameObject* object = engine::GameObject::Create(name, &car);
        const engine::Vector3 place(side, GameOverCarSnapshotManager::PhotoHeight,
                                    GameOverCarSnapshotManager::PhotoAhead);
        object->transform()->SetLocalPosition(place);
        // Looks from the spot to the aim point: for the left spot at (-2.6, 1.2, 3.6) and the aim
        // at (0, 0.5, 0) the direction is (2.6, -0.7, -3.6), so back towards the car and slightly
        // down.
        object->transform()->SetLocalRotation(engine::Quaternion::LookRotation(
            engine::Vector3(0.0f, GameOverCarSnapshotManager::PhotoAimHeight, 0.0f) - place));
        return engine::WeakRef<engine::Transform>(object->transform());
    };
    // Only an empty reference is filled, so spots the car brings are kept, and those made here
    // serve the later photos without being created again.
    if (!references->frontLeftCameraPosition) {
        references->frontLeftCameraPosition = spot("Photo Spot Left", -GameOverCarSnapshotManager::PhotoSide);
    }
    if (!references->frontRightCameraPosition) {
        references->frontRightCameraPosition =
            spot("Photo Spot Right", GameOverCarSnapshotManager::PhotoSide);
    }
}

} // namespace

GameOverCarSnapshotManager::GameOverCarSnapshotManager() {
    leftCarPhotographer.isLeftImage = true;
}

// A copy makes its own photos.
GameOverCarSnapshotManager::GameOverCarSnapshotManager(const GameOverCarSnapshotManager& other)
    : GeneralShapshotManager(other), carSnapshotTransform(other.carSnapshotTransform) {
    // The photographers are not taken from the original but start afresh, so the side has to be
    // set here as in the default constructor.
    leftCarPhotographer.isLeftImage = true;
}

void GameOverCarSnapshotManager::SetUpCamera() {
    // The cars are drawn alone on the photo layer: make sure the layer table has it before the
    // camera's mask is taken from it.
    Vehicle::VehicleLayers::Ensure(Helper::SnapshotHelper::SnapshotLayerName);
    GeneralShapshotManager::SetUpCamera();
    if (engine::Camera* camera = SnapshotCamera()) {
        // Set after the base class's setup. The alpha of 0 leaves the area around the car
        // transparent in the picture.
        camera->backgroundColor = engine::Color(0.2f, 0.2f, 0.2f, 0.0f);
    }
}

void GameOverCarSnapshotManager::FirstInit() {
    // A spot assigned beforehand takes precedence over the track's. If neither exists the
    // reference stays empty, and the car is photographed where it stands.
    if (carSnapshotTransform) {
        return;
    }
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    if (const InGameSystem::TrackConstants* track =
            registry != nullptr ? registry->TrackConstants() : nullptr) {
        carSnapshotTransform = track->gameOverCarSnapshotPosition;
    }
}

void GameOverCarSnapshotManager::OnEnableInit() {
    GeneralShapshotManager::OnEnableInit();
    for (CarPhotographer* photographer : {&leftCarPhotographer, &rightCarPhotographer}) {
        // Each photographer gets a texture of the manager's size before its own enable step runs.
        photographer->InitTexture(renderTextureWidth(), renderTextureHeight());
        photographer->OnEnableInit();
    }
}

void GameOverCarSnapshotManager::OnDisableInit() {
    GeneralShapshotManager::OnDisableInit();
    leftCarPhotographer.OnDisableInit();
    rightCarPhotographer.OnDisableInit();
}

std::shared_ptr<engine::Sprite>
GameOverCarSnapshotManager::TakePhotoOfLeftCar(CarSystem::CarDatabase_SO* car) {
    return TakePhoto(car, leftCarPhotographer);
}

std::shared_ptr<engine::Sprite>
GameOverCarSnapshotManager::TakePhotoOfRightCar(CarSystem::CarDatabase_SO* car) {
    return TakePhoto(car, rightCarPhotographer);
}

// Without a spawned car or a camera no new picture is taken, and the caller gets whatever sprite
// the photographer holds at that moment.
std::shared_ptr<engine::Sprite> GameOverCarSnapshotManager::TakePhoto(CarSystem::CarDatabase_SO* car,
                                                                      CarPhotographer& photographer) {
    engine::Transform* spawned = car != nullptr ? car->RuntimeTransform() : nullptr;
    engine::Camera* camera = SnapshotCamera();
    if (spawned == nullptr || camera == nullptr) {
        return photographer.Sprite();
    }
    // Has to come before the snapshot, so that a car without spots of its own has them when the
    // photographer is called.
    EnsureCameraSpots(*spawned);
    // Copies of the world pose, taken before the move, so that the car can be put back.
    const engine::Vector3 position = spawned->position();
    const engine::Quaternion rotation = spawned->rotation();
    if (const engine::Transform* spot = carSnapshotTransform.get()) {
        spawned->SetPositionAndRotation(spot->position(), spot->rotation());
    }
    photographer.TakeSnapshotOfCar(car, *camera, RenderTexture());
    // The car goes back at once, so the picture has to be finished when TakeSnapshotOfCar returns;
    // a snapshot put off to a later moment would show the car at its old place.
    spawned->SetPositionAndRotation(position, rotation);
    return photographer.Sprite();
}

} // namespace Zentavo::UI
