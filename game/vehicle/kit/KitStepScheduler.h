#pragma once

#include "engine/core/WeakRef.h"

#include <vector>

class KARVO_CarControllerV3;
class KARVO_WheelCollider;

// Runs the kit's engine calls in the order the game relies on. Each fixed step, after every
// behaviour's FixedUpdate (race phase hooks, proxies, AI drivers) and before the late physics pass
// and the wheel simulation: every controller's physics step, then every kit wheel's. Each frame,
// after every behaviour's Update (the input layer): every controller's frame step, then every kit
// wheel's model alignment. Within a group components run in the order they were enabled, so the
// same inputs give the same results.
class KitStepScheduler {
public:
    // Where the kit's physics step sits among the engine's fixed-step systems.
    static constexpr int PhysicsOrder = 50;

    // Whether the step running now is in the main menu: asked once per physics step, since no
    // scene changes within one, and answered from there to every wheel. Outside a physics step it
    // asks the global variables.
    static bool MainMenuStep();

    static void Add(KARVO_CarControllerV3& controller);
    static void Remove(KARVO_CarControllerV3& controller);
    static void Add(KARVO_WheelCollider& wheel);
    static void Remove(KARVO_WheelCollider& wheel);

private:
    static void EnsureHooks();
    static void RunPhysicsStep();
    static void RunFrame();

    static inline std::vector<engine::WeakRef<KARVO_CarControllerV3>> controllers;
    static inline std::vector<engine::WeakRef<KARVO_WheelCollider>> wheels;
    static inline bool hooked = false;
    static inline bool inPhysicsStep = false;
    static inline bool mainMenuStep = false;
};
