#pragma once

#include <string>

namespace Zentavo::Managers {

// Builds the driver object of a menu scene, after the scene's screens and its garage: the scene's
// reference registry wired to the managers it holds, and the scene's driver (the main menu, the 3D
// map, the store, the store's car-list scene and the car-unlock scene each have their own; other
// scenes get none), the scene's music and its blurred background view. Garage managers are taken from the
// scene when the garage's own driver does not already drive them. The store's car-list scene and the
// car-unlock scene get their show room (ShowRoomBuilder): the spot their car stands on and the camera on it.
class SceneDrivers {
public:
    static constexpr const char* DriverObjectName = "-SCENE DRIVER -";
    static constexpr const char* CarSpawnObjectName = "Car Spawn";
    static constexpr const char* BackgroundViewName = "BlurryBackgroundView";

    static void Build(const std::string& sceneName);
};

} // namespace Zentavo::Managers
