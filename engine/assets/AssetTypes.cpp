/*
 * Keeps two process-wide tables, type name to factory and C++ type to name, so a lookup by type
 * goes through the name to reach the factory. Add tests both tables before it writes to either, so
 * a refused registration leaves them unchanged. Nothing here locks, so registration has to be over
 * before other threads look types up.
 */
#include "engine/assets/AssetTypes.h"

#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {

struct Tables {
    // Factories are held by address and not owned, so each must outlive the table.
    std::unordered_map<std::string, const reflect::AssetFactory*> byName;
    std::unordered_map<std::type_index, std::string> nameOfType;
};

// Built on the first call, so registrations made during static initialisation work in whatever
// order they run.
Tables& TheTables() {
    static Tables tables;
    return tables;
}

} // namespace

void AssetTypes::Add(std::string typeName, const reflect::AssetFactory& factory) {
    Tables& tables = TheTables();
    const std::type_index type(*factory.type);
    const auto named = tables.byName.find(typeName);
    if (named != tables.byName.end() && named->second != &factory) {
        throw std::logic_error("asset type name \"" + typeName + "\" is registered for two types");
    }
    const auto typed = tables.nameOfType.find(type);
    if (typed != tables.nameOfType.end() && typed->second != typeName) {
        throw std::logic_error("asset type " + reflect::ReadableTypeName(*factory.type) +
                               " is registered as \"" + typed->second + "\" and \"" + typeName + "\"");
    }
    // emplace leaves an existing entry alone, which makes repeating a pair harmless. The name is
    // copied here because the next line moves it away.
    tables.byName.emplace(typeName, &factory);
    tables.nameOfType.emplace(type, std::move(typeName));
}

const reflect::AssetFactory* AssetTypes::Find(std::string_view typeName) {
    const Tables& tables = TheTables();
    const auto found = tables.byName.find(std::string(typeName));
    return found == tables.byName.end() ? nullptr : found->second;
}

const reflect::AssetFactory* AssetTypes::Find(std::type_index type) {
    const std::string name = NameOf(type);
    return name.empty() ? nullptr : Find(name);
}

std::string AssetTypes::NameOf(std::type_index type) {
    const Tables& tables = TheTables();
    const auto found = tables.nameOfType.find(type);
    return found == tables.nameOfType.end() ? std::string() : found->second;
}

} // namespace engine
