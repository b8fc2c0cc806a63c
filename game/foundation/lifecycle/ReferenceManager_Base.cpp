/*
 * Keeps the logging out of the PublishInstance template, so its header needs no Debug include.
 */
#include "game/foundation/lifecycle/ReferenceManager_Base.h"

#include "engine/log/Debug.h"

namespace Zentavo::Common {

void ReferenceManager_Base::LogAlreadyPublished(std::string_view errorText) {
    engine::Debug::LogError(errorText);
}

} // namespace Zentavo::Common
