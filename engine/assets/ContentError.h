#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// One problem in a content file: which file, where in it (a line for text that does not parse, a
// JSON pointer such as "/wheels/2/radius" for a value of the wrong kind), and what.
struct ContentDiagnostic {
    enum class Severity { Warning, Error };

    Severity severity = Severity::Error;
    std::string file;
    std::string field; // JSON pointer; empty for the file as a whole
    int line = 0;      // 0 when the problem has no line (the text parsed)
    int column = 0;
    std::string message;

    // "file:line:column: message", "file: field: message" or "file: message".
    std::string ToString() const;
};

// Thrown by a loader in strict mode at the first error in a content file.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(ContentDiagnostic diagnostic)
        : std::runtime_error(diagnostic.ToString()), diagnostic_(std::move(diagnostic)) {}

    const ContentDiagnostic& diagnostic() const { return diagnostic_; }

private:
    ContentDiagnostic diagnostic_;
};

} // namespace engine
