/*
 * Answers both steps with false through the main-thread queue; only the request step is counted,
 * with or without a callback.
 */
#include "engine/backend/ReviewService.h"

#include "engine/backend/MainThreadQueue.h"

namespace engine {

void ReviewService::RequestReviewFlow(std::function<void(bool ok)> done) {
    ++requests;
    if (done) {
        MainThreadQueue::Post([done] { done(false); });
    }
}

void ReviewService::LaunchReviewFlow(std::function<void(bool ok)> done) {
    if (done) {
        MainThreadQueue::Post([done] { done(false); });
    }
}

} // namespace engine
