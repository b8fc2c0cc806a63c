#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "game/foundation/assets/AddressableInstantiateHelper.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::InGameSystem {

class ActiveRaceVariablesHolder_SO;
class TrackConstants;

// Spawns the race's cars at the track's spawn points: the player's car first, then one per
// opponent of the race, each from its car's template address, the template told which car (and
// for an opponent which seat) it carries before the instance is made. It counts the cars'
// spawn reports and announces when the whole field is in; it gives every car back when it is
// disabled or destroyed, and a second after the game-over pictures are taken.
class InstantiateAllCarsManager : public engine::MonoBehaviour {
public:
    static constexpr float ReleaseDelayAfterGameOverPictures = 1.0f;

    InstantiateAllCarsManager();
    InstantiateAllCarsManager(const InstantiateAllCarsManager& other);
    ~InstantiateAllCarsManager() override;

    // One loader per car requested, in request order.
    std::vector<std::unique_ptr<Helper::AddressableInstantiateHelper>> instantiateCarHelperList;
    int totalCarsSpawned = 0;
    // Cars that could not be loaded or placed; one is enough to end the race in the error path.
    int failedCars = 0;

    void OnEnableInit();
    void OnDisableInit();
    void InstantiatePlayerCar(const ActiveRaceVariablesHolder_SO* holder,
                              const TrackConstants* trackConstants);
    void InstantiateAICars(const ActiveRaceVariablesHolder_SO* holder, const TrackConstants* trackConstants);
    void InstantiateCars(const ActiveRaceVariablesHolder_SO* holder, const TrackConstants* trackConstants);
    void ReleaseAllCars();

    void OnCarSpawned(Interface::IKarvoProxy* proxy);
    void OnCarInstantiated(engine::AsyncOperationHandle<engine::GameObject> handle) { (void)handle; }
    void OnRenderTexturesAreDoneOnGameOver();

    void OnDestroy() override;

private:
    // Cars of one template are made one after another from the same template object, each copy
    // taken when its instance is made; a set-up therefore waits on the template until the copies
    // asked for before it have been taken, so every car carries its own car and seat.
    struct TemplateSetUp {
        int loader = 0;
        engine::WeakRef<engine::GameObject> carTemplate;
        std::function<void(engine::GameObject&)> apply;
    };

    void QueueTemplateSetUp(int loader, engine::GameObject* carTemplate,
                            std::function<void(engine::GameObject&)> apply);
    void TemplateCopied(int loader, engine::AsyncOperationHandle<engine::GameObject> handle);
    void AddLoader(const std::string& address, engine::Transform& spawn,
                   std::function<void(engine::GameObject&)> setUpTemplate);
    engine::Routine ReleaseAfterDelay();
    void LoadFailed(const std::string& reason);

    std::vector<TemplateSetUp> pendingTemplateSetUps;
    int nextLoader = 0;
    bool failureReported = false;
};

} // namespace Zentavo::InGameSystem
