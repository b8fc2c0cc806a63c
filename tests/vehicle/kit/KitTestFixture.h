#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/random/Random.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_GroundMaterials.h"
#include "game/vehicle/kit/KARVO_WheelCollider.h"
#include "game/vehicle/kit/KitCarFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

// Helpers to build a flat asphalt ground and drive kit cars on it.
namespace KitTesting {

inline constexpr float Step = 0.02f;

// A big static slab whose top face is y = 0, covered with the ground table's asphalt.
inline engine::GameObject* Ground(float groundSize = 10000.0f) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->size = {groundSize, 1.0f, groundSize};
    if (const KARVO_GroundMaterials* table = KARVO_GroundMaterials::Instance()) {
        box->sharedMaterial = table->GroundMaterial("Asphalt");
    }
    return ground;
}

// A car of the factory, dropped just above the ground unless the description places it.
inline KARVO_CarControllerV3* Car(KitCarDescription description = {}) {
    if (description.position == engine::Vector3::zero()) {
        description.position = {0.0f, 0.3f, 0.0f};
    }
    return KitCarFactory::Build(description);
}

inline void Steps(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Engine::Step(Step);
    }
}

// Runs until done answers true or the time runs out; the seconds it took, or -1.
inline float RunUntil(float seconds, const std::function<bool()>& done) {
    const int steps = static_cast<int>(std::lround(seconds / Step));
    for (int i = 1; i <= steps; ++i) {
        engine::Engine::Step(Step);
        if (done()) {
            return static_cast<float>(i) * Step;
        }
    }
    return -1.0f;
}

inline std::array<KARVO_WheelCollider*, 4> Wheels(const KARVO_CarControllerV3& car) {
    return {car.FrontLeftWheelCollider.get(), car.FrontRightWheelCollider.get(),
            car.RearLeftWheelCollider.get(), car.RearRightWheelCollider.get()};
}

inline float Speed(const KARVO_CarControllerV3& car) {
    return car.rigid->velocity().magnitude() * 3.6f;
}

} // namespace KitTesting

// A fresh engine and a fixed random seed per test.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Random::InitState(7);
    }
    void TearDown() override { engine::Engine::Reset(); }
};
