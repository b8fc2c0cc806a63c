#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/catalogue/garage/InstantiatePosID.h"

#include <vector>

namespace Zentavo::CarSystem {

// The garage's parking spots in their fixed order: spot i is what orbit camera i films.
class InstantiatePosHolder : public engine::MonoBehaviour {
public:
    InstantiatePosHolder() = default;
    InstantiatePosHolder(const InstantiatePosHolder& other) = default;

    std::vector<engine::WeakRef<InstantiatePosID>> instantiatePosIdList;

    // The spots that still exist, in order.
    std::vector<InstantiatePosID*> Spots() const {
        std::vector<InstantiatePosID*> spots;
        for (const auto& spot : instantiatePosIdList) {
            if (InstantiatePosID* alive = spot.get()) {
                spots.push_back(alive);
            }
        }
        return spots;
    }
};

} // namespace Zentavo::CarSystem
