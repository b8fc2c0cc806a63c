#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <string_view>

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {

// Part of the photo-finish trigger that watches the race's opponent: it reports whether the
// opponent's car is inside the area now. The opponent is looked up on first use.
class PhotoFinishAIController : public engine::MonoBehaviour {
public:
    static constexpr std::string_view aiCarTag = "AICar";

    PhotoFinishAIController() = default;
    PhotoFinishAIController(const PhotoFinishAIController& other) = default;

    engine::WeakRef<engine::Transform> opponentAICarTransform;

    bool IsOpponentAIIsInFinishLine() const { return isOpponentInside; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsOpponent(engine::Collider& other);

    bool isOpponentInside = false;
    bool opponentLookedUp = false;
};

} // namespace Zentavo::InGameSystem
