/*
 * Keeps one process-wide set; a reset destroys the installed services, so references to them
 * dangle.
 */
#include "engine/backend/OutsidePlatformServices.h"

namespace engine {

OutsidePlatformServices& OutsidePlatformServices::Current() {
    static OutsidePlatformServices services;
    return services;
}

void OutsidePlatformServices::Reset() {
    Current() = OutsidePlatformServices{};
}

} // namespace engine
