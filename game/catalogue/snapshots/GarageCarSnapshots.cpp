/*
 * Gives garage cars without a thumbnail a picture as soon as the event reports that they are all
 * instantiated. For each such car it places a lazily created camera, draws a sprite, writes its
 * texture to the car's save path and then hands the sprite to the car entry. One camera and one
 * render texture serve all the pictures.
 */
#include "game/catalogue/snapshots/GarageCarSnapshots.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/garage/InstantiatePosHolder.h"
#include "game/catalogue/snapshots/CarSnapshotHelper.h"
#include "game/foundation/rendering/SnapshotHelper.h"
#include "game/vehicle/templates/VehicleLayers.h"

#include <exception>

namespace Zentavo::CarSystem {

void GarageCarSnapshots::OnEnableInit() {
    EventManager::OnAllCarsInGarageAreInstantiated.Subscribe(this, &GarageCarSnapshots::TakeMissingSnapshots);
}

void GarageCarSnapshots::OnDisableInit() {
    EventManager::OnAllCarsInGarageAreInstantiated.Unsubscribe(this,
                                                               &GarageCarSnapshots::TakeMissingSnapshots);
}

engine::Camera* GarageCarSnapshots::SnapshotCamera() {
    // Camera and render texture are made together, so whoever gets a camera from here also has a
    // texture to draw into.
    if (snapshotCamera.get() == nullptr) {
        // The snapshot layer must carry its name for the camera to see only the car it draws.
        const int layer = Vehicle::VehicleLayers::Ensure(Helper::SnapshotHelper::SnapshotLayerName);
        engine::GameObject* object = engine::GameObject::Create("Snapshot Camera", transform());
        auto* camera = object->AddComponent<engine::Camera>();
        CarSnapshotHelper::SetSnapshotCameraProperties(*camera);
        // A negative layer has no mask bit, so the camera then gets an empty mask.
        camera->cullingMask = layer >= 0 ? engine::LayerMask::MaskOf(layer) : 0;
        snapshotCamera = camera;
        renderTexture = engine::RenderTexture::Create(pictureWidth, pictureHeight);
    }
    return snapshotCamera.get();
}

void GarageCarSnapshots::TakeMissingSnapshots() {
    const InstantiatePosHolder* holder = instantiatePosHolder.get();
    const AllCarsDatabase_SO* allCars = AllCarsDatabase_SO::Instance();
    if (holder == nullptr || allCars == nullptr) {
        return;
    }
    for (const InstantiatePosID* spot : holder->Spots()) {
        CarDatabase_SO* car = allCars->GetCarSOByID(spot->InstantiatedCarID());
        engine::Transform* carObject = spot->CarTransform();
        // Tested before SnapshotCamera() is called, so a garage with no missing pictures never
        // creates a camera.
        if (car == nullptr || carObject == nullptr || car->CarThumbnail() != nullptr) {
            continue;
        }
        engine::Camera* camera = SnapshotCamera();
        // For an unturned, unscaled car at (10, 0, 5) the default offset puts the camera at (7.4,
        // 1.3, 9.6). It looks along (2.6, -0.7, -4.6), at a point 0.6 above the car's origin.
        const engine::Vector3 position = carObject->TransformPoint(cameraOffset);
        const engine::Quaternion rotation = engine::Quaternion::LookRotation(
            carObject->position() + engine::Vector3{0.0f, 0.6f, 0.0f} - position);
        // The nullptr selects the sprite overload, as the other six-argument one takes a texture
        // reference.
        std::shared_ptr<engine::Sprite> picture = CarSnapshotHelper::TakeSnapshotOfCar(
            *carObject->gameObject(), *camera, position, rotation, renderTexture, nullptr);
        if (picture == nullptr) {
            continue;
        }
        try {
            Helper::SnapshotHelper::SaveTextureToFile(*picture->texture(), car->GetImageSavePath());
        } catch (const std::exception& error) {
            // The picture still shows for this run; the next start takes it again.
            engine::Debug::LogWarning(std::string("The car's picture could not be kept: ") + error.what());
        }
        // Moved only here, because saving still reads the sprite's texture.
        car->SetCarThumbnail(std::move(picture));
    }
}

} // namespace Zentavo::CarSystem
