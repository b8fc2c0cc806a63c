/*
 * Holds the process's one ads provider in a function-local static; installing another destroys the
 * previous one, so pointers from Current must not be kept across SetCurrent.
 */
#include "engine/backend/AdsProvider.h"

namespace engine {

namespace {

std::unique_ptr<AdsProvider>& Installed() {
    static std::unique_ptr<AdsProvider> provider;
    return provider;
}

} // namespace

AdsProvider* AdsProvider::Current() {
    return Installed().get();
}

void AdsProvider::SetCurrent(std::unique_ptr<AdsProvider> provider) {
    Installed() = std::move(provider);
}

} // namespace engine
