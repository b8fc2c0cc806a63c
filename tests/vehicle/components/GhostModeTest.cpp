/*
 * Checks how a reset car becomes a ghost, with its colliders on the reset layer and its renderers
 * on a ghost material, and when it turns solid again. The fixture builds a small player car and a
 * second car; the tests fire the reset event or call the trigger handlers by hand, then step the
 * simulation and read layers and materials. Because the handlers are called directly, the overlaps
 * do not depend on where the colliders stand. Waits end on a whole step, so they are compared with
 * a tolerance of two and a half steps.
 */
#include "vehicle/components/ComponentsFixture.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/components/CarWithCarCollisionChecker.h"
#include "game/vehicle/templates/VehicleLayers.h"

#include <memory>

using namespace Zentavo;
using InGameSystem::CarWithCarCollisionChecker;
using RaceEvents = InGameSystem::Events::EventManager;

namespace {

std::shared_ptr<engine::Material> NewMaterial(const char* name) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    material->name = name;
    return material;
}

// A car with a body collider object, two wheel objects, a two-material body, a one-material
// mirror and a shadow plane, and the ghost checker on its root.
class GhostModeTest : public ComponentsTest {
protected:
    void SetUp() override {
        ComponentsTest::SetUp();
        karvo = Vehicle::VehicleLayers::Ensure(CarWithCarCollisionChecker::defaultLayerNameForCollider);
        wheelLayer = Vehicle::VehicleLayers::Ensure(CarWithCarCollisionChecker::defaultLayerNameForWheels);
        resetLayer = Vehicle::VehicleLayers::Ensure(CarWithCarCollisionChecker::resetLayerName);

        car = &InactiveCar();
        car->tag = "Player";
        engine::GameObject* colliders = engine::GameObject::Create("Colliders", car->transform());
        bodyCollider = engine::GameObject::Create("Body Collider", colliders->transform());
        bodyCollider->layer = karvo;
        engine::GameObject* wheels = engine::GameObject::Create("Wheel Colliders", car->transform());
        // The wheel is given no layer here, yet is expected on wheelLayer after the ghost phase,
        // so the checker has to assign that layer itself.
        wheel = engine::GameObject::Create("Wheel FL", wheels->transform());

        body = AddRenderer("Body", {paint, glass});
        mirror = AddRenderer("Mirror", {glass});
        // The name is what keeps this renderer out of the material swap. It holds glass like the
        // mirror, so the two differ only in name and show the exception clearly.
        shadow = AddRenderer(InGameSystem::CarMaterialChanger::shadowPlaneName, {glass});

        checker = car->AddComponent<CarWithCarCollisionChecker>();
        checker->carColliderTransformParent = colliders->transform();
        checker->wheelCollidersParentTransform = wheels->transform();
        checker->carMaterialChanger.carGhostMaterial = ghost;
        // The alpha of 0.3 is read back from the ghost material after a reset, which shows that
        // the colour is written to that material.
        checker->carMaterialChanger.resetColor = engine::Color{1.0f, 1.0f, 1.0f, 0.3f};
        car->SetActive(true);

        other = engine::GameObject::Create("Opponent");
        // The tag sits on the root and the collider on a child, so recognising the other car means
        // looking beyond the collider's own object.
        other->tag = "AICar";
        otherTrigger =
            engine::GameObject::Create("Trigger", other->transform())->AddComponent<engine::SphereCollider>();
    }

    engine::MeshRenderer* AddRenderer(const char* name,
                                      std::vector<std::shared_ptr<engine::Material>> materials) {
        auto* renderer =
            engine::GameObject::Create(name, car->transform())->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    bool IsGhost() const { return bodyCollider->layer == resetLayer; }
    // Steps until the car is solid again; the seconds it took, or -1.
    static float SecondsUntil(const std::function<bool()>& done, float seconds = 6.0f) {
        // A timeout gives -1, which fails the checks against 2 and 1.5 seconds as well as the
        // check for more than zero, so a car that stays a ghost cannot pass.
        return RunUntil(seconds, done);
    }

    int karvo = -1;
    int wheelLayer = -1;
    int resetLayer = -1;
    // GoogleTest builds a new fixture object for each test, so the materials are new each time and
    // a colour written to the ghost material does not carry over.
    std::shared_ptr<engine::Material> paint = NewMaterial("Paint");
    std::shared_ptr<engine::Material> glass = NewMaterial("Glass");
    std::shared_ptr<engine::Material> ghost = NewMaterial("Ghost");
    engine::GameObject* car = nullptr;
    engine::GameObject* bodyCollider = nullptr;
    engine::GameObject* wheel = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::MeshRenderer* mirror = nullptr;
    engine::MeshRenderer* shadow = nullptr;
    CarWithCarCollisionChecker* checker = nullptr;
    engine::GameObject* other = nullptr;
    engine::Collider* otherTrigger = nullptr;
};

} // namespace

TEST_F(GhostModeTest, ResetMakesTheCarAGhostForTwoSeconds) {
    // The reset event goes to all listeners and names the car by its transform, so a reset of the
    // opponent must leave this checker alone.
    RaceEvents::FireOnResetCar(other->transform());
    EXPECT_FALSE(checker->isCarResetEvent);

    RaceEvents::FireOnResetCar(car->transform());
    EXPECT_TRUE(checker->isCarResetEvent);
    EXPECT_EQ(bodyCollider->layer, resetLayer);
    EXPECT_EQ(wheel->layer, resetLayer);
    // The number of slots is kept: the two-material body gets the ghost material twice, the mirror
    // once.
    EXPECT_EQ(body->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{ghost, ghost}));
    EXPECT_EQ(mirror->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{ghost}));
    EXPECT_EQ(shadow->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{glass}));
    EXPECT_FLOAT_EQ(ghost->color().a, 0.3f);

    const float solidAfter = SecondsUntil([this] { return !IsGhost(); });
    EXPECT_NEAR(solidAfter, 2.0f, 2.5f * Step);
    EXPECT_FALSE(checker->isCarResetEvent);
    EXPECT_EQ(wheel->layer, wheelLayer);
    EXPECT_EQ(bodyCollider->layer, karvo);
    // Paint and glass must return to their original slots, so the order matters here as well as
    // the content.
    EXPECT_EQ(body->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{paint, glass}));
    EXPECT_EQ(mirror->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{glass}));
}

TEST_F(GhostModeTest, GhostInsideAnotherCarStaysUntilOneAndAHalfSecondsAfterLeavingIt) {
    RaceEvents::FireOnResetCar(car->transform());
    checker->OnTriggerEnter(*otherTrigger);
    // Parked inside the other car well past the two seconds.
    for (int i = 0; i < 200; ++i) {
        // A stay call goes before each step, so the overlap is reported without a gap and the
        // two-second wait alone cannot end the ghost phase.
        checker->OnTriggerStay(*otherTrigger);
        Steps(1);
    }
    EXPECT_TRUE(IsGhost());

    checker->OnTriggerExit(*otherTrigger);
    const float solidAfter = SecondsUntil([this] { return !IsGhost(); });
    // The clock starts at the exit. The two seconds since the reset ran out long before, so only
    // the 1.5 seconds after leaving remain.
    EXPECT_NEAR(solidAfter, 1.5f, 2.5f * Step);
}

TEST_F(GhostModeTest, NewResetRestartsTheWait) {
    RaceEvents::FireOnResetCar(car->transform());
    Steps(75);
    RaceEvents::FireOnResetCar(car->transform());
    // These 75 steps are shorter than a full wait, so the car must still be a ghost. A wait left
    // running from the first reset would already have 75 more steps behind it.
    Steps(75);
    EXPECT_TRUE(IsGhost());
    // Only the end of the ghost phase is checked here, not its exact length; any positive time
    // means the car did turn solid.
    EXPECT_GT(SecondsUntil([this] { return !IsGhost(); }), 0.0f);
}

TEST_F(GhostModeTest, OverlapsOutsideGhostModeOrWithNonCarsChangeNothing) {
    // An exit without a reset before it must not start the 1.5-second wait or touch the materials.
    checker->OnTriggerExit(*otherTrigger);
    Steps(100);
    EXPECT_FALSE(IsGhost());
    EXPECT_EQ(body->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{paint, glass}));

    // The barrier carries no car tag, so its stay call must not prolong the ghost phase and the
    // time remains two seconds.
    engine::Collider* barrier = engine::GameObject::Create("Barrier")->AddComponent<engine::SphereCollider>();
    RaceEvents::FireOnResetCar(car->transform());
    checker->OnTriggerStay(*barrier);
    EXPECT_NEAR(SecondsUntil([this] { return !IsGhost(); }), 2.0f, 2.5f * Step);
}
