#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::UI {

// A panel shown only before the race starts: it goes away at the start.
class BeforeRaceStartCanvas final : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRaceStarted();

    bool listening = false;
};

} // namespace Zentavo::UI
