#pragma once

namespace engine {

// The clock the frame loop keeps. Engine::Step advances it; game code reads it and may set
// timeScale, fixedDeltaTime and maximumDeltaTime, nothing else.
//
// Scaled time (time, deltaTime) follows timeScale; unscaled time and realtimeSinceStartup follow
// the frame durations handed to Engine::Step, so a test that steps by fixed amounts sees the same
// clock on every run. Inside a fixed step deltaTime is fixedDeltaTime and time is the fixed-step
// time.
struct Time {
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    // The longest scaled frame the loop accepts: a long stall does not become a burst of steps.
    static inline float maximumDeltaTime = 1.0f / 3.0f;

    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;
    static inline double fixedTimeAsDouble = 0.0;
    static inline double realtimeSinceStartupAsDouble = 0.0;

    // Back to the start: zero clocks, default scale and steps.
    static void Reset();
};

} // namespace engine
