#pragma once

#include "engine/storage/KeyValueStore.h"

#include <map>
#include <string>

namespace engine {

// A key-value store that lives only in memory: the store of tests and of a game run that must leave the
// player's real data alone.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    std::string LastError() const override { return {}; }
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const override;

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace engine
