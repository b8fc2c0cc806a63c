/*
 * Takes a photo of a spawned car and keeps it as a sprite for the UI. InitTexture creates the
 * texture and a sprite over it, TakeSnapshotOfCar finds the camera point through the car's
 * reference holder and has SnapshotHelper write the shot into that texture, and OnDisableInit
 * destroys both. After OnDisableInit, InitTexture has to run again before another photo can be
 * taken.
 */
#include "game/shell/ui/background/CarPhotographer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/rendering/SnapshotHelper.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"

namespace Zentavo::UI {

void CarPhotographer::InitTexture(int width, int height) {
    renderTextureForImage =
        std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    renderTextureForImage->name = "Car Photo";
    sprite = engine::Sprite::Create(
        renderTextureForImage,
        engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), {0.0f, 0.0f});
}

void CarPhotographer::TakeSnapshotOfCar(CarSystem::CarDatabase_SO* car, engine::Camera& camera,
                                        const std::shared_ptr<engine::RenderTexture>& renderTexture) {
    if (car == nullptr || renderTextureForImage == nullptr || renderTexture == nullptr) {
        return;
    }
    engine::Transform* spawned = car->RuntimeTransform();
    if (spawned == nullptr) {
        return;
    }
    const auto* holder = spawned->gameObject()->GetComponent<InGameSystem::CarReferenceHolderOnCarPrefab>();
    if (holder == nullptr) {
        return;
    }
    const engine::Transform* point =
        isLeftImage ? holder->frontLeftCameraPosition.get() : holder->frontRightCameraPosition.get();
    if (point == nullptr) {
        return;
    }
    // The shot goes into the texture the sprite was built on, so the sprite is not rebuilt for
    // each photo.
    Helper::SnapshotHelper::TakeSnapshot(*spawned->gameObject(), camera, point->position(), point->rotation(),
                                         renderTexture, *renderTextureForImage);
}

void CarPhotographer::OnDisableInit() {
    // The sprite goes before the texture because it refers to it. The resets make a repeated call
    // do nothing.
    if (sprite != nullptr) {
        engine::Object::Destroy(sprite.get());
        sprite.reset();
    }
    if (renderTextureForImage != nullptr) {
        engine::Object::Destroy(renderTextureForImage.get());
        renderTextureForImage.reset();
    }
}

} // namespace Zentavo::UI
