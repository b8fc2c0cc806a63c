/*
 * Owns the installed backend client in a function-local static, created on first use; SetCurrent
 * destroys the client it replaces, ending pointers from Current.
 */
#include "engine/backend/BackendClient.h"

namespace engine {

namespace {

std::unique_ptr<BackendClient>& Installed() {
    static std::unique_ptr<BackendClient> client;
    return client;
}

} // namespace

BackendClient* BackendClient::Current() {
    return Installed().get();
}

void BackendClient::SetCurrent(std::unique_ptr<BackendClient> client) {
    Installed() = std::move(client);
}

} // namespace engine
