#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace engine {
class ContentJsonReader;
class GameObject;
} // namespace engine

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

    // Gives the object a plain coloured box from a layout entry {size, color} (a floor, a spot
    // mark); the show rooms draw theirs the same way.
    static void AddShape(engine::GameObject& object, const engine::ContentJsonReader& reader,
                         const nlohmann::json& data, const std::string& at);
};

} // namespace Zentavo::CarSystem
