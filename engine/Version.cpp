/*
 * Answers the version as a string literal, which callers must not free.
 */
#include "engine/Version.h"

namespace engine {
const char* EngineVersion() {
    return "0.1.0";
}
} // namespace engine
