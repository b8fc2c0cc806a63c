#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ElementBase.h"

#include <vector>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class RaceCategoryListHolder_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

// The objectives of the active race, one line each, their targets worked out for the car the player
// would race with.
class ObjectiveUI final : public ElementBase {
public:
    std::vector<engine::WeakRef<engine::Text>> objectiveDetailUis;

    void ShowPanel(bool show, CarSystem::RaceCategoryListHolder_SO* category, CarSystem::CarDatabase_SO* car);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
