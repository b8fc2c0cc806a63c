/*
 * Takes an operation from pending to done exactly once and then hands it to the callbacks waiting
 * on it. Complete and Fail both end in Finish; whichever comes first decides the outcome, and
 * later calls change nothing.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/CallSafely.h"

#include <algorithm>
#include <utility>

namespace engine {

void AsyncOperation::AddCompleted(Callback callback) {
    if (!callback) {
        return;
    }
    if (done) {
        CallSafely([&] { callback(*this); }, "completion callback");
        return;
    }
    completed.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float value) {
    if (!done) {
        progressValue = std::clamp(value, 0.0f, 1.0f);
    }
}

void AsyncOperation::Complete() {
    if (done) {
        return;
    }
    progressValue = 1.0f;
    Finish();
}

void AsyncOperation::Fail(std::string message) {
    if (done) {
        return;
    }
    // failed() tests for a non-empty text, so without the replacement an empty message would read
    // as success.
    errorText = message.empty() ? std::string("operation failed") : std::move(message);
    Finish();
}

void AsyncOperation::Finish() {
    done = true;
    // Keep this alive through the callbacks even if the last outside owner lets go in one of them.
    const auto keepAlive = weak_from_this().lock();
    // Emptied before the walk: a callback added from here on finds done set and runs at once,
    // leaving this list alone.
    const auto callbacks = std::exchange(completed, {});
    for (const auto& callback : callbacks) {
        CallSafely([&] { callback(*this); }, "completion callback");
    }
}

} // namespace engine
