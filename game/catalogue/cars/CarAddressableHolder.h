#pragma once

#include "engine/reflect/Reflect.h"

#include <string>

namespace Zentavo::CarSystem {

// The addresses of one car model's scene-object templates for one race type: the one spawned for the
// player and the one spawned for a computer-driven opponent.
struct CarAddressableHolder {
    std::string playerAssetReference;
    std::string aiAssetReference;

    const std::string& PlayerAssetReference() const { return playerAssetReference; }
    const std::string& AiAssetReference() const { return aiAssetReference; }

    static void Describe(engine::reflect::Describer<CarAddressableHolder>& d) {
        d.Field("playerAssetReference", "", &CarAddressableHolder::playerAssetReference);
        d.Field("aiAssetReference", "", &CarAddressableHolder::aiAssetReference);
    }
};

// A maker's display name and the address of its small logo.
struct CarManufacturerInfo {
    std::string name;
    std::string smallIcon;

    const std::string& Name() const { return name; }
    const std::string& SmallIcon() const { return smallIcon; }

    static void Describe(engine::reflect::Describer<CarManufacturerInfo>& d) {
        d.Field("name", "", &CarManufacturerInfo::name);
        d.Field("smallIcon", "", &CarManufacturerInfo::smallIcon);
    }
};

} // namespace Zentavo::CarSystem
