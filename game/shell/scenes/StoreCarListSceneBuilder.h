#pragma once

#include <string_view>

namespace Zentavo::Managers {

// Builds the show room of the store's car-list scene, where the all-cars store shows the car the
// player is looking at: a floor, the car's spot ("Car Spawn"), the main camera with its brain and
// the show-room orbit camera aimed at the spot, which the player turns by dragging and zooms by
// pinching and which goes back to its default view when the store asks. Placement and camera
// numbers come from content/cameras/StoreCarListScene.json; a broken file is reported and leaves
// the scene with its screens and an empty spot.
class StoreCarListSceneBuilder {
public:
    static constexpr std::string_view LayoutFileName = "cameras/StoreCarListScene.json";
    static constexpr const char* RootObjectName = "-SHOW ROOM-";
    static constexpr const char* CameraObjectName = "Show Room Camera";
    static constexpr const char* CameraTargetObjectName = "Camera Target";

    static void Build();
};

} // namespace Zentavo::Managers
