/*
 * Assembles a drivable kit car from a description, in an order that matters: the object is
 * switched off, then gets its body, box, centre of mass and wheel models, then the controller's
 * tuning, then the wheel colliders. Only after that is it switched on and given its handling
 * preset. Building from nothing creates an empty object and goes through the same path as building
 * onto an existing one.
 */
#include "game/vehicle/kit/KitCarFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/kit/KARVO_SceneManager.h"
#include "game/vehicle/kit/KarvoInputOverrider.h"

#include <cmath>

namespace {

// Makes one wheel as a child of the car and returns its transform for the controller to keep. The
// size is given before the turn, as diameter, width, diameter: a radius of 0.34 and a width of
// 0.24 give 0.68, 0.24, 0.68, and the quarter turn about z then lays the width along the axle.
engine::Transform* WheelModel(engine::Transform& car, const std::string& name, engine::Vector3 position,
                              const KitCarDescription& description) {
    engine::GameObject* model = engine::GameObject::Create(name, &car);
    model->transform()->SetLocalPosition(position);
    // The tyre lies on its side: its round faces point along the axle.
    model->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->shape = engine::PrimitiveShape::Cylinder;
    renderer->size = {description.wheelRadius * 2.0f, description.wheelWidth, description.wheelRadius * 2.0f};
    return model->transform();
}

// Drops the fraction, so 166.67 becomes 166. Infinity and NaN become 0, because casting them to
// int is undefined.
int Truncated(float value) {
    return std::isfinite(value) ? static_cast<int>(value) : 0;
}

} // namespace

// Works from the top gear down, each speed derived from the already truncated speed above it, so
// rounding losses carry downwards. Ratios 3.2, 2.1, 1.55, 1.2, 1.0 with a top speed of 200 give
// 200, 166, 128, 94 and 61 from fifth to first. An empty ratio list gives no gears.
std::vector<KARVO_CarControllerV3::Gear> KitCarFactory::GearsFor(const std::vector<float>& ratios,
                                                                 float maxSpeed, float gearShiftUpRPM,
                                                                 float maxEngineRPM) {
    const std::size_t count = ratios.size();
    std::vector<KARVO_CarControllerV3::Gear> gears(count);
    if (count == 0) {
        return gears;
    }
    std::vector<int> speeds(count, 0);
    speeds[count - 1] = Truncated(maxSpeed);
    // The index is unsigned, so it is tested before it is decremented: the body first sees count -
    // 2 and last sees 0, and a single gear skips the loop. A gear with ratio 0 gets speed 0, and
    // so does every gear below it.
    for (std::size_t i = count - 1; i-- > 0;) {
        speeds[i] =
            ratios[i] != 0.0f ? Truncated(ratios[i + 1] / ratios[i] * static_cast<float>(speeds[i + 1])) : 0;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The shift speed is the gear's top speed scaled by how far up the rev range the shift
        // comes: 200 * 5750 / 7000 gives 164, and 61 gives 50.
        const float target =
            maxEngineRPM != 0.0f ? static_cast<float>(speeds[i]) * gearShiftUpRPM / maxEngineRPM : 0.0f;
        gears[i].SetGear(ratios[i], speeds[i], Truncated(target));
    }
    return gears;
}

KARVO_CarControllerV3* KitCarFactory::Build(const KitCarDescription& description) {
    engine::GameObject* car = engine::GameObject::Create(description.name);
    return BuildOn(*car, description);
}

KARVO_CarControllerV3* KitCarFactory::BuildOn(engine::GameObject& car, const KitCarDescription& description) {
    // Checked before anything is changed, so a refused object keeps its tag, place and components.
    // Callers must expect null here.
    if (car.GetComponent<KARVO_CarControllerV3>() != nullptr) {
        engine::Debug::LogError("\"" + car.name + "\" already is a kit car");
        return nullptr;
    }
    car.SetActive(false);
    car.tag = description.tag;
    car.transform()->SetPositionAndRotation(description.position, description.rotation);

    // A rigidbody or input overrider already on the object is reused, while the box collider is
    // always added.
    auto* body = car.GetComponent<engine::Rigidbody>();
    if (body == nullptr) {
        body = car.AddComponent<engine::Rigidbody>();
    }
    body->mass = description.mass;
    auto* box = car.AddComponent<engine::BoxCollider>();
    box->center = description.bodyCenter;
    box->size = description.bodySize;
    if (car.GetComponent<KarvoInputOverrider>() == nullptr) {
        car.AddComponent<KarvoInputOverrider>();
    }

    engine::GameObject* com = engine::GameObject::Create("COM", car.transform());
    com->transform()->SetLocalPosition(description.centerOfMass);

    engine::Transform& root = *car.transform();
    // Left is negative x and front is positive z. With the default numbers the front left wheel
    // sits at (-0.78, 0.42, 1.3), its lowest point 0.08 above the ground line.
    const float y = description.wheelCenterHeight;
    const float x = description.halfTrack;
    KARVO_CarControllerV3* controller = car.AddComponent<KARVO_CarControllerV3>();
    controller->FrontLeftWheelTransform =
        WheelModel(root, "FrontLeftWheel", {-x, y, description.frontAxle}, description);
    controller->FrontRightWheelTransform =
        WheelModel(root, "FrontRightWheel", {x, y, description.frontAxle}, description);
    controller->RearLeftWheelTransform =
        WheelModel(root, "RearLeftWheel", {-x, y, description.rearAxle}, description);
    controller->RearRightWheelTransform =
        WheelModel(root, "RearRightWheel", {x, y, description.rearAxle}, description);
    controller->COM = com->transform();

    controller->maxEngineTorque = description.maxEngineTorque;
    controller->maxspeed = description.maxspeed;
    controller->minEngineRPM = description.minEngineRPM;
    controller->maxEngineRPM = description.maxEngineRPM;
    controller->gearShiftUpRPM = description.gearShiftUpRPM;
    controller->finalRatio = description.finalRatio;
    controller->totalGears = static_cast<int>(description.gearRatios.size());
    controller->gears = GearsFor(description.gearRatios, description.maxspeed, description.gearShiftUpRPM,
                                 description.maxEngineRPM);
    controller->automaticGear = description.automaticGear;
    controller->wheelTypeChoise = description.wheelType;
    controller->externalController = description.externalController;
    controller->useNOS = description.useNOS;
    controller->NoS = description.NoS;

    // Has to follow the four wheel transforms set above, since the colliders are sized from those
    // models.
    KARVO_Core::CreateWheelColliders(*controller);

    // The preset goes on after activation. With activate off, the controller is returned still
    // inactive, and the owner applies the mode once it has switched the car on.
    if (description.activate) {
        car.SetActive(true);
        ApplyVehicleMode(*controller, description.vehicleMode);
    }
    return controller;
}

// Other kit parts are told of the change only when setting the mode yields a preset; on null
// nothing is announced.
void KitCarFactory::ApplyVehicleMode(KARVO_CarControllerV3& controller, Zentavo::Common::VehicleMode mode) {
    if (const KARVO_Core::BehaviorType* preset = KARVO_Core::SetBehavior(controller, mode)) {
        KARVO_SceneManager::BehaviourChanged(&controller, preset);
    }
}
