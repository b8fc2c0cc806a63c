/*
 * Forwards static calls to one installed store. Writes and deletes also pass their result through
 * Reported, which keeps a failing flag and a count under a mutex and turns a run of failures into
 * one error line and one notice. OpenDefaultStore and ScopedStore both install through SetStore,
 * which clears that state, so failures of the old store are not counted against the new one.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/StoreOpener.h"

#include <cstddef>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Built on first use, so a call made during static initialisation already finds a store. SetStore
// never puts null here, which is why Current can dereference it unchecked.
std::unique_ptr<KeyValueStore>& Installed() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}

// The current stretch of failed writes; see the class comment.
struct WriteFailures {
    std::mutex mutex;
    bool failing = false;
    std::size_t count = 0;
};

WriteFailures& Failures() {
    static WriteFailures failures;
    return failures;
}

std::string FailureNotice(const std::string& error) {
    // SQLite's text for a full disk is "database or disk is full", and LastError of the SQLite
    // store ends with it.
    if (error.find("disk is full") != std::string::npos) {
        return "The disk holding your save is full: progress is not being saved until space is freed.";
    }
    return "Your progress cannot be saved right now (" + Debug::Excerpt(error) +
           "): it is not being kept until saving works again.";
}

// Reports the result of one write and passes it on.
bool Reported(bool written, std::string_view key) {
    auto& failures = Failures();
    std::unique_lock lock(failures.mutex);
    if (written) {
        if (!failures.failing) {
            return true;
        }
        const std::size_t count = std::exchange(failures.count, 0);
        failures.failing = false;
        // The mutex is not recursive, so it is released before logging; code reached from there
        // could otherwise deadlock by writing or by calling WritesFailing.
        lock.unlock();
        Debug::Log("Saving works again, after " + std::to_string(count) + " failed " +
                   (count == 1 ? "write" : "writes"));
        return true;
    }
    ++failures.count;
    // The exchange sets the flag and tells whether it was already set, so only the first failure
    // of a stretch goes on to log and post. Three failures and then a success give one error line
    // and a later "3 failed writes".
    if (std::exchange(failures.failing, true)) {
        return false;
    }
    lock.unlock();
    const std::string error = PlayerPrefs::Current().LastError();
    Debug::LogError("Saving failed (\"" + Debug::Excerpt(key) + "\"): " + error +
                    "; further failures are not logged until saving works again");
    PlayerNotices::Post(FailureNotice(error));
    return false;
}

void ForgetFailures() {
    auto& failures = Failures();
    const std::lock_guard lock(failures.mutex);
    failures.failing = false;
    failures.count = 0;
}

} // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Current().GetString(key, fallback);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Reported(Current().SetString(key, value), key);
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return Current().GetInt(key, fallback);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    return Reported(Current().SetInt(key, value), key);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    return Current().GetFloat(key, fallback);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    return Reported(Current().SetFloat(key, value), key);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Current().HasKey(key);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    return Reported(Current().DeleteKey(key), key);
}

bool PlayerPrefs::DeleteAll() {
    // No single key is concerned, so the failure log shows "*" in its place.
    return Reported(Current().DeleteAll(), "*");
}

KeyLookup PlayerPrefs::Lookup(std::string_view key) {
    return Current().Lookup(key);
}

std::vector<std::string> PlayerPrefs::KeysStartingWith(std::string_view prefix) {
    return Current().KeysStartingWith(prefix);
}

bool PlayerPrefs::WritesFailing() {
    auto& failures = Failures();
    const std::lock_guard lock(failures.mutex);
    return failures.failing;
}

std::unique_ptr<KeyValueStore> PlayerPrefs::SetStore(std::unique_ptr<KeyValueStore> store) {
    if (!store) {
        store = std::make_unique<MemoryKeyValueStore>();
    }
    ForgetFailures();
    // The old store goes to the caller. If the result is dropped the store is destroyed, and
    // references taken from Current before the swap dangle.
    return std::exchange(Installed(), std::move(store));
}

KeyValueStore& PlayerPrefs::Current() {
    return *Installed();
}

bool PlayerPrefs::OpenDefaultStore(std::string* error) {
    const std::string file =
        Application::persistentDataPath() + "/" + std::string(SqliteKeyValueStore::DefaultFileName);
    StoreOpener::Outcome outcome = StoreOpener::Open(file);
    // Only the store is moved out; the other parts of the outcome are still read below. Installing
    // it first means that anything the log or notice sets off already uses the new store.
    SetStore(std::move(outcome.store));
    if (outcome.condition == StoreOpener::Condition::Sound) {
        return true;
    }
    if (outcome.persistent()) {
        Debug::LogWarning("The save store was damaged: " + outcome.detail);
    } else {
        Debug::LogError("Progress will not be kept: " + outcome.detail);
    }
    PlayerNotices::Post(outcome.notice);
    if (!outcome.persistent() && error) {
        *error = outcome.detail;
    }
    return outcome.persistent();
}

// Nested scopes must end in reverse order, since each puts back the store it found.
PlayerPrefs::ScopedStore::ScopedStore(std::unique_ptr<KeyValueStore> store)
    : previous(PlayerPrefs::SetStore(std::move(store))) {}

PlayerPrefs::ScopedStore::~ScopedStore() {
    // The store handed back here is the scoped one, and it is destroyed with the discarded result.
    PlayerPrefs::SetStore(std::move(previous));
}

} // namespace engine
