#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/foundation/common/CarEnums.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KitCarParameters.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// What a kit car built in code is made of: a box body, four wheel models at the corners and the
// controller's tuning. The defaults make a rear-driven street car of about 1.35 t.
struct KitCarDescription : KitCarParameters {
    std::string name = "Kit Car";
    std::string tag = "Untagged";
    engine::Vector3 position = engine::Vector3::zero();
    engine::Quaternion rotation = engine::Quaternion::identity();

    // The controller, besides the parameters.
    float maxEngineTorque = 300.0f;
    float maxspeed = 200.0f;
    std::vector<float> gearRatios{3.2f, 2.1f, 1.55f, 1.2f, 1.0f};
    bool automaticGear = true;
    KARVO_CarControllerV3::WheelType wheelType = KARVO_CarControllerV3::WheelType::RWD;
    Zentavo::Common::VehicleMode vehicleMode = Zentavo::Common::VehicleMode::STREET;
    bool externalController = false;

    // Leave the car inactive so its owner can add components (a proxy, say) before the kit
    // announces it; activating it then runs the kit's creation. The preset of vehicleMode is
    // applied only when the factory activates the car.
    bool activate = true;
};

// Builds kit cars in code, for tests, tools and the game's own car templates.
class KitCarFactory {
public:
    // A new car object at the root of the current scene; returns its controller.
    static KARVO_CarControllerV3* Build(const KitCarDescription& description);
    // Builds onto an existing object, which must not hold a kit car yet. The object is kept
    // inactive while it is assembled.
    static KARVO_CarControllerV3* BuildOn(engine::GameObject& car, const KitCarDescription& description);
    // Applies the description's preset to a car built with activate = false, once it is active.
    static void ApplyVehicleMode(KARVO_CarControllerV3& controller, Zentavo::Common::VehicleMode mode);

    // Gear records from ratios (first gear first): the top gear reaches maxSpeed, each gear below
    // reaches the speed the ratio step gives, and each leaves upward at gearShiftUpRPM. Zero
    // ratios or a zero engine speed give zero speeds instead of infinities.
    static std::vector<KARVO_CarControllerV3::Gear> GearsFor(const std::vector<float>& ratios, float maxSpeed,
                                                             float gearShiftUpRPM, float maxEngineRPM);
};
