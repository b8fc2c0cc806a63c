/*
 * Checks how surface materials shape motion and in which order a fixed step does its work. The
 * first test needs no world and calls the combine rule directly; the others build scenes with
 * PhysicsTest and judge by where things end up.
 */
#include "PhysicsFixture.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/SphereCollider.h"

#include <memory>

using namespace engine;

TEST(PhysicMaterial, TheHigherRankedCombineModeWins) {
    using C = PhysicMaterialCombine;
    struct Case {
        C a;
        C b;
        float expected;
    };
    // Together the rows fix the ranking Average, Minimum, Multiply, Maximum, from lowest to
    // highest. Multiply against Minimum gives 0.2 × 0.8 = 0.16, where Minimum would have given
    // 0.2.
    const Case cases[] = {
        {C::Average, C::Average, 0.5f}, {C::Average, C::Minimum, 0.2f},  {C::Multiply, C::Minimum, 0.16f},
        {C::Minimum, C::Maximum, 0.8f}, {C::Maximum, C::Multiply, 0.8f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected, 1e-6f);
}

TEST_F(PhysicsTest, SurfacesSlideAndBounceByTheirMaterials) {
    struct Case {
        float friction;
        float bounciness;
    };
    // Slide: a box pushed along the ground at 5 m/s.
    const auto slide = [this](float friction) {
        // The lambda runs more than once per test, so it clears the scene itself instead of
        // relying on SetUp.
        Engine::Reset();
        auto surface = std::make_shared<PhysicMaterial>("Surface");
        surface->dynamicFriction = friction;
        surface->frictionCombine = PhysicMaterialCombine::Minimum;
        Ground()->GetComponent<Collider>()->sharedMaterial = surface;
        Rigidbody* box = Box({0.0f, 0.5f, 0.0f});
        box->GetComponent<Collider>()->sharedMaterial = surface;
        // Lets the box settle into contact before it is pushed.
        Steps(5);
        box->SetVelocity({0.0f, 0.0f, 5.0f});
        Steps(100);
        // The box started at z 0, so this is the sliding distance. For friction 0.5 the formula
        // gives 25 / 9.81, about 2.55 m.
        return box->transform()->position().z;
    };
    EXPECT_GT(slide(0.0f), 9.0f);
    // Coulomb friction stops it after v² / (2 μ g).
    EXPECT_NEAR(slide(0.5f), 25.0f / (2.0f * 0.5f * 9.81f), 0.5f);

    // Bounce: a ball dropped from 3 m.
    const auto bounce = [this](float bounciness) {
        Engine::Reset();
        Ground();
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({0.0f, 3.5f, 0.0f});
        auto* sphere = ball->AddComponent<SphereCollider>();
        sphere->sharedMaterial = std::make_shared<PhysicMaterial>("Rubber");
        sphere->sharedMaterial->bounciness = bounciness;
        // The ground has no material of its own here; Maximum keeps its value from lowering the
        // ball's.
        sphere->sharedMaterial->bounceCombine = PhysicMaterialCombine::Maximum;
        Rigidbody* body = ball->AddComponent<Rigidbody>();
        float highest = 0.0f;
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            Steps(1);
            const float y = ball->transform()->position().y;
            // Once set, landed stays set. Heights count only after that and while the ball is not
            // falling, so the drop height itself never enters the result.
            landed = landed || y < 0.7f;
            if (landed && body->velocity().y >= 0.0f)
                highest = std::max(highest, y);
        }
        return highest;
    };
    // An ideal rebound reaches 0.9² × 3, about 2.4 m above the ball's resting height, so 2.0
    // leaves room for losses in stepping.
    EXPECT_GT(bounce(0.9f), 2.0f);
    EXPECT_LT(bounce(0.0f), 0.7f);
}

TEST_F(PhysicsTest, FixedStepRunsScriptsThenTheLatePassThenWheelsAndReportsLast) {
    // The script asks for power; the late pass overrules it, as the burnout does with the kit's writes.
    class Throttle : public MonoBehaviour {
    public:
        std::array<WheelCollider*, 4> wheels{};
        void FixedUpdate() override {
            for (WheelCollider* wheel : wheels)
                wheel->motorTorque = 800.0f;
        }
    };
    Ground();
    Rig rig = MakeRig({0.0f, RestHeight, 0.0f});
    rig.car->AddComponent<Throttle>()->wheels = rig.wheels;
    Steps(30);
    EXPECT_GT(rig.body->velocity().z, 0.5f);

    // The hook refers to rig, which is declared earlier and therefore outlives it. It stays
    // registered until the test ends.
    const ScopedHook latePass(
        EnginePhase::FixedStep,
        [&rig] {
            for (WheelCollider* wheel : rig.wheels) {
                wheel->motorTorque = 0.0f;
                wheel->brakeTorque = 5000.0f;
            }
        },
        FixedStepOrder::LatePhysicsPass);
    // The script still writes 800 in every fixed step. The car can stop only if the hook runs
    // after the scripts and before the wheels use the torque.
    Steps(100);
    EXPECT_LT(rig.body->velocity().magnitude(), 0.01f);

    // Reports come after the poses are written back: the Transform already shows the contact.
    class Witness : public MonoBehaviour {
    public:
        float seenY = -1.0f;
        void OnCollisionEnter(const Collision&) override { seenY = transform()->position().y; }
    };
    // The lower face starts 5 mm below the ground's top, so the very first step reports a contact.
    Rigidbody* box = Box({5.0f, 0.495f, 0.0f});
    auto* witness = box->gameObject()->AddComponent<Witness>();
    Steps(1);
    EXPECT_NEAR(witness->seenY, box->position().y, 1e-6f);
    // A value still at 0.495 would mean the report came before the corrected pose reached the
    // Transform.
    EXPECT_NE(witness->seenY, 0.495f);
}
