#include "PhysicsFixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace engine;

TEST_F(PhysicsTest, ProbeRig) {
    Ground();
    Rig rig = MakeRig({0.0f, 0.6f, 0.0f});
    if (std::getenv("NOFRICTION")) for (auto* w : rig.wheels) { w->forwardFriction.stiffness = 0; w->sidewaysFriction.stiffness = 0; }
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        if (i % 20 == 0) {
            WheelHit hit;
            bool g = rig.wheels[0]->GetGroundHit(hit);
            std::printf("%d av=%.4f,%.4f,%.4f y=%.4f vy=%.4f g=%d force=%.1f sprung=%.1f\n", i, rig.body->angularVelocity().x, rig.body->angularVelocity().y, rig.body->angularVelocity().z, rig.car->transform()->position().y,
                        rig.body->velocity().y, g, hit.force, rig.wheels[0]->sprungMass());
        }
    }
    for (auto* w : rig.wheels) w->motorTorque = 400.0f;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        if (i % 25 == 0) {
            WheelHit hit;
            rig.wheels[2]->GetGroundHit(hit);
            std::printf("%d z=%.3f vz=%.3f rpm=%.1f fslip=%.3f sslip=%.3f y=%.3f\n", i, rig.car->transform()->position().z,
                        rig.body->velocity().z, rig.wheels[2]->rpm(), hit.forwardSlip, hit.sidewaysSlip,
                        rig.car->transform()->position().y);
        }
    }
    for (auto* w : rig.wheels) { w->motorTorque = 0.0f; w->brakeTorque = 3000.0f; }
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        if (i % 25 == 0) {
            WheelHit hit;
            rig.wheels[2]->GetGroundHit(hit);
            std::printf("%d z=%.3f vz=%.4f rpm=%.1f fslip=%.3f\n", i, rig.car->transform()->position().z,
                        rig.body->velocity().z, rig.wheels[2]->rpm(), hit.forwardSlip);
        }
    }
}

#include "engine/physics/PhysicsWorld.h"
TEST_F(PhysicsTest, ProbeSplit) {
    Ground();
    Rig rig = MakeRig({0.0f, 0.6f, 0.0f});
    for (auto* w : rig.wheels) { w->forwardFriction.stiffness = 0; w->sidewaysFriction.stiffness = 0; }
    Steps(100);
    auto& world = PhysicsWorld::Get();
    for (int i = 0; i < 3; ++i) {
        double v0 = rig.body->velocity().y;
        world.RunWheels(0.02f);
        double v1 = rig.body->velocity().y;
        world.RunSimulation(0.02f);
        double v2 = rig.body->velocity().y;
        world.RunTransformSync();
        world.RunContacts();
        std::printf("v0=%.6f v1=%.6f v2=%.6f y=%.6f mass=%f\n", v0, v1, v2, rig.car->transform()->position().y, rig.body->mass);
        for (auto* w : rig.wheels) { WheelHit hit; w->GetGroundHit(hit); std::printf("  f=%.3f sm=%.3f p=%.4f,%.4f,%.4f\n", hit.force, w->sprungMass(), hit.point.x, hit.point.y, hit.point.z); }
        auto e = rig.car->transform()->eulerAngles(); std::printf("  euler %.5f %.5f %.5f com %.4f %.4f %.4f\n", e.x, e.y, e.z, rig.body->centerOfMass().x, rig.body->centerOfMass().y, rig.body->centerOfMass().z);
    }
}
