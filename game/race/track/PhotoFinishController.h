#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <string_view>

namespace Zentavo::InGameSystem {

class PhotoFinishAIController;

// The area just before the finish where a close finish is filmed in slow motion: the player's car
// entering it while the opponent is inside too (or always, with isAlwaysEnable) starts the photo
// finish once; leaving it ends it, and a later entry may start it again.
class PhotoFinishController : public engine::MonoBehaviour {
public:
    static constexpr std::string_view playerTag = "Player";

    PhotoFinishController() = default;
    PhotoFinishController(const PhotoFinishController& other) = default;

    bool isAlwaysEnable = false;
    engine::WeakRef<PhotoFinishAIController> photoFinishAIController;
    bool _isTriggered = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
