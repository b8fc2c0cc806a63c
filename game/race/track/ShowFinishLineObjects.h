#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string_view>

namespace Zentavo::InGameSystem {

// A trigger some way before the finish: the player's car entering it brings out the finish-line
// decorations (FinishPointCustomDrawer).
class ShowFinishLineObjects : public engine::MonoBehaviour {
public:
    static constexpr std::string_view playerTag = "Player";

    ShowFinishLineObjects() = default;
    ShowFinishLineObjects(const ShowFinishLineObjects& other) = default;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Zentavo::InGameSystem
