#pragma once

#include "engine/reflect/TypeInfo.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::reflect {

class AssetReferenceType;

// One problem met while reading a document: where (a JSON pointer such as "/wheels/2/radius", empty
// for the document itself) and what.
struct ReadDiagnostic {
    enum class Severity { Warning, Error };

    Severity severity = Severity::Error;
    std::string pointer;
    std::string message;
};

// A value a reader could not place anywhere (a saved element that matches nothing in memory), kept
// as it stood with its JSON pointer so its owner can write it out again and lose nothing.
struct UnreadValue {
    std::string pointer;
    Json value;
};

// Turns asset names met in a document into assets. The content loader implements it; it may fill the
// slot later, once the document is read, so the slot must stay where it is until then.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual void Request(void* slot, const AssetReferenceType& type, std::string_view name,
                         ReadContext& context) = 0;
};

// The state of one read: which keys the document uses, where in it the reader is, what went wrong so
// far, and who resolves asset names. Readers report and go on; a reporter may throw to stop the read.
class ReadContext {
public:
    using Reporter = std::function<void(const ReadDiagnostic&)>;

    explicit ReadContext(KeyMode keys = KeyMode::Content) : keys_(keys) {}

    KeyMode Keys() const { return keys_; }

    // Content documents warn about fields no member takes; saves skip them silently.
    bool WarnsUnknownFields() const { return warnUnknownFields_; }
    void SetWarnUnknownFields(bool warn) { warnUnknownFields_ = warn; }

    ReferenceResolver* Resolver() const { return resolver_; }
    void SetResolver(ReferenceResolver* resolver) { resolver_ = resolver; }

    // Called with each diagnostic as it is made, after it was recorded.
    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

    void Error(std::string message);
    void Warning(std::string message);

    // Keeps a value the reader could not place, under the pointer of the value being read.
    void KeepUnread(const Json& value) { unread_.push_back({Pointer(), value}); }
    const std::vector<UnreadValue>& Unread() const { return unread_; }

    const std::vector<ReadDiagnostic>& Diagnostics() const { return diagnostics_; }
    bool HasErrors() const { return errorCount_ > 0; }
    std::size_t ErrorCount() const { return errorCount_; }

    // The JSON pointer of the value being read.
    std::string Pointer() const;

    // Keeps one step of the path while it lives. Keys must outlive the scope (they point into the
    // document or into a member table).
    class [[nodiscard]] Scope {
    public:
        explicit Scope(ReadContext& context) : context_(&context) {}
        ~Scope() { context_->path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext* context_;
    };

    Scope Enter(std::string_view key);
    Scope Enter(std::size_t index);

private:
    void Report(ReadDiagnostic::Severity severity, std::string message);

    KeyMode keys_;
    bool warnUnknownFields_ = true;
    ReferenceResolver* resolver_ = nullptr;
    Reporter reporter_;
    std::vector<std::variant<std::string_view, std::size_t>> path_;
    std::vector<ReadDiagnostic> diagnostics_;
    std::vector<UnreadValue> unread_;
    std::size_t errorCount_ = 0;
};

} // namespace engine::reflect
