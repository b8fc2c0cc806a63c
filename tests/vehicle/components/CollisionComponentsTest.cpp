/*
 * Checks the car components that react to collisions: damage, car-to-car hits with their sparks
 * and crash sound, and the challenge counters. MakeObstacle builds the other party and Hit writes
 * the collision report by hand, so the tests call the handlers directly and choose speed, layer
 * and number of contact points freely. Engine steps are used only where something needs time to
 * take effect, such as a push, a delayed start or a removal.
 */
#include "vehicle/components/ComponentsFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/components/CarChallengeDataRecorderComponent.h"
#include "game/vehicle/components/CarDamageCollisionChecker.h"
#include "game/vehicle/components/CarParticleSystem.h"
#include "game/vehicle/components/CarToCarDamageMultiplier.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <memory>
#include <optional>

using namespace Zentavo;
using InGameSystem::CarChallengeDataRecorderComponent;
using InGameSystem::CarDamageCollisionChecker;
using InGameSystem::CarToCarDamageMultiplier;

namespace {

// Something a car can hit: a body with a collider, or a static collider, tagged and layered.
struct Obstacle {
    engine::GameObject* object = nullptr;
    engine::Collider* collider = nullptr;
    engine::Rigidbody* body = nullptr;
};

Obstacle MakeObstacle(const char* tag, bool withBody, int layer = 0) {
    Obstacle obstacle;
    obstacle.object = engine::GameObject::Create(tag);
    obstacle.object->tag = tag;
    obstacle.object->layer = layer;
    obstacle.object->transform()->SetPosition({0.0f, 50.0f, 0.0f});
    if (withBody) {
        obstacle.body = obstacle.object->AddComponent<engine::Rigidbody>();
        // Without gravity, the body's velocity shows just the pushes it was given, and 1000 kg
        // makes them easy to work out.
        obstacle.body->useGravity = false;
        obstacle.body->mass = 1000.0f;
    }
    obstacle.collider = obstacle.object->AddComponent<engine::SphereCollider>();
    return obstacle;
}

// The report of a hit on obstacle at relative speed, with points unless told otherwise.
engine::Collision Hit(const Obstacle& obstacle, engine::Vector3 relativeVelocity, int points = 1) {
    engine::Collision collision;
    collision.relativeVelocity = relativeVelocity;
    collision.colliderRef = obstacle.collider;
    collision.rigidbodyRef = obstacle.body;
    // Zero points gives a report with no contacts, which the damage and car-to-car handlers must
    // ignore. The contact has the same fixed point and normal whatever the obstacle's position.
    for (int i = 0; i < points; ++i) {
        engine::ContactPoint contact;
        contact.point = {1.0f, 0.5f, 2.0f};
        contact.normal = {0.0f, 0.0f, 1.0f};
        collision.contacts.push_back(contact);
    }
    return collision;
}

} // namespace

TEST_F(ComponentsTest, DamageAddsTheSquaredImpactSpeedOfTargetLayerHits) {
    engine::GameObject& car = InactiveCar();
    auto* checker = car.AddComponent<CarDamageCollisionChecker>();
    car.SetActive(true);
    checker->targetLayers = engine::LayerMask::MaskOf(9);
    Common::FloatVariable damage;
    // A leftover value shows that Init starts the damage from zero.
    damage.Value = 55.0f;
    checker->Init(&damage);
    EXPECT_EQ(damage.Value, 0.0f);

    struct Case {
        int layer;
        engine::Vector3 relativeVelocity;
        int points;
        float expectedDamage;
    };
    // The damage runs on from case to case: 10 squared gives 100, then 3 squared plus 4 squared
    // adds 25, once and not per contact point. The last two rows leave 125 alone, one for want of
    // contacts, the other because layer 4 is not in the mask.
    const std::vector<Case> cases = {
        {9, {0.0f, 0.0f, 10.0f}, 1, 100.0f},
        {9, {3.0f, 4.0f, 0.0f}, 2, 125.0f},
        {9, {0.0f, 0.0f, 10.0f}, 0, 125.0f},
        {4, {0.0f, 0.0f, 10.0f}, 1, 125.0f},
    };
    for (const Case& c : cases) {
        const Obstacle wall = MakeObstacle("Untagged", false, c.layer);
        checker->OnCollisionEnter(Hit(wall, c.relativeVelocity, c.points));
        EXPECT_FLOAT_EQ(damage.Value, c.expectedDamage) << "layer " << c.layer << ", points " << c.points;
    }
}

TEST_F(ComponentsTest, CarToCarHitPushesOpponentsAndSetsTheCrashSound) {
    SetScene(true, false);
    engine::GameObject& car = InactiveCar();
    auto* hits = car.AddComponent<CarToCarDamageMultiplier>();
    Assemble(car, {hits});

    const Obstacle opponent = MakeObstacle("AICar", true);
    const Obstacle wall = MakeObstacle("Untagged", false);
    const Obstacle bodilessOpponent = MakeObstacle("AICar", false);
    struct Case {
        const Obstacle* other;
        int points;
        std::optional<float> sound;
    };
    // All hits come at speed 4: an opponent gives that full value, a wall a fifth of it, 0.8. An
    // opponent without a body or a report without contacts gives no sound at all.
    const std::vector<Case> cases = {{&opponent, 1, 4.0f},
                                     {&wall, 1, 0.8f},
                                     {&bodilessOpponent, 1, std::nullopt},
                                     {&opponent, 0, std::nullopt}};
    for (const Case& c : cases) {
        const std::optional<float> sound = hits->HandleContact(Hit(*c.other, {0.0f, 0.0f, 4.0f}, c.points));
        ASSERT_EQ(sound.has_value(), c.sound.has_value()) << c.other->object->name;
        if (c.sound) {
            EXPECT_FLOAT_EQ(*sound, *c.sound);
        }
    }
    // Only the one counted hit on the opponent pushed it: 2000 N s against the contact normal.
    Steps(1);
    // 2000 N s on 1000 kg change the speed by 2, and the normal points to +z, so the opponent
    // leaves at -2.
    EXPECT_NEAR(opponent.body->velocity().z, -2000.0f / opponent.body->mass, 1e-3f);
    EXPECT_NEAR(opponent.body->velocity().x, 0.0f, 1e-4f);
}

TEST_F(ComponentsTest, SparkPoolReusesTheOldestOfFourAndTheComponentGoesAtRaceEnd) {
    SetScene(true, false);
    engine::GameObject* sparkTemplate = engine::GameObject::Create("Spark");
    sparkTemplate->AddComponent<InGameSystem::CarParticleSystem>();
    // The template is inactive, so an active spark below was switched on by the component and does
    // not just carry a copied state.
    sparkTemplate->SetActive(false);
    engine::GameObject& car = InactiveCar();
    auto* hits = car.AddComponent<CarToCarDamageMultiplier>();
    hits->particlePrefab = sparkTemplate;
    Assemble(car, {hits});
    const Obstacle opponent = MakeObstacle("AICar", true);

    // Five hits on a pool of four: the last one has to reuse a spark, so the list stays at its
    // capacity.
    for (int i = 0; i < 5; ++i) {
        hits->HandleContact(Hit(opponent, {0.0f, 0.0f, 1.0f}));
    }
    ASSERT_EQ(hits->Sparks().size(), CarToCarDamageMultiplier::sparkPoolCapacity);
    engine::GameObject* first = hits->Sparks().front().get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), car.transform());
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(first->GetComponent<InGameSystem::CarParticleSystem>()->isPlaying());
    EXPECT_LT((first->transform()->position() - engine::Vector3{1.0f, 0.5f, 2.0f}).magnitude(), 1e-4f);

    // RaceEnd makes the component remove itself, after which hits would dangle; the weak handle
    // can still be asked.
    engine::WeakRef<CarToCarDamageMultiplier> handle = hits;
    InGameSystem::Events::EventManager::RaceEnd();
    Steps(1);
    EXPECT_FALSE(handle);
}

TEST_F(ComponentsTest, ChallengeRecorderCountsEachOpponentOncePerRace) {
    SetScene(true, false);
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO holder;
    holder.EnsureVariables();
    // A value from an earlier race must be gone once the delayed start has run, which the two
    // steps allow for.
    holder.InRaceChallengeDataValue().NitroSeconds = 9.0f;
    engine::GameObject& car = InactiveCar();
    auto* recorder = car.AddComponent<CarChallengeDataRecorderComponent>();
    recorder->SetActiveCarKarvoVariables(&holder);
    Assemble(car, {recorder});
    Steps(2);
    // Being a reference, data shows each later change, so the checks below read the holder's live
    // record and not a copy.
    const auto& data = holder.InRaceChallengeDataValue();
    EXPECT_EQ(data.NitroSeconds, 0.0f);

    const Obstacle first = MakeObstacle("AICar", true);
    const Obstacle second = MakeObstacle("AICar", true);
    const Obstacle traffic = MakeObstacle("Untagged", true);
    // The second hit on the same opponent adds nothing although it is harder, and the untagged
    // body does not count as an opponent.
    recorder->OnCollisionEnter(Hit(first, {0.0f, 0.0f, 5.0f}));
    recorder->OnCollisionEnter(Hit(first, {0.0f, 0.0f, 7.0f}));
    recorder->OnCollisionEnter(Hit(traffic, {0.0f, 0.0f, 7.0f}));
    EXPECT_EQ(data.UniqueRigidCollision, 1);
    recorder->OnCollisionEnter(Hit(second, {0.0f, 0.0f, 5.0f}));
    EXPECT_EQ(data.UniqueRigidCollision, 2);

    holder.Speed().Value = 120.0f;
    recorder->UpdateInit(Step);
    holder.Speed().Value = 80.0f;
    recorder->UpdateInit(Step);
    EXPECT_EQ(data.TopSpeed, 120.0f);

    // The next race starts from nothing, the same opponents counting anew.
    recorder->DelayInit();
    EXPECT_EQ(data.UniqueRigidCollision, 0);
    EXPECT_EQ(data.TopSpeed, 0.0f);
    recorder->OnCollisionEnter(Hit(first, {0.0f, 0.0f, 5.0f}));
    EXPECT_EQ(data.UniqueRigidCollision, 1);
}
