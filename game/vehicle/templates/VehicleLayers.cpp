/*
 * Finds physics layers by name and claims a free user layer for a name that has none.
 */
#include "game/vehicle/templates/VehicleLayers.h"

#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"

#include <string>

namespace Zentavo::Vehicle {

namespace {

constexpr int FirstUserLayer = 8;

} // namespace

int VehicleLayers::Ground() {
    return Ensure(GroundName);
}

int VehicleLayers::Ensure(std::string_view name) {
    // Looking up first makes repeated calls return the same layer instead of claiming another.
    if (const int layer = engine::LayerMask::NameToLayer(name); layer >= 0) {
        return layer;
    }
    for (int layer = FirstUserLayer; layer < engine::LayerMask::LayerCount; ++layer) {
        if (engine::LayerMask::LayerToName(layer).empty()) {
            engine::LayerMask::SetLayerName(layer, std::string(name));
            return layer;
        }
    }
    // Reached when no layer has the name and no user layer is unnamed.
    engine::Debug::LogError("No free physics layer for \"" + std::string(name) + "\"");
    return -1;
}

} // namespace Zentavo::Vehicle
