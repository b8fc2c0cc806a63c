// The show rooms in the booted game: the car the all-cars store shows stands on the show room's
// spot, only the last one asked for; the store's camera event brings the orbit camera back to its
// default view; the car-unlock scene's car stands on its spot too; a bought car that can now be
// unlocked goes to the car-unlock scene as an unlock visit.

#include "shell/ShellTestSupport.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/garagecameras/StoreCarListSceneCameraPositionSetter.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/shell/scenes/SceneDrivers.h"
#include "game/shell/scenes/ShowRoomBuilder.h"
#include "game/shell/scenes/drivers/ReferenceManager_StoreCarListScene.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "tests/ConsentApproved.h"

#include <vector>

namespace {

using Zentavo::CarSystem::CarDatabase_SO;
using Zentavo::Managers::CarUnlockSceneData;
using Zentavo::Managers::CarUnlockSceneDataType;
using Zentavo::Managers::GameStartup;
using Zentavo::UI::AllCarsStoreViewManager;

// Boots the game to the main menu, moves to a show room scene through the scene-load event and
// inspects the cars parented to that scene's spawn object. Arrival in a scene is recognised by a
// line in the captured log. The store and the unlock scene take their input from static data,
// which has to be set before the scene is loaded and is cleared around each test.
class ShowRoomTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Static data outlives a fixture, so it is cleared before the boot as well as after the
        // test.
        AllCarsStoreViewManager::SharedData = {};
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(ReadyIn("Main_Menu"));
    }
    // Resets the store's request and the unlock scene's car and visit kind, so none of them
    // reaches a later test in the same process.
    void TearDown() override {
        AllCarsStoreViewManager::SharedData = {};
        CarUnlockSceneData::SetCarDatabase(nullptr);
        CarUnlockSceneData::SetCarUnlockSceneType(CarUnlockSceneDataType::Undefined);
        ShellTest::TearDown();
    }
    // Waits for one more ready line than the log held at the call: with one from an earlier visit,
    // it returns true at the second. Call it right after asking for the scene. If steps run in
    // between, the line may already be counted and the wait runs out after 600 steps.
    bool ReadyIn(const std::string& sceneName) {
        const std::string line = "Scene ready to play: " + sceneName;
        const int before = CountOf(capture.TextsAt(engine::LogLevel::Info), line);
        return StepUntil([&] { return CountOf(capture.TextsAt(engine::LogLevel::Info), line) > before; },
                         600);
    }
    // Answers null when the scene does not get ready or its view is missing, so callers assert on
    // the result before using it.
    AllCarsStoreViewManager* OpenStore() {
        Zentavo::Common::EventManager::LoadScene("StoreCarListScene");
        if (!ReadyIn("StoreCarListScene")) {
            return nullptr;
        }
        engine::UIView* view = engine::UIView::Find("AllCarsStoreView", "Store");
        return view != nullptr ? view->GetComponent<AllCarsStoreViewManager>() : nullptr;
    }
    // Looked up on each call because the object belongs to the loaded scene; null when the scene
    // has none.
    static engine::Transform* Spot() {
        engine::GameObject* spot =
            engine::GameObject::Find(Zentavo::Managers::SceneDrivers::CarSpawnObjectName);
        return spot != nullptr ? spot->transform() : nullptr;
    }
    // The cars standing in the show room.
    static std::vector<Zentavo::CarSystem::CarDatabaseHolder*> ShownCars() {
        std::vector<Zentavo::CarSystem::CarDatabaseHolder*> shown;
        for (auto* holder : engine::Object::FindObjectsOfType<Zentavo::CarSystem::CarDatabaseHolder>()) {
            // Counts cars by their parent, not their position, so a car that fell would still be
            // listed and then fail the position check. With no spot, parentless holders would
            // match null, which is why tests assert Spot() first.
            if (holder->transform()->parent() == Spot()) {
                shown.push_back(holder);
            }
        }
        return shown;
    }
    // Compares axis by axis with a tolerance of 0.01, as transforms are floats that went through
    // several calculations.
    static void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 0.01f) << what;
        EXPECT_NEAR(a.y, b.y, 0.01f) << what;
        EXPECT_NEAR(a.z, b.z, 0.01f) << what;
    }

    // Built before SetUp, so it is already listening when the boot writes the ready line that
    // ReadyIn counts.
    engine::LogCapture capture;
};

// Checks the first car after it has had time to settle, then changes cars twice within one frame
// to see that just the last one stays.
TEST_F(ShowRoomTest, TheShownCarStandsOnTheSpotAndTheNextOneReplacesIt) {
    AllCarsStoreViewManager* store = OpenStore();
    ASSERT_NE(store, nullptr);
    ASSERT_GE(store->CarList().size(), 2u);
    ASSERT_NE(Spot(), nullptr);
    // Long enough for a car left to physics to fall through the floor.
    StepUntil([] { return false; }, 90);
    auto shown = ShownCars();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->CarDatabaseSO(), store->ActiveCar());
    ExpectNear(shown[0]->transform()->position(), Spot()->position(), "the car stands on the spot");
    // A kinematic body is not moved by gravity, which is what keeps the car on the spot during the
    // wait above.
    for (auto* body : shown[0]->GetComponentsInChildren<engine::Rigidbody>(true)) {
        EXPECT_TRUE(body->isKinematic);
    }

    CarDatabase_SO* first = store->ActiveCar();
    engine::Transform* right = store->transform()->Find("Strip/Right");
    ASSERT_NE(right, nullptr);
    // Both presses happen without a step between them, so the second request arrives before the
    // first has had a frame to finish.
    ASSERT_TRUE(right->gameObject()->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(right->gameObject()->GetComponent<engine::Button>()->Press());
    StepUntil([] { return false; }, 10);
    shown = ShownCars();
    ASSERT_EQ(shown.size(), 1u) << "two cars asked for in one frame leave only the last";
    EXPECT_NE(store->ActiveCar(), first);
    EXPECT_EQ(shown[0]->CarDatabaseSO(), store->ActiveCar());
    ExpectNear(shown[0]->transform()->position(), Spot()->position(), "the next car stands on the spot");
}

// Turns the orbit camera away, raises the store's camera event and checks the axes at once and the
// rendered view shortly after.
TEST_F(ShowRoomTest, TheCameraEventPutsTheOrbitCameraBackOnItsDefaultView) {
    ASSERT_NE(OpenStore(), nullptr);
    const auto* registry =
        Zentavo::Managers::StoreCarListScene::ReferenceManager_StoreCarListScene::Instance();
    ASSERT_NE(registry, nullptr);
    auto* placer = registry->StoreCarListSceneCameraPositionSetter();
    ASSERT_NE(placer, nullptr) << "the store's camera event has someone to hear it";
    auto* camera = placer->GetComponent<engine::VirtualCamera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->Orbit(), nullptr);
    ASSERT_NE(camera->Follow(), nullptr);
    // A reference to the camera's own orbit, so the writes below turn the real camera and the
    // checks read what the event left there.
    engine::CameraOrbit& orbit = *camera->Orbit();

    // The player has turned the camera away and is still dragging.
    orbit.horizontalAxis.Value = placer->camDefaultXValue + 70.0f;
    orbit.verticalAxis.Value = placer->camDefaultYValue + 20.0f;
    StepUntil([] { return false; }, 2);
    // Set after the two steps and right before the event, so no frame uses up the input. Were it
    // left at 1, the axis could drift off its default again in the next frame.
    orbit.horizontalAxis.inputAxisValue = 1.0f;
    Zentavo::CarSystem::EventManager::CarShowRoomCamSet();
    // Read with no step after the event: its listener has to do the reset within the call.
    EXPECT_EQ(orbit.horizontalAxis.Value, placer->camDefaultXValue);
    EXPECT_EQ(orbit.verticalAxis.Value, placer->camDefaultYValue);
    EXPECT_EQ(orbit.horizontalAxis.inputAxisValue, 0.0f);
    StepUntil([] { return false; }, 2);
    // Rebuilds the expected position: from the followed point, go back by the radius along the
    // rotated z axis. The vertical value is the turn about x and the horizontal one the turn about
    // y. With both at 0 and a radius of 5, the camera stands at the target plus (0, 0, -5).
    const engine::Vector3 pose =
        camera->Follow()->position() +
        engine::Quaternion::Euler(placer->camDefaultYValue, placer->camDefaultXValue, 0.0f) *
            engine::Vector3(0.0f, 0.0f, -orbit.radius);
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    ExpectNear(main->transform()->position(), pose, "the window's camera shows the default view");
}

// The same standing check as in the store, for the scene that takes its car from
// CarUnlockSceneData.
TEST_F(ShowRoomTest, TheCarUnlockSceneShowsItsCarStandingOnItsSpot) {
    CarDatabase_SO* car = Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    ASSERT_NE(car, nullptr);
    // Has to come before the load, since the scene shows the car that is set here.
    CarUnlockSceneData::SetCarDatabase(car);
    Zentavo::Common::EventManager::LoadScene("CarUnlockScene");
    ASSERT_TRUE(ReadyIn("CarUnlockScene"));
    ASSERT_NE(Spot(), nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr) << "the scene has a camera to show it through";
    // The same 90 steps as in the store test, so a car that physics can move has time to leave the
    // spot.
    StepUntil([] { return false; }, 90);
    const auto shown = ShownCars();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->CarDatabaseSO(), car);
    ExpectNear(shown[0]->transform()->position(), Spot()->position(), "the car stands on the spot");
}

// Buys a locked car in the store and follows it into the unlock scene, checking the kind of visit
// and the car's final state.
TEST_F(ShowRoomTest, ABoughtCarGoesToTheUnlockSceneAsAnUnlock) {
    CarDatabase_SO* car = nullptr;
    for (CarDatabase_SO* candidate : Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->Items()) {
        // Takes the first car that is still locked and has a price; without one the assertion
        // below ends the test.
        if (candidate->CardUnlockStatus() == Zentavo::Common::CardUnlockStatus::LOCKED &&
            candidate->Price()) {
            car = candidate;
            break;
        }
    }
    ASSERT_NE(car, nullptr);
    // The price is made on each ask: held here while it is read.
    const auto price = car->Price();
    // The wallet holds local currencies, so a price of another kind cannot be paid from it; the
    // cast then gives null and the test stops.
    const auto* local = dynamic_cast<const Zentavo::StoreSystem::LocalCurrencyBase*>(price.get());
    ASSERT_NE(local, nullptr);
    // Exactly the price and no more, which also covers the edge where the balance just suffices.
    Zentavo::Common::Currency::LocalCurrencyManager_SO::Instance().Set(local->LocalCurrencyType(),
                                                                       local->Price());
    // Tells the store which car to open on. It is set after SetUp cleared the shared data and
    // before the scene loads.
    AllCarsStoreViewManager::SharedData.CarIdToShow = car->ID().value_or("");
    // A visit kind left over from an earlier star-up must not turn this visit into one.
    CarUnlockSceneData::SetCarUnlockSceneType(CarUnlockSceneDataType::StarUp);
    AllCarsStoreViewManager* store = OpenStore();
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->ActiveCar(), car);
    ASSERT_TRUE(store->transform()->Find("Buy")->gameObject()->GetComponent<engine::Button>()->Press());
    // Checked before waiting for the scene: the press itself has to replace the left-over StarUp
    // kind.
    EXPECT_EQ(CarUnlockSceneData::CarUnlockSceneType(), CarUnlockSceneDataType::Unlock);
    ASSERT_TRUE(ReadyIn("CarUnlockScene"));
    EXPECT_EQ(car->CardUnlockStatus(), Zentavo::Common::CardUnlockStatus::UNLOCKED);
    // The visit unlocks the car without giving it a star, which sets it apart from a star-up.
    EXPECT_EQ(car->StarsEarned(), 0);
}

} // namespace
