#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/background/CarPhotographer.h"
#include "game/shell/ui/background/GeneralShapshotManager.h"

#include <memory>

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace Zentavo::UI {

// The photos of the two racers on the game-over screen, 512 by 256: each car is stood at the
// track's photo spot for its picture, then put back where it was.
class GameOverCarSnapshotManager final : public GeneralShapshotManager {
public:
    CarPhotographer leftCarPhotographer;
    CarPhotographer rightCarPhotographer;
    engine::WeakRef<engine::Transform> carSnapshotTransform;

    GameOverCarSnapshotManager();
    GameOverCarSnapshotManager(const GameOverCarSnapshotManager& other);

    int renderTextureWidth() const override { return 512; }
    int renderTextureHeight() const override { return 256; }
    void SetUpCamera() override;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    std::shared_ptr<engine::Sprite> TakePhotoOfLeftCar(CarSystem::CarDatabase_SO* car);
    std::shared_ptr<engine::Sprite> TakePhotoOfRightCar(CarSystem::CarDatabase_SO* car);

    // Where the photo cameras stand, from the car's middle (x to its right, z ahead), when the car
    // brings no camera spots of its own: ahead of it and a little to the side and above.
    static constexpr float PhotoSide = 2.6f;
    static constexpr float PhotoHeight = 1.2f;
    static constexpr float PhotoAhead = 3.6f;
    static constexpr float PhotoAimHeight = 0.5f;

private:
    std::shared_ptr<engine::Sprite> TakePhoto(CarSystem::CarDatabase_SO* car, CarPhotographer& photographer);
};

} // namespace Zentavo::UI
