#pragma once

#include "engine/reflect/MemberInfo.h"
#include "engine/reflect/TypeInfo.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine::reflect {

// The member table of one described class: its members in the order the class lists them (the order
// documents are written in), with lookup by content name and by save key.
class ObjectType final : public TypeInfo {
public:
    struct Traits {
        std::type_index typeId;
        bool isAbstract = false;
        // A value-like type (a small struct such as a vector) is at its default when all its members
        // are; any other object is a thing that exists and is never at its default.
        bool isValueLike = false;
    };

    ObjectType(std::string name, Traits traits, std::vector<std::unique_ptr<MemberInfo>> members);

    std::type_index TypeId() const { return traits_.typeId; }
    bool IsAbstract() const { return traits_.isAbstract; }
    bool IsValueLike() const { return traits_.isValueLike; }

    std::size_t MemberCount() const { return members_.size(); }
    const MemberInfo& Member(std::size_t index) const { return *members_[index]; }
    auto begin() const { return views_.begin(); }
    auto end() const { return views_.end(); }

    const MemberInfo* FindByContentName(std::string_view name) const;
    const MemberInfo* FindBySaveKey(std::string_view key) const;
    const MemberInfo* Find(std::string_view key, KeyMode keys) const;
    // The member flagged as the family discriminator, or nullptr.
    const MemberInfo* Discriminator() const { return discriminator_; }

    // Copies every member that is not read-only, leaving anything the table does not list: what a
    // described object is, is what its table says. Copy does the same.
    void CopyMembers(void* destination, const void* source) const;
    // Writes the members of object into an existing JSON object (used by owners that add keys of their own).
    void WriteMembers(const void* object, Json& into, const WriteOptions& options) const;

    bool IsDefault(const void* value) const override;
    Json ToJson(const void* value, const WriteOptions& options) const override;
    void ReadJson(void* value, const Json& json, ReadContext& context) const override;
    void Copy(void* destination, const void* source) const override;

private:
    struct TransparentHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Index = std::unordered_map<std::string, const MemberInfo*, TransparentHash, std::equal_to<>>;

    Traits traits_;
    std::vector<std::unique_ptr<MemberInfo>> members_;
    std::vector<const MemberInfo*> views_;
    Index byContentName_;
    Index bySaveKey_;
    const MemberInfo* discriminator_ = nullptr;
};

} // namespace engine::reflect
