/*
 * Equips a menu scene, chosen by its name, with the objects that run it. Build first adds music
 * and the blurred background, then creates one driver object and lets the matching Wire function
 * fill it. A Wire function adds the scene's registry, stores the components it can find or make in
 * it, and gives the registry to the scene's general manager. Wiring happens while the driver is
 * inactive, so nothing on it should need to be awake before the function returns.
 */
#include "game/shell/scenes/SceneDrivers.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/garage/AnimationStateController.h"
#include "game/catalogue/garage/GarageSceneDriver.h"
#include "game/catalogue/garage/InstantiateCarsInGarage.h"
#include "game/catalogue/garage/InstantiatePosHolder.h"
#include "game/catalogue/garagecameras/FreeLookInput.h"
#include "game/catalogue/garagecameras/FreeLookZoom.h"
#include "game/catalogue/garagecameras/GarageCameraRigStateMachineController.h"
#include "game/catalogue/garagecameras/GarageCinematicCamSetter.h"
#include "game/catalogue/garagecameras/GarageCinematicController.h"
#include "game/catalogue/garagecameras/GarageIdleRotationController.h"
#include "game/catalogue/garagecameras/StoreCarListSceneCameraPositionSetter.h"
#include "game/foundation/assets/ListAdditiveSceneLoader.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/shell/scenes/CarSpawner.h"
#include "game/shell/scenes/ShowRoomBuilder.h"
#include "game/shell/ui/background/BlurryBackgroundViewManager.h"
#include "game/shell/scenes/CarUnlockAnimationManager.h"
#include "game/shell/scenes/drivers/CarUnlockSceneGeneralManager.h"
#include "game/shell/scenes/drivers/MainMenuGeneralManager.h"
#include "game/shell/scenes/drivers/Map3DGeneralManager.h"
#include "game/shell/scenes/drivers/ReferenceManager_CarUnlockScene.h"
#include "game/shell/scenes/drivers/ReferenceManager_MainMenu.h"
#include "game/shell/scenes/drivers/ReferenceManager_Map3D.h"
#include "game/shell/scenes/drivers/ReferenceManager_Store.h"
#include "game/shell/scenes/drivers/ReferenceManager_StoreCarListScene.h"
#include "game/shell/scenes/drivers/StoreCarListSceneGeneralManager.h"
#include "game/shell/scenes/drivers/StoreGeneralManager.h"
#include "game/shell/sound/MusicAndAmbianceSoundController.h"

namespace Zentavo::Managers {

namespace {

using engine::GameObject;

// A scene component of the garage, unless the garage's own driver already drives it.
template <class T> engine::WeakRef<T> SceneManagerOf(bool garageDrivesItself) {
    // An empty reference therefore has two meanings: the garage runs the component itself, or the
    // scene has none. Users of the registry have to accept both.
    return garageDrivesItself ? engine::WeakRef<T>()
                              : engine::WeakRef<T>(engine::Object::FindObjectOfType<T>());
}

void WireMainMenu(GameObject& driver) {
    auto* loader = driver.AddComponent<Common::ListAdditiveSceneLoader>();
    auto* registry = driver.AddComponent<ReferenceManager_MainMenu>();
    // Asked once and applied to all the garage components below, so they are never split between
    // the garage's own driver and this one.
    const bool garageDrivesItself =
        engine::Object::FindObjectOfType<CarSystem::GarageSceneDriver>() != nullptr;
    // Set whether or not the garage drives itself, because this loader was just made on this
    // driver and belongs to it.
    registry->listAdditiveSceneLoader = loader;
    registry->instantiateCarsInGarage =
        SceneManagerOf<CarSystem::InstantiateCarsInGarage>(garageDrivesItself);
    registry->instantiatePosHolder = SceneManagerOf<CarSystem::InstantiatePosHolder>(garageDrivesItself);
    registry->animationStateController =
        SceneManagerOf<CarSystem::AnimationStateController>(garageDrivesItself);
    registry->garageCameraRigStateMachineController =
        SceneManagerOf<CarSystem::GarageCameraRigStateMachineController>(garageDrivesItself);
    registry->freeLookInput = SceneManagerOf<CarSystem::FreeLookInput>(garageDrivesItself);
    registry->freeLookZoom = SceneManagerOf<CarSystem::FreeLookZoom>(garageDrivesItself);
    registry->garageCinematicController =
        SceneManagerOf<CarSystem::GarageCinematicController>(garageDrivesItself);
    registry->garageCinematicCamSetter =
        SceneManagerOf<CarSystem::GarageCinematicCamSetter>(garageDrivesItself);
    registry->garageIdleRotationController =
        SceneManagerOf<CarSystem::GarageIdleRotationController>(garageDrivesItself);
    driver.AddComponent<MainMenuGeneralManager>()->referenceManagerMainMenu = registry;
}

void WireMap3D(GameObject& driver) {
    auto* loader = driver.AddComponent<Common::ListAdditiveSceneLoader>();
    auto* registry = driver.AddComponent<ReferenceManager_Map3D>();
    registry->listAdditiveSceneLoader = loader;
    // The name comes from the racing scene's builder, so map and race refer to the same holder
    // asset.
    registry->activeRaceVariablesHolder = engine::Resources::Load<InGameSystem::ActiveRaceVariablesHolder_SO>(
        std::string(InGameSystem::RacingSceneBuilder::ActiveRaceHolderName));
    driver.AddComponent<Map3DGeneralManager>()->referenceManagerMap3D = registry;
}

void WireStore(GameObject& driver) {
    // No additive-scene loader is added here, unlike in the main menu and the map.
    auto* registry = driver.AddComponent<ReferenceManager_Store>();
    driver.AddComponent<StoreGeneralManager>()->referenceManagerStore = registry;
}

GameObject* CarSpawnPoint() {
    // An existing spawn object is reused and a missing one is created under the same name, which
    // lets callers use the result without a null check. Call it after the show room is built, or a
    // spot made there would be missed and a second one created.
    GameObject* spawn = GameObject::Find(SceneDrivers::CarSpawnObjectName);
    return spawn != nullptr ? spawn : GameObject::Create(SceneDrivers::CarSpawnObjectName);
}

void WireStoreCarListScene(GameObject& driver) {
    // The show room first: its spot, its camera and the camera's input, which the registry holds.
    ShowRoomBuilder::Build("StoreCarListScene", true);
    auto* spawner = driver.AddComponent<StoreCarListScene::CarSpawner>();
    // The spawner ignores requests while it has no parent, so this must be set before the first
    // one arrives.
    spawner->spawnParent = CarSpawnPoint()->transform();
    auto* registry = driver.AddComponent<StoreCarListScene::ReferenceManager_StoreCarListScene>();
    registry->carSpawner = spawner;
    // These lookups search the scene and can come back empty; the registry then simply holds an
    // empty reference.
    registry->freeLookInput = engine::Object::FindObjectOfType<CarSystem::FreeLookInput>();
    registry->freeLookZoom = engine::Object::FindObjectOfType<CarSystem::FreeLookZoom>();
    registry->storeCarListSceneCameraPositionSetter =
        engine::Object::FindObjectOfType<CarSystem::StoreCarListSceneCameraPositionSetter>();
    driver.AddComponent<StoreCarListScene::StoreCarListSceneGeneralManager>()
        ->referenceManagerStoreCarListScene = registry;
}

void WireCarUnlockScene(GameObject& driver) {
    // Built ahead of CarSpawnPoint below, which looks for an existing spot before making its own.
    ShowRoomBuilder::Build("CarUnlockScene", false);
    auto* loader = driver.AddComponent<Common::ListAdditiveSceneLoader>();
    auto* sequence = driver.AddComponent<CarUnlockScene::CarUnlockAnimationManager>();
    // Without this transform the sequence would take its no-car path even when a car had been sent
    // to the scene.
    sequence->spawnTransform = CarSpawnPoint()->transform();
    auto* registry = driver.AddComponent<CarUnlockScene::ReferenceManager_CarUnlockScene>();
    registry->listAdditiveSceneLoader = loader;
    // The registry hands the sequence to the general manager, so both have to be filled in before
    // the driver is activated.
    registry->carUnlockAnimationManager = sequence;
    driver.AddComponent<CarUnlockScene::CarUnlockSceneGeneralManager>()->referenceManagerCarUnlockScene =
        registry;
}

// Each menu scene's music: the menus share one, so it plays on from scene to scene; the car-unlock
// scene has its own sound instead.
void AddMusic(const std::string& sceneName) {
    // Only this exact name is silent. Any other name gets the main menu's music, including one for
    // which Build has no wiring.
    const Common::Music music = sceneName == "CarUnlockScene" ? Common::Music::NONE : Common::Music::MainMenu;
    GameObject* object = GameObject::Create("-MUSIC -");
    // Kept inactive until music and ambiance are set, so the controller does not wake with its
    // defaults.
    object->SetActive(false);
    auto* controller = object->AddComponent<MusicAndAmbianceSoundController>();
    controller->music = music;
    // Ambiance follows the music choice: MainMenu brings the menu's ambiance, NONE brings none.
    controller->ambiance =
        music == Common::Music::MainMenu ? Common::Ambiance::MainMenu : Common::Ambiance::NONE;
    object->SetActive(true);
}

// The blurred picture of the scene that popups and screens may ask to stand on: the first view of
// the scene's canvas, so every other view draws over it, shown for the scene's whole life and left
// up by covering popups. Its picture is off until a screen asks for it.
void AddBlurryBackground() {
    GameObject* canvas = GameObject::Find("Canvas");
    // A scene without an object of this name goes without the background; the rest of Build is
    // unaffected.
    if (canvas == nullptr) {
        return;
    }
    GameObject* object = GameObject::Create(SceneDrivers::BackgroundViewName, canvas->transform());
    // Inactive while it is put together, so the manager and the view wake with their image, name
    // and category in place.
    object->SetActive(false);
    object->transform()->SetAsFirstSibling();
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the picture over the whole canvas,
    // whatever its resolution.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* image = object->AddComponent<engine::Image>();
    // The picture covers the full canvas, so as a raycast target it would catch presses that land
    // beside the other views.
    image->raycastTarget = false;
    auto* manager = object->AddComponent<UI::BlurryBackgroundViewManager>();
    manager->uiImage = image;
    manager->dontEffectByPopups = true;
    auto* view = object->AddComponent<engine::UIView>();
    view->viewName = SceneDrivers::BackgroundViewName;
    view->viewCategory = SceneDrivers::BackgroundViewName;
    object->SetActive(true);
    // Shown only after activation, when the view is awake and already carries its name.
    view->Show();
}

} // namespace

void SceneDrivers::Build(const std::string& sceneName) {
    // Both come before the name is examined, so they do not depend on the scene having a driver.
    AddMusic(sceneName);
    AddBlurryBackground();
    using Wire = void (*)(GameObject&);
    // Stays null unless a name matches exactly, case included: "Store" is wired, "store" is not.
    Wire wire = nullptr;
    if (sceneName == "Main_Menu") {
        wire = WireMainMenu;
    } else if (sceneName == "Map_3D") {
        wire = WireMap3D;
    } else if (sceneName == "Store") {
        wire = WireStore;
    } else if (sceneName == "StoreCarListScene") {
        wire = WireStoreCarListScene;
    } else if (sceneName == "CarUnlockScene") {
        wire = WireCarUnlockScene;
    }
    // An unknown scene gets no driver object at all, not an empty one.
    if (wire == nullptr) {
        return;
    }
    GameObject* driver = GameObject::Create(DriverObjectName);
    // Wired while inactive, so the driver wakes with its references set.
    driver->SetActive(false);
    wire(*driver);
    // Has to be the last step: activation wakes the components, and by then the general manager
    // holds its registry and the registry its references.
    driver->SetActive(true);
}

} // namespace Zentavo::Managers
