#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class Sprite;
class Texture2D;
class Transform;
} // namespace engine

namespace Zentavo::CarSystem {

// Car thumbnails: a car model drawn alone by a snapshot camera, with its driver figure hidden and
// its front wheels turned towards the camera so the picture shows them steered; everything is put
// back afterwards. The drawing itself and the picture files are the generic snapshot operations.
struct CarSnapshotHelper {
    CarSnapshotHelper() = delete;

    static constexpr float WheelAngleMultiplier = 1.0f;
    // The snapshot camera's lens and clearing.
    static constexpr float NearClipPlane = 0.1f;
    static constexpr float FarClipPlane = 10.0f;
    static constexpr float FieldOfView = 20.0f;

    static void SetSnapshotCameraProperties(engine::Camera& camera);

    static void TakeSnapshotOfCar(engine::GameObject& car, engine::Camera& snapshotCamera,
                                  engine::Vector3 cameraPosition, engine::Quaternion cameraRotation,
                                  const std::shared_ptr<engine::RenderTexture>& renderTexture,
                                  engine::Texture2D& texture);
    static std::shared_ptr<engine::Sprite>
    TakeSnapshotOfCar(engine::GameObject& car, engine::Camera& snapshotCamera, engine::Vector3 cameraPosition,
                      engine::Quaternion cameraRotation,
                      const std::shared_ptr<engine::RenderTexture>& renderTexture,
                      std::shared_ptr<engine::Sprite> sprite);
    static std::shared_ptr<engine::Texture2D>
    TakeSnapshotOfCar(engine::GameObject& car, engine::Camera& snapshotCamera, engine::Vector3 cameraPosition,
                      engine::Quaternion cameraRotation,
                      const std::shared_ptr<engine::RenderTexture>& renderTexture);

    // Turns the front wheel parts towards the camera, keeping their local rotations in cache (as
    // rotations, so putting them back is exact); the parts
    // found are front-left wheel and caliper, then front-right wheel and caliper.
    static void SetWheelModels(const engine::GameObject& car, engine::Quaternion cameraRotation,
                               std::vector<engine::Quaternion>& cache,
                               std::vector<engine::Transform*>& wheelParts, float angleMultiplier);
    static void RevertWheelModels(const std::vector<engine::Transform*>& wheelParts,
                                  const std::vector<engine::Quaternion>& cache);
    // The steering angle that turns the wheels towards a camera with that rotation.
    static float WheelAngle(const engine::GameObject& car, engine::Quaternion cameraRotation,
                            float angleMultiplier);
};

} // namespace Zentavo::CarSystem
