/*
 * Plays one scene twice, each time from a reset engine, and demands end states that match byte for
 * byte. State that outlives the reset, or an order that varies between runs, would show as a
 * difference. Snapshot writes ten floats per body, then four per wheel, and the closing checks
 * index into that layout.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace engine;

namespace {

// Everything a run leaves behind, as raw floats.
std::vector<float> Snapshot(const std::vector<Rigidbody*>& bodies,
                            const std::vector<WheelCollider*>& wheels) {
    std::vector<float> values;
    for (const Rigidbody* body : bodies) {
        const Vector3 p = body->transform()->position();
        const Quaternion q = body->transform()->rotation();
        const Vector3 v = body->velocity();
        values.insert(values.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z});
    }
    for (const WheelCollider* wheel : wheels) {
        WheelHit hit;
        wheel->GetGroundHit(hit);
        values.insert(values.end(), {wheel->rpm(), hit.forwardSlip, hit.sidewaysSlip, hit.force});
    }
    return values;
}

} // namespace

TEST_F(PhysicsTest, SameInputsGiveTheSameRunBitForBit) {
    const auto run = [this] {
        Engine::Reset();
        Ground();
        Rig rig = MakeRig({0.0f, RestHeight + 0.2f, 0.0f});
        std::vector<Rigidbody*> bodies{rig.body};
        for (int i = 0; i < 6; ++i)
            bodies.push_back(Box({(i % 3) * 1.1f - 1.1f, 1.0f + i * 1.2f, 12.0f}, Vector3::one(), 50.0f));
        for (int step = 0; step < 250; ++step) {
            for (size_t w = 0; w < rig.wheels.size(); ++w) {
                // Power for 150 steps, then brakes for 100. Wheels 0 and 1 are the front pair and
                // steer after step 60.
                rig.wheels[w]->motorTorque = step < 150 ? 500.0f : 0.0f;
                rig.wheels[w]->brakeTorque = step >= 150 ? 1500.0f : 0.0f;
                if (w < 2)
                    rig.wheels[w]->steerAngle = step > 60 ? 8.0f : 0.0f;
            }
            Steps(1);
        }
        return Snapshot(bodies, {rig.wheels.begin(), rig.wheels.end()});
    };
    const std::vector<float> first = run();
    const std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing floats: it tells -0.0 from 0.0.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The run did something worth comparing: the car drove into the pile and scattered it.
    EXPECT_GT(first[2], 8.0f);
    float scattered = 0.0f;
    for (size_t box = 1; box <= 6; ++box)
        scattered = std::max(scattered, std::fabs(first[box * 10 + 2] - 12.0f));
    EXPECT_GT(scattered, 0.5f);
}
