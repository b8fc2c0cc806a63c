/*
 * Loads and spawns the player's car and the opponents, and announces when the whole field is
 * there. Each car gets a loader whose first callback sets up the loaded template and whose second
 * hands over the finished copy. Seats that load the same template take turns through
 * pendingTemplateSetUps, so each copy carries its own car data. Spawn events are counted against
 * the number of loaders, and a failed load ends the wait through the error event. The loaders own
 * the spawned instances, so clearing them is what removes the cars.
 */
#include "game/race/InstantiateAllCarsManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/TrackConstants.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

namespace Zentavo::InGameSystem {

namespace {

using CarEvents = CarSystem::EventManager;
using Handle = engine::AsyncOperationHandle<engine::GameObject>;

// The template carries the car it stands for from the instance's first moment.
void GiveTemplateTheCar(engine::GameObject& carTemplate, CarSystem::CarDatabase_SO* car) {
    // Seats can share a template, so an existing holder is reused and its car overwritten for the
    // next copy.
    auto* holder = carTemplate.GetComponent<CarSystem::CarDatabaseHolder>();
    if (holder == nullptr) {
        holder = carTemplate.AddComponent<CarSystem::CarDatabaseHolder>();
    }
    holder->SetCarDatabaseSO(car);
}

// Each spawned car is found again through its car data (the data's runtime transform), so every
// opponent races a copy of its own: two seats sharing one car's data, or a seat racing the
// catalogue's or the player's car data, would all be taken for the car spawned last.
void GiveEachOpponentItsOwnCar(CarSystem::Race_SO_Base& race, const CarSystem::CarDatabase_SO* playerCar) {
    const CarSystem::AllCarsDatabase_SO* catalogue = CarSystem::AllCarsDatabase_SO::Instance();
    auto& opponents = race.AICarHolderList();
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        CarSystem::CarDatabase_SO* car = opponents[i].carDatabase;
        if (car == nullptr) {
            continue;
        }
        // Take a player in car B and opponents A, B, A, none from the catalogue: seat 0 keeps A,
        // seat 1 gets a clone because it matches the player, seat 2 because seat 0 holds A. If A
        // is the catalogue's object, seat 0 is cloned too, and seat 2 is then caught by the
        // catalogue test. A car without an ID skips that test.
        const bool shared = car == playerCar ||
                            std::any_of(opponents.begin(), opponents.begin() + static_cast<std::ptrdiff_t>(i),
                                        [car](const CarSystem::AICarHolder& earlier) {
                                            return earlier.carDatabase == car;
                                        }) ||
                            (catalogue != nullptr && car->ID() && catalogue->GetCarSOByID(*car->ID()) == car);
        if (shared) {
            opponents[i].SetCarDatabase(std::shared_ptr<CarSystem::CarDatabase_SO>(car->Clone()));
        }
    }
}

} // namespace

InstantiateAllCarsManager::InstantiateAllCarsManager() = default;

// Copies the base only. The loaders are uniquely owned and their callbacks capture the spawner
// that made them, so a copy starts without any.
InstantiateAllCarsManager::InstantiateAllCarsManager(const InstantiateAllCarsManager& other)
    : engine::MonoBehaviour(other) {}

InstantiateAllCarsManager::~InstantiateAllCarsManager() = default;

// Must run before cars are requested, since a spawn event that arrives unheard would leave the
// count short for good.
void InstantiateAllCarsManager::OnEnableInit() {
    CarEvents::OnPlayerCarSpawned.Subscribe(this, &InstantiateAllCarsManager::OnCarSpawned);
    CarEvents::OnAICarSpawned.Subscribe(this, &InstantiateAllCarsManager::OnCarSpawned);
    EventManager::OnRenderTexturesAreDoneOnGameOver.Subscribe(
        this, &InstantiateAllCarsManager::OnRenderTexturesAreDoneOnGameOver);
}

void InstantiateAllCarsManager::OnDisableInit() {
    CarEvents::OnPlayerCarSpawned.Unsubscribe(this, &InstantiateAllCarsManager::OnCarSpawned);
    CarEvents::OnAICarSpawned.Unsubscribe(this, &InstantiateAllCarsManager::OnCarSpawned);
    EventManager::OnRenderTexturesAreDoneOnGameOver.Unsubscribe(
        this, &InstantiateAllCarsManager::OnRenderTexturesAreDoneOnGameOver);
    ReleaseAllCars();
}

void InstantiateAllCarsManager::OnDestroy() {
    // After OnDisableInit the list is already empty and this does nothing; it matters when the
    // object is destroyed without that call.
    ReleaseAllCars();
}

void InstantiateAllCarsManager::InstantiateCars(const ActiveRaceVariablesHolder_SO* holder,
                                                const TrackConstants* trackConstants) {
    InstantiatePlayerCar(holder, trackConstants);
    InstantiateAICars(holder, trackConstants);
}

void InstantiateAllCarsManager::InstantiatePlayerCar(const ActiveRaceVariablesHolder_SO* holder,
                                                     const TrackConstants* trackConstants) {
    CarSystem::CarDatabase_SO* car = holder != nullptr ? holder->SelectedCarDatabase() : nullptr;
    if (car == nullptr || trackConstants == nullptr) {
        // Without the player's car there is no race, so this goes to the error path, unlike an
        // opponent that cannot be placed.
        LoadFailed("The race has no player's car or no track to spawn it on");
        return;
    }
    const CarSystem::Track_SO* track = holder->TrackSo();
    // A race without track data falls back to spawn index 0.
    engine::Transform* spawn =
        trackConstants->PlayerSpawnFor(track != nullptr ? track->PlayerSpawnIndex() : 0);
    if (spawn == nullptr) {
        LoadFailed("The track has no spawn point for the player's car");
        return;
    }
    // The callback keeps a plain pointer to the car data, which must therefore outlive the
    // loading.
    AddLoader(car->AddressableReferencePlayer(), *spawn,
              [car](engine::GameObject& carTemplate) { GiveTemplateTheCar(carTemplate, car); });
}

void InstantiateAllCarsManager::InstantiateAICars(const ActiveRaceVariablesHolder_SO* holder,
                                                  const TrackConstants* trackConstants) {
    CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    if (race == nullptr || trackConstants == nullptr) {
        return;
    }
    // Has to precede the loop, which hands each seat's car pointer to its loader; swapping in a
    // clone afterwards would leave the loader with the shared data.
    GiveEachOpponentItsOwnCar(*race, holder->SelectedCarDatabase());
    const auto& opponents = race->AICarHolderList();
    // Counts seats, not cars. With three opponents and no spawn point for seat 1, the two cars get
    // indices 0 and 2 and a count of 3, while only two loaders are added.
    const int aiCount = static_cast<int>(opponents.size());
    for (int i = 0; i < aiCount; ++i) {
        CarSystem::CarDatabase_SO* car = opponents[static_cast<std::size_t>(i)].carDatabase;
        engine::Transform* spawn = trackConstants->AISpawnAt(i);
        if (car == nullptr || spawn == nullptr) {
            // Left out rather than requested, so the field still counts complete.
            engine::Debug::LogError("Opponent " + std::to_string(i) +
                                    " of the race has no car or no spawn point");
            continue;
        }
        AddLoader(car->AddressableReferenceAI(), *spawn, [car, i, aiCount](engine::GameObject& carTemplate) {
            GiveTemplateTheCar(carTemplate, car);
            if (auto* proxy = carTemplate.GetComponent<KARVOTranslator::AIKarvoProxyController>()) {
                proxy->SetAIIndex(i);
                proxy->SetAICount(aiCount);
            }
        });
    }
}

void InstantiateAllCarsManager::AddLoader(const std::string& address, engine::Transform& spawn,
                                          std::function<void(engine::GameObject&)> setUpTemplate) {
    // The number identifies a loader in both callbacks. It keeps rising even after the list is
    // cleared, so a late callback cannot be mistaken for a newer loader's.
    const int loader = nextLoader++;
    instantiateCarHelperList.push_back(std::make_unique<Helper::AddressableInstantiateHelper>(
        engine::AssetReferenceGameObject(address), spawn,
        [this, loader](Handle handle) { TemplateCopied(loader, std::move(handle)); },
        [this, loader, setUp = std::move(setUpTemplate)](Handle loaded) {
            QueueTemplateSetUp(loader, loaded.Result(), setUp);
        }));
}

// Sets the template up at once if no other seat is using it, otherwise leaves the set-up waiting.
// If loaders 1 and 2 share a template, 1 is applied immediately and 2 only when TemplateCopied
// reports the copy for 1; applying 2 earlier could give the first car the second one's data.
void InstantiateAllCarsManager::QueueTemplateSetUp(int loader, engine::GameObject* carTemplate,
                                                   std::function<void(engine::GameObject&)> apply) {
    if (carTemplate == nullptr) {
        LoadFailed("A race car could not be loaded");
        return;
    }
    const bool templateFree = std::none_of(
        pendingTemplateSetUps.begin(), pendingTemplateSetUps.end(),
        [carTemplate](const TemplateSetUp& pending) { return pending.carTemplate == carTemplate; });
    if (templateFree) {
        apply(*carTemplate);
    }
    // Queued even when already applied: the entry marks the template as taken until its copy is
    // made.
    pendingTemplateSetUps.push_back({loader, carTemplate, std::move(apply)});
}

void InstantiateAllCarsManager::TemplateCopied(int loader, Handle handle) {
    const auto done =
        std::find_if(pendingTemplateSetUps.begin(), pendingTemplateSetUps.end(),
                     [loader](const TemplateSetUp& pending) { return pending.loader == loader; });
    if (done != pendingTemplateSetUps.end()) {
        // Taken out before the erase, which invalidates the iterator. The search that follows
        // finds the longest-waiting seat for the same template, so seats are served in order.
        const engine::WeakRef<engine::GameObject> carTemplate = done->carTemplate;
        pendingTemplateSetUps.erase(done);
        const auto next = std::find_if(
            pendingTemplateSetUps.begin(), pendingTemplateSetUps.end(),
            [&carTemplate](const TemplateSetUp& pending) { return pending.carTemplate == carTemplate; });
        if (next != pendingTemplateSetUps.end()) {
            if (engine::GameObject* shared = carTemplate.get()) {
                next->apply(*shared);
            }
        }
    }
    // Reached with or without a pending entry, so the copy is passed on even if the queue has been
    // cleared meanwhile.
    OnCarInstantiated(std::move(handle));
}

void InstantiateAllCarsManager::OnCarSpawned(Interface::IKarvoProxy* proxy) {
    (void)proxy;
    ++totalCarsSpawned;
    // With a player and three opponents there are four loaders, so the fourth spawn event
    // announces the field. After any failure the announcement is withheld, even if the numbers
    // happen to match.
    if (failedCars == 0 && totalCarsSpawned == static_cast<int>(instantiateCarHelperList.size())) {
        CarEvents::AllCarsInRaceAreSpawned();
    }
}

void InstantiateAllCarsManager::LoadFailed(const std::string& reason) {
    // Each failure is counted and logged, but only the first raises the event, so several broken
    // cars end the race once.
    ++failedCars;
    engine::Debug::LogError(reason);
    // The field can never be complete: the race ends in the error path instead of waiting for it.
    if (!failureReported) {
        failureReported = true;
        Common::EventManager::ExceptionOccurred(reason);
    }
}

void InstantiateAllCarsManager::ReleaseAllCars() {
    for (const auto& loader : instantiateCarHelperList) {
        // Instances are released while their loaders still exist; clearing the list then destroys
        // the loaders. Repeated calls find an empty list.
        loader->ReleaseInstance();
    }
    instantiateCarHelperList.clear();
    pendingTemplateSetUps.clear();
}

void InstantiateAllCarsManager::OnRenderTexturesAreDoneOnGameOver() {
    // The cars stay in the scene for the delay after the pictures are reported done, then go the
    // same way as in a normal tear-down.
    StartCoroutine(ReleaseAfterDelay());
}

engine::Routine InstantiateAllCarsManager::ReleaseAfterDelay() {
    co_await engine::WaitForSeconds{ReleaseDelayAfterGameOverPictures};
    ReleaseAllCars();
}

} // namespace Zentavo::InGameSystem
