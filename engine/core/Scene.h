#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a scene known to the SceneManager: the scene's objects are those whose root was made
// in it or moved into it. A default-made Scene is invalid, and so is the handle of a scene that has
// been unloaded, though it still compares equal to other handles of that scene and keeps its name.
class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    int handle() const { return handleValue; }
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene&) const = default;

private:
    friend class GameObject;
    friend class SceneManager;
    explicit Scene(int sceneHandle) : handleValue(sceneHandle) {}

    int handleValue = 0;
};

} // namespace engine
