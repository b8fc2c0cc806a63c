#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/ObjectType.h"

namespace Zentavo::SaveSystem {

// A data asset as its member table addresses it: the address of the concrete object and that
// object's table. Both are null for an asset whose type was never registered with the content loader.
struct AssetView {
    void* address = nullptr;
    const engine::reflect::ObjectType* type = nullptr;

    explicit operator bool() const { return address != nullptr && type != nullptr; }
};

AssetView ViewOfAsset(engine::DataAsset& asset);
inline AssetView ViewOfAsset(const engine::DataAsset& asset) {
    return ViewOfAsset(const_cast<engine::DataAsset&>(asset));
}

} // namespace Zentavo::SaveSystem
