/*
 * Assembles the race scene in code and wires its parts by raw pointers. Register runs first and
 * leaves a callback with the scene manager, and Build runs when that callback is invoked. Build
 * fills the registry on an inactive managers object, adds the driver and the race managers, and
 * activates the object only when the references are in place. The seats' live values sit in a
 * function-local static, so they are shared by every build and outlive each scene.
 */
#include "game/race/RacingSceneBuilder.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/catalogue/customization/CustomizationModelPrefabs.h"
#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/variables/GearAndRatiosHolder.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DriftRaceManager.h"
#include "game/race/GeneralRaceManager.h"
#include "game/race/GeneralRaceManager_LateUpdate.h"
#include "game/race/InstantiateAllCarsManager.h"
#include "engine/physics/LayerMask.h"
#include "game/race/CarCheckPointController.h"
#include "game/race/RaceClock.h"
#include "game/race/track/DrawCheckPoint.h"
#include "game/race/RaceStartGate.h"
#include "game/shell/scenes/ShellSceneBuilder.h"
#include "game/race/gameover/GameOverManager.h"
#include "game/race/objectives/ObjectiveManager.h"
#include "game/race/positions/CarRacePositionCalculator.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/RaceAssetTypes.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/StreetRaceManager.h"
#include "game/race/drag/DragShiftManager.h"
#include "game/race/drift/DriftZoneManager.h"
#include "game/race/cameras/RaceCameraRigBuilder.h"
#include "game/tutorial/TutorialManager.h"
#include "game/race/checkpoints/RoadGuideSetter.h"
#include "game/race/track/HiddenInLowManager.h"
#include "game/race/track/TrackLoadSceneManager.h"
#include "game/vehicle/input/InputControls.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/vehicle/templates/RaceCarTemplates.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::InGameSystem {

namespace {

using KARVOTranslator::ActiveCarKARVOVariablesHolder_SO;

// The seats' live values live as long as the game, like data assets: the player's first, then one
// per opponent seat.
std::vector<std::unique_ptr<ActiveCarKARVOVariablesHolder_SO>>& Seats() {
    // Built on the first call and kept afterwards, so the raw pointers handed to a registry stay
    // valid after its scene is gone. A later build gets the same objects, not fresh ones. Each
    // holder is allocated separately, so growing the vector never moves one.
    static std::vector<std::unique_ptr<ActiveCarKARVOVariablesHolder_SO>> seats = [] {
        std::vector<std::unique_ptr<ActiveCarKARVOVariablesHolder_SO>> made;
        // The bound is inclusive because seat 0 is the player's: with OpponentSeats at 7 this
        // makes 8 holders, index 0 as PLAYER and 1 to 7 as AI.
        for (int i = 0; i <= RacingSceneBuilder::OpponentSeats; ++i) {
            made.push_back(std::make_unique<ActiveCarKARVOVariablesHolder_SO>());
            made.back()->carPlayerType = i == 0 ? Common::CarPlayerType::PLAYER : Common::CarPlayerType::AI;
        }
        return made;
    }();
    return seats;
}

// The asset name is the fixed prefix plus the race type's enum name, so renaming an enum value or
// a table asset on one side alone breaks the lookup.
Common::GearAndRatiosHolder* GearTableFor(Common::RaceType raceType) {
    return engine::Resources::Load<Common::GearAndRatiosHolder>("GearAndRatiosHolder_" +
                                                                std::string(Common::EnumName(raceType)));
}

} // namespace

ActiveRaceVariablesHolder_SO* RacingSceneBuilder::ActiveRaceHolder() {
    // Runs before the load so the asset types are known even when a caller asks for the holder
    // without having called Register.
    RegisterRaceAssetTypes();
    return engine::Resources::Load<ActiveRaceVariablesHolder_SO>(ActiveRaceHolderName);
}

void RacingSceneBuilder::Register() {
    RegisterRaceAssetTypes();
    // One address stands for the whole set of templates: if the player's street car is registered,
    // the others are taken to be registered too.
    if (!engine::Addressables::IsPrefabRegistered(
            Vehicle::RaceCarTemplates::Address(Common::RaceType::STREET, true))) {
        Vehicle::RaceCarTemplates::RegisterPrefabs();
    }
    // The player's car wears its saved customization, whose pieces load by address.
    const std::vector<std::string> pieces = CarSystem::CustomizationModelPrefabs::Addresses();
    // The first piece is the probe for all pieces. The empty check has to come first, since
    // front() on an empty vector is undefined.
    if (!pieces.empty() && !engine::Addressables::IsPrefabRegistered(pieces.front())) {
        CarSystem::CustomizationModelPrefabs::RegisterPrefabs();
    }
    // Only stores the callback; no scene object is created here.
    engine::SceneManager::RegisterScene(std::string(SceneName), [] { Build(); });
}

void RacingSceneBuilder::Build() {
    ActiveRaceVariablesHolder_SO* holder = ActiveRaceHolder();
    // The checkpoints' layer by name, for the cars' ray to their first checkpoint.
    if (engine::LayerMask::NameToLayer(CarCheckPointController::checkPointLayerName) < 0) {
        // Reached only when the name lookup gives a negative index, so a layer that already has
        // this name keeps its number.
        engine::LayerMask::SetLayerName(DrawCheckPoint::CheckPointLayer,
                                        std::string(CarCheckPointController::checkPointLayerName));
    }
    // Cars spawned here race; outside a race scene their components park them.
    Common::GlobalVariablesHolder_SO::Instance().IsRaceScene = true;

    // The player's controls, ready before the player's car reports in.
    engine::GameObject::Create("Player Input Controls")->AddComponent<InputControls>();

    // The loader gets its own object, created before the managers, so the registry can point to it
    // and it is not held inactive with them.
    engine::GameObject* trackLoaderObject = engine::GameObject::Create("Track Loader");
    auto* trackLoader = trackLoaderObject->AddComponent<TrackLoadSceneManager>();

    engine::GameObject* managers = engine::GameObject::Create(std::string(RaceManagersObjectName));
    // Keeps the object inactive while components are added and wired, so none is enabled against a
    // half-filled registry. New parts belong between this line and the activation below.
    managers->SetActive(false);

    auto* registry = managers->AddComponent<ReferenceManager_RacingSystem>();
    registry->activeRaceVariablesHolder = holder;
    registry->playerActiveCarKarvoValuesHolder = Seats().front().get();
    registry->aiActiveCarKarvoValuesHolderList.clear();
    // Starts at 1 to skip the player's seat, so opponent n in this list, counted from 0, uses seat
    // n + 1.
    for (std::size_t i = 1; i < Seats().size(); ++i) {
        registry->aiActiveCarKarvoValuesHolderList.push_back(Seats()[i].get());
    }
    registry->trackManager = trackLoader;
    registry->audioPlayerRace_SO = engine::Resources::Load<Common::AudioPlayerRace_SO>("AudioPlayerRace_SO");
    auto* positions = managers->AddComponent<CarRacePositionCalculator>();
    positions->myPosition = engine::Resources::Load<Common::IntVariable>(std::string(MyPositionName));
    registry->carRacePositionCalculator = positions;
    registry->objectiveManager = managers->AddComponent<Objective::ObjectiveManager>();
    registry->gameOverManager = managers->AddComponent<GameOverManager>();
    registry->hiddenInLowManager = managers->AddComponent<HiddenInLowManager>();
    registry->roadGuideSetter = managers->AddComponent<RoadGuideSetter>();
    // Receives the registry itself, so it comes after the registry has been created and while the
    // managers object is still inactive.
    RaceCameraRigBuilder::Build(*registry);

    auto* driver = managers->AddComponent<GeneralRaceManager>();
    // The driver and the registry share the same race holder, so both see the same race state.
    driver->activeRaceVariablesHolderSO = holder;
    driver->referenceManagerRacingSystem = registry;

    managers->AddComponent<DriftRaceManager>()->gearAndRatiosHolder = GearTableFor(Common::RaceType::DRIFT);
    managers->AddComponent<DragRaceManager>()->gearAndRatiosHolder = GearTableFor(Common::RaceType::DRAG);
    // The shift tables are loaded during the build, before the component can be enabled.
    managers->AddComponent<DragShiftManager>()->LoadShiftTables();
    registry->driftZoneManager = managers->AddComponent<DriftZoneManager>();
    managers->AddComponent<StreetRaceManager>()->gearAndRatiosHolder = GearTableFor(Common::RaceType::STREET);
    managers->AddComponent<InstantiateAllCarsManager>();
    managers->AddComponent<RaceClock>();
    // The opening film's StartRace signal starts the race.
    managers->AddComponent<RaceStartGate>()->startRaceWithoutCinematic = false;
    managers->AddComponent<GeneralRaceManager_LateUpdate>()->generalRaceManager = driver;

    // Must stay after the last reference is set: from here the components can be enabled and begin
    // using the registry and the driver.
    managers->SetActive(true);
    // The race's screens (HUD, pause, game over), over the race managers they read.
    Managers::ShellSceneBuilder::BuildScreens(std::string(SceneName));
    // The tutorials run across the scenes; a race started on its own makes their manager here.
    UI::Tutorial::TutorialManager::EnsureExists();
}

} // namespace Zentavo::InGameSystem
