/*
 * Keeps one family per base type in a process-wide map, and finds concrete types within a family
 * by kind or by type.
 */
#include "engine/reflect/PolymorphicRegistry.h"

#include <string>
#include <unordered_map>

namespace engine::reflect {

namespace {

std::unordered_map<std::type_index, std::unique_ptr<PolymorphicFamily>>& Families() {
    // Built on the first call, so code that registers during static initialisation finds a ready
    // map.
    static std::unordered_map<std::type_index, std::unique_ptr<PolymorphicFamily>> families;
    return families;
}

} // namespace

const PolymorphicFamily::Entry* PolymorphicFamily::FindKind(std::int64_t kind) const {
    for (const Entry& entry : entries_) {
        if (entry.kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}

const PolymorphicFamily::Entry* PolymorphicFamily::FindType(std::type_index type) const {
    for (const Entry& entry : entries_) {
        if (entry.typeId == type) {
            return &entry;
        }
    }
    return nullptr;
}

// Both tests run before the push, and Add calls this before storing its maker, so a rejected entry
// leaves both lists unchanged.
void PolymorphicFamily::AddEntry(Entry entry) {
    if (FindKind(entry.kind) != nullptr) {
        throw std::logic_error(BaseType().Name() + ": kind " + std::to_string(entry.kind) +
                               " is registered twice");
    }
    if (FindType(entry.typeId) != nullptr) {
        throw std::logic_error(BaseType().Name() + ": " + entry.type().Name() + " is registered twice");
    }
    entries_.push_back(entry);
}

PolymorphicFamily* PolymorphicRegistry::FindMutable(std::type_index base) {
    const auto found = Families().find(base);
    return found == Families().end() ? nullptr : found->second.get();
}

void PolymorphicRegistry::Insert(std::type_index base, std::unique_ptr<PolymorphicFamily> family) {
    // emplace keeps an existing family and would drop the new one, so FamilyOf comes here after
    // its lookup has found nothing.
    Families().emplace(base, std::move(family));
}

} // namespace engine::reflect
