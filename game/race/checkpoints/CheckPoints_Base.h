#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/common/CarEnums.h"
#include "game/race/RaceSceneInterfaces.h"
#include "game/race/checkpoints/CheckPointColliders.h"

namespace Zentavo::InGameSystem {

// The parent of one checkpoint chain of a track; its children are the checkpoint triggers in race
// order. Init (from the race driver once the track is in) builds the chain from the children that
// are active then; inactive children are left out.
class CheckPoints_Base : public engine::MonoBehaviour, public ICheckPointChain {
public:
    const InGameSystem::CheckPointColliders& CheckPointColliders() const { return checkPointColliders; }
    virtual Common::CheckPointType CheckPointType() const = 0;

    void Init() override;

protected:
    CheckPoints_Base() = default;
    CheckPoints_Base(const CheckPoints_Base& other) = default;

private:
    InGameSystem::CheckPointColliders checkPointColliders;
};

} // namespace Zentavo::InGameSystem
