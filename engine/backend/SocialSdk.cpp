/*
 * Counts as initialized at once, while the caller's callback goes through the main-thread queue.
 */
#include "engine/backend/SocialSdk.h"

#include "engine/backend/MainThreadQueue.h"

namespace engine {

void SocialSdk::Init(std::function<void()> onInitialized) {
    initialized = true;
    if (onInitialized) {
        MainThreadQueue::Post(std::move(onInitialized));
    }
}

} // namespace engine
