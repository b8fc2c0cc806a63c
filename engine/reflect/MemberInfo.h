#pragma once

#include "engine/reflect/FunctionRef.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::reflect {

// How a member takes part in documents besides its names.
enum class MemberFlags : std::uint8_t {
    None = 0,
    // Written even when it sits at its default.
    AlwaysInclude = 1 << 0,
    // Reading gives the member a fresh value first instead of filling the one it holds.
    ReplaceOnRead = 1 << 1,
    // Read from content, never saved, whatever its save key says.
    ContentOnly = 1 << 2,
    // The number that tells the concrete type of a polymorphic family (see PolymorphicRegistry.h).
    Discriminator = 1 << 3,
};

constexpr MemberFlags operator|(MemberFlags a, MemberFlags b) {
    return static_cast<MemberFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(MemberFlags set, MemberFlags flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

// One entry of a member table. A member is a field (it has an address inside the object) or a
// property (a getter and maybe a setter); every operation takes the address of the whole object.
class MemberInfo {
public:
    MemberInfo(std::string contentName, std::string saveKey)
        : contentName_(std::move(contentName)), saveKey_(std::move(saveKey)) {}
    virtual ~MemberInfo() = default;
    MemberInfo(const MemberInfo&) = delete;
    MemberInfo& operator=(const MemberInfo&) = delete;

    const std::string& ContentName() const { return contentName_; }
    const std::string& SaveKey() const { return saveKey_; }
    // The name this member goes by in a document of that kind; empty when it is not part of it.
    std::string_view Key(KeyMode keys) const;
    MemberFlags Flags() const { return flags_; }
    bool Has(MemberFlags flag) const { return HasFlag(flags_, flag); }
    bool IsSaved() const { return !saveKey_.empty() && !Has(MemberFlags::ContentOnly); }
    bool IsInContent() const { return !contentName_.empty(); }

    virtual const TypeInfo& Type() const = 0;
    // A member-level converter replaces the type's own JSON form for this member.
    virtual bool HasConverter() const = 0;
    virtual bool HasDeclaredDefault() const = 0;
    virtual bool IsReadOnly() const = 0;

    // The member's storage, or nullptr for a property.
    virtual void* Address(void* object) const = 0;
    const void* Address(const void* object) const { return Address(const_cast<void*>(object)); }
    // Calls visit with the address of the member's current value (a temporary for a property).
    virtual void Visit(const void* object, FunctionRef<void(const void* value)> visit) const = 0;

    // At its declared default when it has one, else at its type's default.
    virtual bool IsAtDefault(const void* object) const = 0;
    virtual Json ToJson(const void* object, const WriteOptions& options) const = 0;
    // Reads through the converter or the type; a read-only property ignores the value.
    virtual void ReadJson(void* object, const Json& json, ReadContext& context) const = 0;
    // Copies this member from one object to another; read-only properties are left alone.
    virtual void Copy(void* destination, const void* source) const = 0;

protected:
    void AddFlags(MemberFlags flags) { flags_ = flags_ | flags; }
    void SetFlags(MemberFlags flags) { flags_ = flags; }

private:
    std::string contentName_;
    std::string saveKey_;
    MemberFlags flags_ = MemberFlags::None;
};

} // namespace engine::reflect
