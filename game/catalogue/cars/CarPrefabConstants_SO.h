#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"

#include <string>

namespace Zentavo::CarSystem {

// Templates every car uses: the address of the contact particle effect.
class CarPrefabConstants_SO : public engine::DataAsset {
public:
    std::string contactParticle;

    const std::string& ContactParticle() const { return contactParticle; }

    static void Describe(engine::reflect::Describer<CarPrefabConstants_SO>& d) {
        d.Field("contactParticle", "", &CarPrefabConstants_SO::contactParticle);
    }
};

} // namespace Zentavo::CarSystem
