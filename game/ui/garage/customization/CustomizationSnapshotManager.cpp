/*
 * Renders the active car's model into a 240 by 136 sprite, makes that sprite the car's thumbnail
 * and tries to write it to the car's image path. The inherited Setup must run before the camera is
 * asked for, and CleanUp closes each path that got that far.
 */
#include "game/ui/garage/customization/CustomizationSnapshotManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/snapshots/CarSnapshotHelper.h"
#include "game/foundation/rendering/SnapshotHelper.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"

#include <exception>

namespace Zentavo::UI {

std::shared_ptr<engine::Sprite> CustomizationSnapshotManager::TakeSnapshotOfActiveCar() {
    CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = cars != nullptr ? cars->ActiveCarDatabase() : nullptr;
    engine::Transform* model = car != nullptr ? car->RuntimeTransform() : nullptr;
    if (model == nullptr) {
        return nullptr;
    }
    // Starts only once a model is known, so the return above has nothing to clean up.
    Setup();
    engine::Camera* camera = SnapshotCamera();
    if (camera == nullptr) {
        CleanUp();
        return nullptr;
    }
    // The car's own camera spot; a model without one is seen from the front left.
    engine::Vector3 position = model->TransformPoint(engine::Vector3{-2.6f, 1.3f, 4.6f});
    // Aims at a point 0.6 above the model's origin. For an unturned, unscaled model at the origin
    // the direction is (2.6, -0.7, -4.6), slightly downwards.
    engine::Quaternion rotation =
        engine::Quaternion::LookRotation(model->position() + engine::Vector3{0.0f, 0.6f, 0.0f} - position);
    if (const auto* references =
            model->gameObject()->GetComponentInChildren<InGameSystem::CarReferenceHolderOnCarPrefab>(true)) {
        if (const engine::Transform* spot = references->frontLeftCameraPosition.get()) {
            position = spot->position();
            rotation = spot->rotation();
        }
    }
    // The old picture is drawn over only when it has this screen's size.
    std::shared_ptr<engine::Sprite> old = car->CarThumbnail();
    // Resetting drops only this local pointer; the car keeps its old thumbnail until a new one is
    // set below.
    if (old != nullptr && (old->texture() == nullptr || old->texture()->width() != Width ||
                           old->texture()->height() != Height)) {
        old.reset();
    }
    std::shared_ptr<engine::Sprite> picture = CarSystem::CarSnapshotHelper::TakeSnapshotOfCar(
        *model->gameObject(), *camera, position, rotation, RenderTexture(), old);
    // The thumbnail is set even when saving throws. A picture without a texture is neither saved
    // nor set, though it is still returned.
    if (picture != nullptr && picture->texture() != nullptr) {
        try {
            Helper::SnapshotHelper::SaveTextureToFile(*picture->texture(), car->GetImageSavePath());
        } catch (const std::exception& error) {
            // The picture still shows for this run; the next visit takes it again.
            engine::Debug::LogWarning(std::string("The car's picture could not be kept: ") + error.what());
        }
        car->SetCarThumbnail(picture);
    }
    CleanUp();
    return picture;
}

} // namespace Zentavo::UI
