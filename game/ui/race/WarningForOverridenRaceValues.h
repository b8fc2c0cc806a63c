#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::UI {

// A warning on the race scene that the race runs on values set straight on the race manager rather
// than the ones the menus chose: its text shows only then.
class WarningForOverridenRaceValues final : public engine::MonoBehaviour {
public:
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolderSo = nullptr;
    engine::WeakRef<engine::Text> text;

    void Awake() override;
};

} // namespace Zentavo::UI
