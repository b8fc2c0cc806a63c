#include "engine/storage/PlayerPrefs.h"

#include "engine/platform/Application.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <utility>

namespace engine {

namespace {

std::unique_ptr<KeyValueStore>& Installed() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}

} // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Current().GetString(key, fallback);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Current().SetString(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return Current().GetInt(key, fallback);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    return Current().SetInt(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    return Current().GetFloat(key, fallback);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    return Current().SetFloat(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Current().HasKey(key);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    return Current().DeleteKey(key);
}

bool PlayerPrefs::DeleteAll() {
    return Current().DeleteAll();
}

std::unique_ptr<KeyValueStore> PlayerPrefs::SetStore(std::unique_ptr<KeyValueStore> store) {
    if (!store) {
        store = std::make_unique<MemoryKeyValueStore>();
    }
    return std::exchange(Installed(), std::move(store));
}

KeyValueStore& PlayerPrefs::Current() {
    return *Installed();
}

bool PlayerPrefs::OpenDefaultStore(std::string* error) {
    const std::string file =
        Application::persistentDataPath() + "/" + std::string(SqliteKeyValueStore::DefaultFileName);
    std::unique_ptr<SqliteKeyValueStore> store = SqliteKeyValueStore::Open(file, error);
    const bool opened = store != nullptr;
    SetStore(std::move(store));
    return opened;
}

PlayerPrefs::ScopedStore::ScopedStore(std::unique_ptr<KeyValueStore> store)
    : previous(PlayerPrefs::SetStore(std::move(store))) {}

PlayerPrefs::ScopedStore::~ScopedStore() {
    PlayerPrefs::SetStore(std::move(previous));
}

} // namespace engine
