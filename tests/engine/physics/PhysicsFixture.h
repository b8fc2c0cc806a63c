/*
 * Gives the physics tests a clean engine and ready-made scene parts: flat ground, a box body and a
 * four-wheeled car. Tests place parts, set fields on the returned pointers and then advance time
 * with Steps. The helpers hand out raw pointers to objects that live in the engine, so these must
 * not be used after a reset.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <array>

// A fresh engine and physics world per test, with helpers to build the usual scenes.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        engine::Engine::Reset();
        // Layer names are restored by a call of their own, so names set in one test do not reach
        // the next.
        engine::LayerMask::ResetLayerNames();
    }

    // Feeds the engine exactly one fixed interval per call, so count can be read as a number of
    // physics steps.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i)
            engine::Engine::Step(engine::Time::fixedDeltaTime);
    }

    // A static slab whose top face is at y = top.
    static engine::GameObject* Ground(float top = 0.0f) {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // The slab is 1 thick, so its centre lies 0.5 below the wanted surface: top 0 puts it at
        // -0.5.
        ground->transform()->SetPosition({0.0f, top - 0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->size = {200.0f, 1.0f, 200.0f};
        return ground;
    }

    // The position is the box's centre, so a unit box resting on ground at 0 has y 0.5.
    static engine::Rigidbody* Box(engine::Vector3 position, engine::Vector3 size = engine::Vector3::one(),
                                  float mass = 1.0f) {
        engine::GameObject* box = engine::GameObject::Create("Box");
        box->transform()->SetPosition(position);
        box->AddComponent<engine::BoxCollider>()->size = size;
        engine::Rigidbody* body = box->AddComponent<engine::Rigidbody>();
        body->mass = mass;
        return body;
    }

    // A box chassis on four wheels, front left, front right, rear left, rear right. With the wheels'
    // springs at their target the car's origin sits RestHeight above the ground.
    struct Rig {
        engine::GameObject* car = nullptr;
        engine::Rigidbody* body = nullptr;
        std::array<engine::WheelCollider*, 4> wheels{};
    };
    static constexpr float WheelRadius = 0.35f;
    static constexpr float Travel = 0.2f;
    static constexpr float Target = 0.5f;
    // 0.35 + 0.2 × (1 - 0.5) = 0.45. A target of 1 would mean fully compressed springs and leave
    // the radius alone.
    static constexpr float RestHeight = WheelRadius + Travel * (1.0f - Target);

    static Rig MakeRig(engine::Vector3 position, float mass = 1200.0f) {
        Rig rig;
        rig.car = engine::GameObject::Create("Car");
        rig.car->transform()->SetPosition(position);
        auto* chassis = rig.car->AddComponent<engine::BoxCollider>();
        // The chassis spans y 0.3 to 0.9 above the car's origin, which keeps it clear of the
        // ground so that the wheels carry the car.
        chassis->center = {0.0f, 0.6f, 0.0f};
        chassis->size = {1.8f, 0.6f, 4.0f};
        rig.body = rig.car->AddComponent<engine::Rigidbody>();
        rig.body->mass = mass;
        // The order sets the wheel indices, and tests rely on 0 and 1 being the front pair. Naming
        // the type of the first element lets the others be written as plain braces.
        const std::array<engine::Vector3, 4> corners{engine::Vector3{-0.8f, 0.0f, 1.3f},
                                                     {0.8f, 0.0f, 1.3f},
                                                     {-0.8f, 0.0f, -1.3f},
                                                     {0.8f, 0.0f, -1.3f}};
        for (size_t i = 0; i < corners.size(); ++i) {
            // Wheels are children of the car without bodies of their own, so they act on the car's
            // Rigidbody.
            engine::GameObject* wheelObject = engine::GameObject::Create("Wheel", rig.car->transform());
            wheelObject->transform()->SetLocalPosition(corners[i]);
            engine::WheelCollider* wheel = wheelObject->AddComponent<engine::WheelCollider>();
            wheel->radius = WheelRadius;
            wheel->suspensionDistance = Travel;
            wheel->suspensionSpring = {35000.0f, 4500.0f, Target};
            wheel->mass = 20.0f;
            rig.wheels[i] = wheel;
        }
        return rig;
    }
};
