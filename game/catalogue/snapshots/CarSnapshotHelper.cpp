/*
 * Poses a car for its thumbnail, lets the generic snapshot helper draw it, then undoes the pose.
 * Each TakeSnapshotOfCar overload builds a local SnapshotPose, whose constructor disables the
 * driver's renderer and turns the front wheels before the drawing call starts. Its destructor runs
 * once the result exists, and also when the drawing throws, so wheels and driver are restored
 * either way. Two vectors link turning and reverting: entry i of the rotations belongs to entry i
 * of the parts.
 */
#include "game/catalogue/snapshots/CarSnapshotHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/rendering/SnapshotHelper.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"

#include <array>

namespace Zentavo::CarSystem {

namespace {

// Paths below "Wheel Models" for cars whose wheels hang there directly; PivotParts lists the same
// parts in the same order for cars that keep them under pivots.
constexpr std::array<const char*, 4> DirectParts{"Wheel FL", "Caliper FL", "Wheel FR", "Caliper FR"};
constexpr std::array<const char*, 4> PivotParts{"Pivot_Wheel FL/Wheel FL", "Pivot_Wheel FL/Caliper FL",
                                                "Pivot_Wheel FR/Wheel FR", "Pivot_Wheel FR/Caliper FR"};

// Gives nullptr both when there is no "Driver" and when it carries no mesh renderer, so the pose
// has one case for nothing to hide.
engine::MeshRenderer* DriverOf(const engine::GameObject& car) {
    engine::Transform* driver = car.transform()->Find("Driver");
    return driver != nullptr ? driver->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
}

// Hides the driver, frames the car and turns its wheels for the picture; puts it all back when it ends.
class SnapshotPose {
public:
    SnapshotPose(engine::GameObject& car, engine::Camera& camera, engine::Quaternion cameraRotation)
        : driver(DriverOf(car)) {
        if (driver != nullptr) {
            driver->SetEnabled(false);
        }
        // A car that carries this component brings its own field of view, which replaces the one
        // the camera had.
        if (const auto* references = car.GetComponent<InGameSystem::CarReferenceHolderOnCarPrefab>()) {
            camera.fieldOfView = references->thumbnailFOV;
        }
        CarSnapshotHelper::SetWheelModels(car, cameraRotation, cache, parts,
                                          CarSnapshotHelper::WheelAngleMultiplier);
    }
    ~SnapshotPose() {
        // With no wheel parts found both vectors are empty and this does nothing.
        CarSnapshotHelper::RevertWheelModels(parts, cache);
        if (driver != nullptr) {
            driver->SetEnabled(true);
        }
    }
    // A copy would run the destructor a second time and could put the wheels back before the
    // picture is taken.
    SnapshotPose(const SnapshotPose&) = delete;
    SnapshotPose& operator=(const SnapshotPose&) = delete;

private:
    engine::MeshRenderer* driver;
    std::vector<engine::Quaternion> cache;
    std::vector<engine::Transform*> parts;
};

} // namespace

void CarSnapshotHelper::SetSnapshotCameraProperties(engine::Camera& camera) {
    camera.nearClipPlane = NearClipPlane;
    camera.farClipPlane = FarClipPlane;
    camera.fieldOfView = FieldOfView;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    // Alpha 0 clears the background to transparent, so only what is drawn covers the picture.
    camera.backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera.SetEnabled(false);
}

// Measures the angle about the up axis from the car's forward direction to the camera's backward
// one, then flips its sign. With a multiplier of 1 a measured -30 degrees becomes a wheel angle of
// 30; with 0.5 it would be 15.
float CarSnapshotHelper::WheelAngle(const engine::GameObject& car, engine::Quaternion cameraRotation,
                                    float angleMultiplier) {
    const engine::Vector3 seen = cameraRotation * engine::Vector3::back();
    return -engine::Vector3::SignedAngle(car.transform()->forward(), seen, engine::Vector3::up()) *
           angleMultiplier;
}

void CarSnapshotHelper::SetWheelModels(const engine::GameObject& car, engine::Quaternion cameraRotation,
                                       std::vector<engine::Quaternion>& cache,
                                       std::vector<engine::Transform*>& wheelParts, float angleMultiplier) {
    // Emptied before the early return below, so a car without wheel models leaves nothing from an
    // earlier call to revert.
    cache.clear();
    wheelParts.clear();
    const engine::Transform* wheels = car.transform()->Find("Wheel Models");
    if (wheels == nullptr) {
        return;
    }
    // The front-left pivot alone decides which path table is used for both sides.
    const bool pivots = wheels->Find("Pivot_Wheel FL") != nullptr;
    const float angle = WheelAngle(car, cameraRotation, angleMultiplier);
    for (const char* path : pivots ? PivotParts : DirectParts) {
        engine::Transform* part = wheels->Find(path);
        if (part == nullptr) {
            continue;
        }
        // Part and rotation are pushed together, and only for parts that exist, so a missing
        // caliper shortens both vectors equally. The rotation must be read before the next call
        // overwrites it, including its x and z angles.
        wheelParts.push_back(part);
        cache.push_back(part->localRotation());
        part->SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
}

void CarSnapshotHelper::RevertWheelModels(const std::vector<engine::Transform*>& wheelParts,
                                          const std::vector<engine::Quaternion>& cache) {
    // Stops at the shorter vector, so lists of unequal length are never read past their end.
    for (std::size_t i = 0; i < wheelParts.size() && i < cache.size(); ++i) {
        wheelParts[i]->SetLocalRotation(cache[i]);
    }
}

void CarSnapshotHelper::TakeSnapshotOfCar(engine::GameObject& car, engine::Camera& snapshotCamera,
                                          engine::Vector3 cameraPosition, engine::Quaternion cameraRotation,
                                          const std::shared_ptr<engine::RenderTexture>& renderTexture,
                                          engine::Texture2D& texture) {
    // Must be a named local: an unnamed temporary would end at once and undo the pose before the
    // drawing.
    const SnapshotPose pose(car, snapshotCamera, cameraRotation);
    Helper::SnapshotHelper::TakeSnapshot(car, snapshotCamera, cameraPosition, cameraRotation, renderTexture,
                                         texture);
}

std::shared_ptr<engine::Sprite>
CarSnapshotHelper::TakeSnapshotOfCar(engine::GameObject& car, engine::Camera& snapshotCamera,
                                     engine::Vector3 cameraPosition, engine::Quaternion cameraRotation,
                                     const std::shared_ptr<engine::RenderTexture>& renderTexture,
                                     std::shared_ptr<engine::Sprite> sprite) {
    const SnapshotPose pose(car, snapshotCamera, cameraRotation);
    return Helper::SnapshotHelper::TakeSnapshot(car, snapshotCamera, cameraPosition, cameraRotation,
                                                renderTexture, std::move(sprite));
}

std::shared_ptr<engine::Texture2D>
CarSnapshotHelper::TakeSnapshotOfCar(engine::GameObject& car, engine::Camera& snapshotCamera,
                                     engine::Vector3 cameraPosition, engine::Quaternion cameraRotation,
                                     const std::shared_ptr<engine::RenderTexture>& renderTexture) {
    const SnapshotPose pose(car, snapshotCamera, cameraRotation);
    return Helper::SnapshotHelper::TakeSnapshot(car, snapshotCamera, cameraPosition, cameraRotation,
                                                renderTexture);
}

} // namespace Zentavo::CarSystem
