#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0f;
    unscaledTime = 0.0f;
    fixedTime = 0.0f;
    realtimeSinceStartup = 0.0f;
    frameCount = 0;
    inFixedTimeStep = false;
    timeAsDouble = 0.0;
    unscaledTimeAsDouble = 0.0;
    fixedTimeAsDouble = 0.0;
    realtimeSinceStartupAsDouble = 0.0;
}

} // namespace engine
