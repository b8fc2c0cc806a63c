#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Something that finishes over several frames: a scene load or unload, an asset load. Held through
// std::shared_ptr so a routine awaiting it, a completion callback and the producer can all keep it.
//
// The consumer reads progress/isDone, may hold a scene activation with allowSceneActivation, and
// adds completion callbacks (a callback added once the operation is done runs at once). The
// producer drives it with SetProgress, Complete or Fail. A failed operation is done, carries an
// error, and still calls its callbacks, so nothing that waits on it waits forever.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    float progress() const { return progressValue; }
    bool isDone() const { return done; }
    bool failed() const { return !errorText.empty(); }
    const std::string& error() const { return errorText; }

    // A scene load whose activation is held stops at progress 0.9 and waits.
    bool allowSceneActivation = true;
    // Among operations ready in the same frame, higher priority goes first.
    int priority = 0;

    void AddCompleted(Callback callback);

    void SetProgress(float value);
    void Complete();
    void Fail(std::string message);

private:
    void Finish();

    std::vector<Callback> completed;
    std::string errorText;
    float progressValue = 0.0f;
    bool done = false;
};

} // namespace engine
