/*
 * Records the problems met while reading a JSON document, each stamped with its place. Enter
 * pushes a key or index onto path_ and the returned Scope pops it, so scopes must end in reverse
 * order of entry. Error and Warning meet in Report, which turns the path into text at that moment.
 */
#include "engine/reflect/ReadContext.h"

namespace engine::reflect {

namespace {

// Escapes in a single pass, so an added '~' is not escaped again: "a/b~c" becomes "a~1b~0c".
void AppendEscaped(std::string& pointer, std::string_view key) {
    for (const char c : key) {
        if (c == '~') {
            pointer += "~0";
        } else if (c == '/') {
            pointer += "~1";
        } else {
            pointer += c;
        }
    }
}

} // namespace

void ReadContext::Error(std::string message) {
    Report(ReadDiagnostic::Severity::Error, std::move(message));
}

void ReadContext::Warning(std::string message) {
    Report(ReadDiagnostic::Severity::Warning, std::move(message));
}

std::string ReadContext::Pointer() const {
    std::string pointer;
    for (const auto& step : path_) {
        pointer += '/';
        if (const auto* key = std::get_if<std::string_view>(&step)) {
            AppendEscaped(pointer, *key);
        } else {
            pointer += std::to_string(std::get<std::size_t>(step));
        }
    }
    return pointer;
}

ReadContext::Scope ReadContext::Enter(std::string_view key) {
    path_.emplace_back(key);
    // Built in place in the caller, with no copy or move, so one push gets exactly one pop.
    return Scope(*this);
}

ReadContext::Scope ReadContext::Enter(std::size_t index) {
    path_.emplace_back(index);
    return Scope(*this);
}

void ReadContext::Report(ReadDiagnostic::Severity severity, std::string message) {
    if (severity == ReadDiagnostic::Severity::Error) {
        ++errorCount_;
    }
    diagnostics_.push_back({severity, Pointer(), std::move(message)});
    // Runs last, so a reporter that throws leaves the diagnostic and the count in place.
    if (reporter_) {
        reporter_(diagnostics_.back());
    }
}

} // namespace engine::reflect
