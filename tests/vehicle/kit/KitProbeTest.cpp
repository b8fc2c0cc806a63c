/*
 * Prints a kit car's state at intervals for a person to read, first at rest and then at full
 * throttle; beyond the null check it asserts nothing.
 */
#include "KitTestFixture.h"

#include <cstdio>

TEST_F(KitTest, Probe) {
    Ground();
    KARVO_CarControllerV3* car = Car();
    ASSERT_NE(car, nullptr);
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        if (i % 20 == 0) {
            auto p = car->transform()->position();
            std::printf("t=%d y=%.4f v=%.4f rpm=%.0f clutch=%.2f gear=%d\n", i, p.y, car->rigid->velocity().magnitude(), car->engineRPM, car->clutchInput, car->currentGear);
        }
    }
    car->inputs.throttleInput = 1.0f;
    // 1500 steps of 0.02 s make 30 s, and a line every 50 steps is one per simulated second.
    for (int i = 0; i < 1500; ++i) {
        Steps(1);
        if (i % 50 == 0) {
            auto p = car->transform()->position();
            std::printf("t=%.1f z=%.1f kmh=%.1f rpm=%.0f clutch=%.2f gear=%d thr=%.2f cut=%d slipRL=%.2f TCS=%d mt=%.0f\n", i*0.02, p.z, car->speed, car->engineRPM, car->clutchInput, car->currentGear, car->throttleInput, car->cutGas,
                car->RearLeftWheelCollider->wheelHit.forwardSlip, car->TCSAct, car->RearLeftWheelCollider->wheelCollider()->motorTorque);
        }
    }
}
