/*
 * Counts each silent sign-in attempt and posts its failing answer, so done runs at a later pump.
 */
#include "engine/backend/GameServicesPlatform.h"

#include "engine/backend/MainThreadQueue.h"

namespace engine {

void GameServicesPlatform::SignInSilently(std::function<void(bool success)> done) {
    ++signInAttempts;
    if (done) {
        MainThreadQueue::Post([done] { done(false); });
    }
}

} // namespace engine
