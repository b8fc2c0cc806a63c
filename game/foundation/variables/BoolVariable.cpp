/*
 * Reads a shared switch through a pointer that may be null, testing it before the dereference.
 */
#include "game/foundation/variables/BoolVariable.h"

#include "engine/log/Debug.h"

namespace Zentavo::Common {

bool BoolVariable::ValueOf(const BoolVariable* variable) {
    if (variable == nullptr) {
        engine::Debug::LogError("Null reference from BoolVariable. Did you forget to assign it?");
        return false;
    }
    return variable->Value;
}

} // namespace Zentavo::Common
