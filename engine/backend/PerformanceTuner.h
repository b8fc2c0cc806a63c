#pragma once

#include <chrono>
#include <map>
#include <string>

namespace engine {

// The frame-performance tuning service: it records how long scene loads take, annotated with the
// scene and the quality level. This stand-in measures with the steady clock and writes each
// finished recording to the log; a platform with a real tuner derives from it.
class PerformanceTuner {
public:
    struct LoadingAnnotation {
        int sceneBuildIndex = -1;
        int qualityLevel = 0;
    };

    virtual ~PerformanceTuner() = default;
    // 0 when the tuner runs.
    virtual int Start();
    // A handle for StopRecordingLoadingTime; 0 when nothing is recorded.
    virtual int StartRecordingLoadingTime(int loadingState, LoadingAnnotation annotation);
    virtual void StopRecordingLoadingTime(int handle);

    // Milliseconds of the last finished recording, -1 before any (tests).
    long long LastLoadingMilliseconds() const { return lastMilliseconds; }

private:
    struct Recording {
        std::chrono::steady_clock::time_point start;
        LoadingAnnotation annotation;
    };
    std::map<int, Recording> open;
    int nextHandle = 1;
    long long lastMilliseconds = -1;
    bool started = false;
};

} // namespace engine
