/*
 * Turns one described class's member table into JSON writing, reading, copying and default tests.
 * The constructor indexes the members by content name and by save key and rejects clashes, so a
 * lookup has one answer. Writing and copying walk the table in its order, while reading walks the
 * document and looks each key up. The members do the work on values; the table hands them the
 * address of the whole object.
 */
#include "engine/reflect/ObjectType.h"

#include "engine/reflect/ReadContext.h"

#include <stdexcept>

namespace engine::reflect {

ObjectType::ObjectType(std::string name, Traits traits, std::vector<std::unique_ptr<MemberInfo>> members)
    : TypeInfo(TypeKind::Object, std::move(name)), traits_(traits), members_(std::move(members)) {
    views_.reserve(members_.size());
    for (const auto& member : members_) {
        views_.push_back(member.get());
        // An empty content name stays out of the index, so several save-only members can coexist;
        // emplace yields false when the name is already taken.
        if (!member->ContentName().empty() &&
            !byContentName_.emplace(member->ContentName(), member.get()).second) {
            throw std::logic_error(Name() + ": two members are named \"" + member->ContentName() + "\"");
        }
        // IsSaved leaves out content-only members, so one of them may share a save key with a
        // saved member.
        if (member->IsSaved() && !bySaveKey_.emplace(member->SaveKey(), member.get()).second) {
            throw std::logic_error(Name() + ": two members save under \"" + member->SaveKey() + "\"");
        }
        if (member->Has(MemberFlags::Discriminator)) {
            discriminator_ = member.get();
        }
    }
}

const MemberInfo* ObjectType::FindByContentName(std::string_view name) const {
    const auto found = byContentName_.find(name);
    return found == byContentName_.end() ? nullptr : found->second;
}

const MemberInfo* ObjectType::FindBySaveKey(std::string_view key) const {
    const auto found = bySaveKey_.find(key);
    return found == bySaveKey_.end() ? nullptr : found->second;
}

const MemberInfo* ObjectType::Find(std::string_view key, KeyMode keys) const {
    return keys == KeyMode::Content ? FindByContentName(key) : FindBySaveKey(key);
}

void ObjectType::CopyMembers(void* destination, const void* source) const {
    for (const MemberInfo* member : views_) {
        member->Copy(destination, source);
    }
}

void ObjectType::WriteMembers(const void* object, Json& into, const WriteOptions& options) const {
    for (const MemberInfo* member : views_) {
        const std::string_view key = member->Key(options.keys);
        if (key.empty()) {
            continue;
        }
        if (options.skipDefaults && !member->Has(MemberFlags::AlwaysInclude) && member->IsAtDefault(object)) {
            continue;
        }
        into[std::string(key)] = member->ToJson(object, options);
    }
}

bool ObjectType::IsDefault(const void* value) const {
    if (!traits_.isValueLike) {
        return false;
    }
    // A Quaternion is at its default at (0, 0, 0, 1), since its w declares 1; at (0, 0, 0, 0) the
    // test of w fails and the result is false.
    for (const MemberInfo* member : views_) {
        if (!member->IsAtDefault(value)) {
            return false;
        }
    }
    return true;
}

Json ObjectType::ToJson(const void* value, const WriteOptions& options) const {
    Json json = Json::object();
    WriteMembers(value, json, options);
    return json;
}

void ObjectType::ReadJson(void* value, const Json& json, ReadContext& context) const {
    if (!json.is_object()) {
        context.Error("expected an object, found " + DescribeJsonKind(json));
        return;
    }
    // Members the document does not name keep the values they hold, so {"y":5} read over a Vector3
    // of (1, 2, 3) gives (1, 5, 3).
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        const std::string& key = entry.key();
        const auto scope = context.Enter(key);
        const MemberInfo* member = Find(key, context.Keys());
        if (member == nullptr) {
            if (context.WarnsUnknownFields()) {
                context.Warning("unknown field \"" + key + "\" for " + Name());
            }
            continue;
        }
        member->ReadJson(value, entry.value(), context);
    }
}

void ObjectType::Copy(void* destination, const void* source) const {
    CopyMembers(destination, source);
}

} // namespace engine::reflect
