#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::InGameSystem {

// A tram of the street scenery; it would stand in the way of a drag strip, so in a drag race it
// is gone from the start.
class TramController : public engine::MonoBehaviour {
public:
    TramController() = default;
    TramController(const TramController& other) = default;

    void HideTramForDragRace();

    void Awake() override;
};

} // namespace Zentavo::InGameSystem
