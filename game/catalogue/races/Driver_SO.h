#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"

#include <string>

namespace Zentavo::CarSystem {

// A driver of an opponent's car: a name and the address of a portrait.
class Driver_SO : public engine::DataAsset {
public:
    std::string driverName;
    std::string driverIcon;

    const std::string& DriverName() const { return driverName; }
    const std::string& DriverIcon() const { return driverIcon; }
    void SetData(std::string name, std::string icon) {
        driverName = std::move(name);
        driverIcon = std::move(icon);
    }

    static void Describe(engine::reflect::Describer<Driver_SO>& d) {
        d.Field("driverName", "", &Driver_SO::driverName);
        d.Field("driverIcon", "", &Driver_SO::driverIcon);
    }
};

} // namespace Zentavo::CarSystem
