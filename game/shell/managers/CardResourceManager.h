#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <map>
#include <vector>

namespace Zentavo::CarSystem {
class AllCarsDatabase_SO;
class AllRaceListHolders_SO;
class CarDatabase_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::Common {
class ICardResource;
}

namespace Zentavo::Managers {

// Which races can reward each car with cards, for the where-to-get popup: at most the first such race
// of each race list, in list order. Built once per start-up.
class CardResourceManager final : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    CarSystem::AllCarsDatabase_SO* allCarsDatabase = nullptr;
    CarSystem::AllRaceListHolders_SO* allRaceListHolders = nullptr;

    void InitAwake() override;
    void OnEnableInit() override {}
    void OnDisableInit() override {}

    // The car's races, empty when none rewards it.
    std::vector<Common::ICardResource*> GetCarCardResources(const CarSystem::CarDatabase_SO* car) const;
    void FindCarCardResources();

private:
    std::map<const CarSystem::CarDatabase_SO*, std::vector<Common::ICardResource*>> _cardResourcesMap;
};

} // namespace Zentavo::Managers
