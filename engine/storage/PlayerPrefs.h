#pragma once

#include "engine/storage/KeyValueStore.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's one door to the device key-value store. Start-up installs the SQLite store of the data folder
// (OpenDefaultStore); tests install a memory store. Until a store is installed the calls go to a memory
// store, so nothing run before start-up, or in a test, ever touches the player's real data.
//
// A write that fails is reported here, once for a whole stretch of failures: the first failure is logged
// and told to the player (PlayerNotices), the later ones are counted quietly, and the first write that
// works again is logged with that count. A full disk that fails every save of every frame so gives two
// lines, not thousands.
class PlayerPrefs {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int fallback = 0);
    static bool SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static bool SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    // Tells a missing key from a failed read; see KeyValueStore::Lookup.
    static KeyLookup Lookup(std::string_view key);
    static std::vector<std::string> KeysStartingWith(std::string_view prefix);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();

    // Installs a store and hands back the one it replaces; nullptr goes back to a fresh memory store.
    static std::unique_ptr<KeyValueStore> SetStore(std::unique_ptr<KeyValueStore> store);
    static KeyValueStore& Current();

    // Installs the store at <persistentDataPath>/prefs.sqlite3 through StoreOpener: a damaged file is set
    // aside and what can be read of it recovered; a file that cannot be written is read into a memory store.
    // Whatever happened beyond a sound open is logged and posted to PlayerNotices. Returns false when the
    // installed store keeps nothing past the run; `error` then says why.
    static bool OpenDefaultStore(std::string* error = nullptr);

    // True while writes fail (from the first failed write to the next one that works).
    static bool WritesFailing();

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
