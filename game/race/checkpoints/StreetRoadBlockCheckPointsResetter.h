#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <string_view>

namespace Zentavo::InGameSystem {

class StreetRoadBlockCheckPoints;

// The street tracks' resetter: the player's car entering it puts its road block's "before"
// blocks back up.
class StreetRoadBlockCheckPointsResetter : public engine::MonoBehaviour {
public:
    static constexpr std::string_view playerTag = "Player";

    StreetRoadBlockCheckPointsResetter() = default;
    StreetRoadBlockCheckPointsResetter(const StreetRoadBlockCheckPointsResetter& other) = default;

    engine::WeakRef<StreetRoadBlockCheckPoints> roadBlockCheckPoints;

    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
