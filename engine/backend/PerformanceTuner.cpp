/*
 * Times scene loads on the steady clock: a start files a recording under a new handle, and the
 * matching stop logs its duration and drops it.
 */
#include "engine/backend/PerformanceTuner.h"

#include "engine/log/Debug.h"

namespace engine {

int PerformanceTuner::Start() {
    started = true;
    return 0;
}

int PerformanceTuner::StartRecordingLoadingTime(int, LoadingAnnotation annotation) {
    if (!started) {
        // Handles count up from 1, so 0 can't be mistaken for a recording.
        return 0;
    }
    const int handle = nextHandle++;
    open[handle] = Recording{std::chrono::steady_clock::now(), annotation};
    return handle;
}

void PerformanceTuner::StopRecordingLoadingTime(int handle) {
    const auto found = open.find(handle);
    // An unknown or already stopped handle leaves the last duration untouched.
    if (found == open.end()) {
        return;
    }
    lastMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - found->second.start)
                           .count();
    Debug::Log("Scene " + std::to_string(found->second.annotation.sceneBuildIndex) + " loaded in " +
               std::to_string(lastMilliseconds) + " ms at quality " +
               std::to_string(found->second.annotation.qualityLevel));
    open.erase(found);
}

} // namespace engine
