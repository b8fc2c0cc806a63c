/*
 * Checks the player, fixed and cinematic cameras, the scene manager that tracks them, and the
 * audio filter helpers. A test usually makes its camera and car, lets the engine step so they find
 * each other, then acts through the static RaceEvents calls, the spawn event or the component
 * itself and reads the result back. Those events are shared by the whole process, so the fixture
 * clears the race listeners around each test. Time is counted in steps of 0.02 s.
 */
#include "vehicle/kit/KitTestFixture.h"

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/modules/EngineModules.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/cameras/KARVO_Camera.h"
#include "game/vehicle/cameras/KARVO_CinematicCamera.h"
#include "game/vehicle/cameras/KARVO_FOVForCinematicCamera.h"
#include "game/vehicle/cameras/KARVO_FixedCamera.h"
#include "game/vehicle/kit/KARVO_SceneManager.h"

using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

namespace {

// A kit car of the default description standing at the position.
KARVO_CarControllerV3* CarAt(engine::Vector3 position) {
    KitCarDescription description;
    description.position = position;
    return KitTesting::Car(description);
}

class KitCamerasTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::EngineModules::Install();
        RaceEvents::ClearAllListeners();
    }
    void TearDown() override {
        RaceEvents::ClearAllListeners();
        KitTest::TearDown();
    }

    // The Camera goes on first, so it is already there when KARVO_Camera is added. Its 60 degrees
    // are the resting view the nitro test expects to come back to.
    static KARVO_Camera* PlayerCamera() {
        engine::GameObject* object = engine::GameObject::Create("Player Camera");
        object->AddComponent<engine::Camera>()->fieldOfView = 60.0f;
        return object->AddComponent<KARVO_Camera>();
    }
};

TEST_F(KitCamerasTest, NitroWidensThePlayerCameraTo75OverOneAndAHalfSeconds) {
    KARVO_Camera* camera = PlayerCamera();
    std::vector<engine::GameObject*> announced;
    // The callback writes into a local vector by reference, so it has to be unsubscribed before
    // the test returns. Comparing the whole list also catches a second announcement.
    KARVO_Camera::OnOrloCameraSpawned.Subscribe(this, [&](engine::GameObject* o) { announced.push_back(o); });
    KitTesting::Steps(1);
    KARVO_Camera::OnOrloCameraSpawned.Unsubscribe(this);
    EXPECT_EQ(announced, std::vector<engine::GameObject*>{camera->gameObject()});

    RaceEvents::PlayerCarUseNitro(true);
    // 37 steps are 0.74 s, about halfway through the widening; the next 40 bring it to 1.54 s,
    // just past the one and a half seconds.
    KitTesting::Steps(37);
    EXPECT_GT(camera->fieldOfView, 60.0f);
    EXPECT_LT(camera->fieldOfView, 75.0f);
    KitTesting::Steps(40);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 75.0f);
    EXPECT_FLOAT_EQ(camera->ActualCamera()->fieldOfView, 75.0f);
    KitTesting::Steps(50);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 75.0f) << "held while the nitro burns";

    RaceEvents::PlayerCarUseNitro(false);
    KitTesting::Steps(200);
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 0.5f);
}

TEST_F(KitCamerasTest, ThePlayersCameraUnderADestroyedCarStaysWhereItWas) {
    struct Case {
        bool canControl;
        bool detached;
    };
    // A car the player can control lets its camera go before it is destroyed; the other car takes
    // the camera down with it.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        KARVO_CarControllerV3* car = CarAt({3.0f, 1.0f, 4.0f});
        car->SetCanControl(c.canControl);
        KARVO_Camera* camera = PlayerCamera();
        camera->transform()->SetParent(car->transform(), false);
        camera->transform()->SetLocalPosition({0.0f, 2.0f, -5.0f});
        const engine::Vector3 where = camera->transform()->position();
        const engine::WeakRef<KARVO_Camera> kept(camera);

        engine::Object::DestroyImmediate(car->gameObject());
        ASSERT_EQ(kept.get() != nullptr, c.detached) << c.canControl;
        if (c.detached) {
            EXPECT_EQ(kept->transform()->parent(), nullptr);
            EXPECT_EQ(kept->transform()->position(), where);
            engine::Object::Destroy(kept->gameObject());
        }
    }
}

TEST_F(KitCamerasTest, TheSceneManagerKnowsThePlayersCamerasSwitchesModesAndMovesTheCar) {
    KARVO_SceneManager* manager = KARVO_SceneManager::Instance();
    // Neither a camera nor a car has been made yet, so both calls have to pass without effect.
    manager->ChangeCamera();
    manager->Transport({1.0f, 1.0f, 1.0f}, engine::Quaternion::identity());

    KARVO_Camera* camera = PlayerCamera();
    KARVO_CarControllerV3* car = CarAt({0.0f, 1.0f, 0.0f});
    KitTesting::Steps(1);
    EXPECT_EQ(manager->activePlayerVehicle.get(), car);
    EXPECT_EQ(manager->activePlayerCamera.get(), camera);
    EXPECT_EQ(manager->activeMainCamera.get(), engine::Camera::main());

    manager->ChangeCamera();
    EXPECT_EQ(camera->cameraMode, KARVO_Camera::CameraMode::ORBIT);
    manager->ChangeCamera();
    EXPECT_EQ(camera->cameraMode, KARVO_Camera::CameraMode::TPS);

    auto* body = car->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // The car gets a speed first so that the zero below means something. No step runs between
    // Transport and the checks, so the call itself must move the car and stop its body.
    body->SetVelocity({0.0f, 0.0f, 20.0f});
    const engine::Vector3 target{40.0f, 2.0f, -15.0f};
    const engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    manager->Transport(target, turned);
    EXPECT_EQ(car->transform()->position(), target);
    EXPECT_EQ(body->velocity(), engine::Vector3::zero());
    EXPECT_EQ(body->angularVelocity(), engine::Vector3::zero());
}

TEST_F(KitCamerasTest, KitFiltersGoOnTheSourcesObjectWithTheirCutOff) {
    engine::AudioSource* source = engine::GameObject::Create("Wind")->AddComponent<engine::AudioSource>();
    engine::AudioHighPassFilter* high = KARVO_Core::NewHighPassFilter(source, 800.0f, 3);
    engine::AudioLowPassFilter* low = KARVO_Core::NewLowPassFilter(source, 2500.0f);
    ASSERT_NE(high, nullptr);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(high->gameObject(), source->gameObject());
    EXPECT_EQ(low->gameObject(), source->gameObject());
    EXPECT_FLOAT_EQ(high->cutoffFrequency, 800.0f);
    EXPECT_FLOAT_EQ(high->resonanceQ, 3.0f);
    EXPECT_FLOAT_EQ(low->cutoffFrequency, 2500.0f);
    EXPECT_EQ(KARVO_Core::NewHighPassFilter(nullptr, 800.0f, 1), nullptr);
    EXPECT_EQ(KARVO_Core::NewLowPassFilter(nullptr, 800.0f), nullptr);
}

TEST_F(KitCamerasTest, CameraModeQueryAnswersThePreviousMode) {
    KARVO_Camera* camera = PlayerCamera();
    KitTesting::Steps(1);
    // The event returns the mode it replaced. A name that matches no mode yields nullopt and
    // leaves ORBIT in place.
    EXPECT_EQ(RaceEvents::ChangeKarvoCameraMode(std::string("ORBIT")), std::optional<std::string>("TPS"));
    EXPECT_EQ(camera->cameraMode, KARVO_Camera::CameraMode::ORBIT);
    EXPECT_EQ(RaceEvents::ChangeKarvoCameraMode(std::string("nonsense")), std::nullopt);
    EXPECT_EQ(camera->cameraMode, KARVO_Camera::CameraMode::ORBIT);
}

TEST_F(KitCamerasTest, CinematicCameraSwingsBehindTheFirstCarTenMetresBack) {
    engine::GameObject* object = engine::GameObject::Create("Cinematic");
    object->AddComponent<engine::Camera>();
    auto* helper = object->AddComponent<KARVO_FOVForCinematicCamera>();
    auto* cinematic = object->AddComponent<KARVO_CinematicCamera>();
    PlayerCamera();
    KARVO_CarControllerV3* first = KitTesting::Car();
    // Turning the car a quarter keeps the checks from passing by chance on a camera aligned with
    // the world axes.
    first->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Raise(first);
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Raise(CarAt({50, 0.3f, 0}));
    KitTesting::Steps(1);
    ASSERT_NE(cinematic->pivot.get(), nullptr);
    EXPECT_EQ(cinematic->pivot->gameObject()->name, "Pivot");
    EXPECT_EQ(cinematic->pivot->parent(), object->transform());
    EXPECT_EQ(helper->cinematicCamera.get(), cinematic);
    EXPECT_EQ(cinematic->target.get(), first->transform()) << "only the first car is taken";

    // A kinematic car stays put, giving the camera 4 s to swing round a fixed target.
    first->rigid->isKinematic = true;
    KitTesting::Steps(200);
    const engine::Vector3 offset = object->transform()->position() - first->transform()->position();
    EXPECT_NEAR(offset.magnitude(), 10.0f, 1e-3f);
    // A dot product of -1 means the two forward directions are opposite: the camera looks against
    // the car's heading.
    EXPECT_NEAR(engine::Vector3::Dot(object->transform()->forward(), first->transform()->forward()), -1.0f,
                1e-2f);

    cinematic->Disable();
    EXPECT_FALSE(cinematic->enabled());
    EXPECT_FALSE(helper->enabled());
}

TEST_F(KitCamerasTest, FixedCameraZoomsByDistance) {
    KARVO_FixedCamera fixed;
    fixed.maxDistance = 100.0f;
    fixed.minimumFOV = 20.0f;
    fixed.maximumFOV = 60.0f;
    struct Case {
        float distance;
        float fov;
    };
    // The expected values agree with a straight blend towards 20 by 1.5 * distance / 100, clamped
    // at 1. At 10 the blend starts from 70: 70 - 50 * 0.15 = 62.5. At 20 it starts from 60: 60 -
    // 40 * 0.3 = 48. At 200 the clamp gives 20.
    for (const Case c : {Case{0.0f, 70.0f}, Case{10.0f, 62.5f}, Case{20.0f, 48.0f}, Case{200.0f, 20.0f}}) {
        EXPECT_NEAR(fixed.FieldOfViewAt(c.distance), c.fov, 1e-4f) << c.distance;
    }
}

TEST_F(KitCamerasTest, FixedCameraTracksTheCarAndJumpsToTheRoadsideAhead) {
    KitTesting::Ground();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1, 60});
    wall->AddComponent<engine::BoxCollider>()->size = {200, 20, 1};
    engine::GameObject* gate = engine::GameObject::Create("Gate");
    gate->transform()->SetPosition({0, 1, 45});
    auto* trigger = gate->AddComponent<engine::BoxCollider>();
    trigger->size = {200, 20, 1};
    // The gate stands between the car's later place and the wall, but a trigger must not stop the
    // search for a roadside point.
    trigger->isTrigger = true;

    KARVO_Camera* player = PlayerCamera();
    auto* fixed = engine::GameObject::Create("Fixed")->AddComponent<KARVO_FixedCamera>();
    fixed->canTrackNow = true;
    // The car starts about 10 from the camera, within this limit, and is tracked; moved to z = 35
    // it is beyond 30, which makes the camera jump.
    fixed->maxDistance = 30.0f;
    fixed->transform()->SetPosition({0, 2, 0});
    KARVO_CarControllerV3* car = CarAt({0, 0.3f, -10});
    car->rigid->isKinematic = true;
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Raise(car);
    KitTesting::Steps(2);
    EXPECT_NEAR(player->targetFieldOfView, fixed->FieldOfViewAt(fixed->distance), 1e-4f);
    EXPECT_GT(engine::Vector3::Dot(fixed->transform()->forward(), engine::Vector3(0, 0, -1)), 0.9f);

    car->transform()->SetPosition({0, 0.3f, 35});
    KitTesting::Steps(1);
    const engine::Vector3 at = fixed->transform()->position();
    // The wall is 1 thick and centred on z = 60, so its near face lies at 59.5; stopping at the
    // gate would give about 44.5.
    EXPECT_NEAR(at.z, 59.5f, 0.1f) << "past the trigger, onto the wall's face";
}

} // namespace
