#include "engine/backend/NullAdsProvider.h"

#include "engine/backend/MainThreadQueue.h"

namespace engine {

void NullAdsProvider::Start(const AdsConfiguration&, AdsCallbacks, std::function<void(bool)> started) {
    if (started) {
        MainThreadQueue::Post([started] { started(false); });
    }
}

void NullAdsProvider::QueryGdprApplies(std::function<void(bool applies)> answer) {
    // Without a service to ask, GDPR is taken to apply.
    if (answer) {
        MainThreadQueue::Post([answer] { answer(true); });
    }
}

} // namespace engine
