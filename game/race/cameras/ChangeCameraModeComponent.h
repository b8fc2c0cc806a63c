#pragma once

#include "engine/core/MonoBehaviour.h"

#include <optional>
#include <string>

namespace Zentavo::InGameSystem {

// A volume on the track that forces a camera view while the player is inside (a tunnel, say):
// entering plays changeModeTo and keeps the view it replaced; leaving plays that view again.
class ChangeCameraModeComponent : public engine::MonoBehaviour {
public:
    ChangeCameraModeComponent() = default;
    ChangeCameraModeComponent(const ChangeCameraModeComponent& other) = default;

    std::string tagName = "Player";
    std::string changeModeTo;
    std::optional<std::string> oldMode;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Zentavo::InGameSystem
