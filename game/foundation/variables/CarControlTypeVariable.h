#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::Common {

// Whether a car is driven with automatic throttle or by hand, shared by the race's car set-up and
// the proxies that drive the car.
class CarControlTypeVariable final : public engine::DataAsset {
public:
    CarControlType ControlType() const { return carControlType; }
    void SetControlType(CarControlType type) { carControlType = type; }

    static void Describe(engine::reflect::Describer<CarControlTypeVariable>& d) {
        d.Field("carControlType", "", &CarControlTypeVariable::carControlType);
    }

private:
    CarControlType carControlType = CarControlType::AUTO_GAS;
};

} // namespace Zentavo::Common
