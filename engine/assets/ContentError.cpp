/*
 * Formats a diagnostic as one line of text, where a positive line number wins over the field.
 */
#include "engine/assets/ContentError.h"

namespace engine {

std::string ContentDiagnostic::ToString() const {
    std::string text = file;
    if (line > 0) {
        text += ':' + std::to_string(line) + ':' + std::to_string(column);
    } else if (!field.empty()) {
        text += ": " + field;
    }
    return text + ": " + message;
}

} // namespace engine
