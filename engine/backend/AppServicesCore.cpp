/*
 * Posts both answers to MainThreadQueue and posts nothing for an empty callback. The remote values
 * are copied when asked for, so defaults set later do not alter a waiting answer.
 */
#include "engine/backend/AppServicesCore.h"

#include "engine/backend/MainThreadQueue.h"

namespace engine {

void AppServicesCore::CheckAndFixDependencies(std::function<void(int status)> answer) {
    if (answer) {
        MainThreadQueue::Post([answer] { answer(DependencyAvailable); });
    }
}

void AppServicesCore::FetchAndActivateRemoteConfig(
    std::function<void(const std::map<std::string, std::string>&)> done) {
    if (done) {
        MainThreadQueue::Post([done, values = remoteValues] { done(values); });
    }
}

} // namespace engine
