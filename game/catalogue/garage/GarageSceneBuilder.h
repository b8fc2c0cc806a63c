#pragma once

#include <string_view>

namespace Zentavo::CarSystem {

// Builds the garage into the scene being built: the floor, the parking spots from
// content/cameras/GarageScene.json, the main camera with its brain, the state-driven camera rig
// (an orbit camera per spot, the customization and upgrade cameras), and the scene driver that
// places the cars of the active car's garage. A broken layout file is reported and leaves the
// scene without a garage, never without its screens.
class GarageSceneBuilder {
public:
    static constexpr std::string_view LayoutFileName = "cameras/GarageScene.json";
    static constexpr const char* SpotLayerName = "GarageSpot";

    static void Build();
};

} // namespace Zentavo::CarSystem
