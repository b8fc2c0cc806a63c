#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class Camera;
class RenderTexture;
} // namespace engine

namespace Zentavo::CarSystem {

class InstantiatePosHolder;

// Takes the thumbnail of every car standing in the garage that has none yet, once all the cars are
// placed: a picture drawn by the snapshot camera from a fixed place in front of the car, kept as a
// PNG in the data folder (read back at the next start) and set as the car's picture at once, so the
// car cards show it. The scene driver calls its hooks.
class GarageCarSnapshots : public engine::MonoBehaviour {
public:
    GarageCarSnapshots() = default;
    GarageCarSnapshots(const GarageCarSnapshots& other) = default;

    engine::WeakRef<InstantiatePosHolder> instantiatePosHolder;
    // Where the snapshot camera stands, in the car's own space, and the picture's size.
    engine::Vector3 cameraOffset{-2.6f, 1.3f, 4.6f};
    int pictureWidth = 240;
    int pictureHeight = 136;

    void OnEnableInit();
    void OnDisableInit();
    // Pictures of the placed cars that have none.
    void TakeMissingSnapshots();

private:
    engine::Camera* SnapshotCamera();

    engine::WeakRef<engine::Camera> snapshotCamera;
    std::shared_ptr<engine::RenderTexture> renderTexture;
};

} // namespace Zentavo::CarSystem
