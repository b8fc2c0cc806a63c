#pragma once

#include "engine/reflect/Reflect.h"

#include <string>
#include <vector>

namespace Zentavo::CarSystem {

// One pool of generated drivers: the names to choose from and the addresses of the portraits.
class DriverConstantData {
public:
    std::vector<std::string> driverNames;
    std::vector<std::string> driverIcons;

    static void Describe(engine::reflect::Describer<DriverConstantData>& d) {
        d.Field("driverNames", "", &DriverConstantData::driverNames);
        d.Field("driverIcons", "", &DriverConstantData::driverIcons);
    }
};

} // namespace Zentavo::CarSystem
