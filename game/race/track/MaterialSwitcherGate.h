#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/race/track/TrackSpecificEventManager.h"

#include <string_view>
#include <vector>

namespace Zentavo::TrackSpecific {

// A trigger across the road that turns boards of one switch type (its groups) to a direction
// when the player drives through, and once when the track comes in if setAtStart.
class MaterialSwitcherGate : public engine::MonoBehaviour {
public:
    static constexpr std::string_view playerTag = "Player";

    MaterialSwitcherGate() = default;
    MaterialSwitcherGate(const MaterialSwitcherGate& other) = default;

    SwitchType switchType = SwitchType::TUNNEL_DIGITAL;
    std::vector<int> groupIndexes;
    int materialIndexToChange = 0;
    Direction direction = Direction::LEFT;
    bool setAtStart = false;

    void ChangeMaterial();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnAdditiveScenesLoaded();
};

} // namespace Zentavo::TrackSpecific
