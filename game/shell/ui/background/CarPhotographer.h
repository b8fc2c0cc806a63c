#pragma once

#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <memory>

namespace engine {
class Camera;
class RenderTexture;
class Sprite;
class Texture2D;
} // namespace engine

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// Photographs a spawned car from its front-left or front-right camera point into a sprite.
class CarPhotographer final : public Interface::IMonoInit {
public:
    bool isLeftImage = false;

    void InitTexture(int width, int height);
    // Nothing without a car or before InitTexture; a car that is not spawned or has no camera point
    // leaves the picture as it was.
    void TakeSnapshotOfCar(CarSystem::CarDatabase_SO* car, engine::Camera& camera,
                           const std::shared_ptr<engine::RenderTexture>& renderTexture);

    void FirstInit() override {}
    void OnEnableInit() override {}
    void OnDisableInit() override;

    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite; }
    const std::shared_ptr<engine::Texture2D>& Texture() const { return renderTextureForImage; }

private:
    std::shared_ptr<engine::Texture2D> renderTextureForImage;
    std::shared_ptr<engine::Sprite> sprite;
};

} // namespace Zentavo::UI
