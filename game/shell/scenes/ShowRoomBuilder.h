#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::Managers {

// Builds the show room of a scene that shows one car, the store's car-list scene and the
// car-unlock scene: a floor, the car's spot ("Car Spawn"), the main camera with its brain and an
// orbit camera aimed at the spot. In the car list the player also turns that camera by dragging
// and zooms it by pinching, and it goes back to its default view when the store asks. Placement
// and camera numbers come from content/cameras/<scene>.json; a broken file is reported and leaves
// the scene with its screens and an empty spot.
class ShowRoomBuilder {
public:
    static constexpr const char* RootObjectName = "-SHOW ROOM-";
    static constexpr const char* CameraObjectName = "Show Room Camera";
    static constexpr const char* CameraTargetObjectName = "Camera Target";

    // playerCamera: the camera's default-view setter, drag input and pinch zoom are added to it,
    // for the scene's driver to run.
    static void Build(std::string_view sceneName, bool playerCamera);
    // A car made at the spot's pose stands there, still, and goes with the spot.
    static void StandOnSpot(engine::GameObject& car, engine::Transform* spot);
};

} // namespace Zentavo::Managers
