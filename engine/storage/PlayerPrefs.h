#pragma once

#include "engine/storage/KeyValueStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The game's one door to the device key-value store. Start-up installs the SQLite store of the data folder
// (OpenDefaultStore); tests install a memory store. Until a store is installed the calls go to a memory
// store, so nothing run before start-up, or in a test, ever touches the player's real data.
class PlayerPrefs {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int fallback = 0);
    static bool SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static bool SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();

    // Installs a store and hands back the one it replaces; nullptr goes back to a fresh memory store.
    static std::unique_ptr<KeyValueStore> SetStore(std::unique_ptr<KeyValueStore> store);
    static KeyValueStore& Current();

    // Installs the SQLite store at <persistentDataPath>/prefs.sqlite3. When it cannot be opened the game runs
    // on a memory store, nothing is kept past the run, and `error` says why; returns false then.
    static bool OpenDefaultStore(std::string* error = nullptr);

    // Installs a store for one scope and puts the previous one back at its end.
    class ScopedStore {
    public:
        explicit ScopedStore(std::unique_ptr<KeyValueStore> store);
        ~ScopedStore();
        ScopedStore(const ScopedStore&) = delete;
        ScopedStore& operator=(const ScopedStore&) = delete;

    private:
        std::unique_ptr<KeyValueStore> previous;
    };
};

} // namespace engine
