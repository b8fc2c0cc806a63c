#pragma once

#include <string>
#include <string_view>
#include <vector>

// Key-value storage: the device storage the game keeps its preferences and saved databases in.
//
// Keys and values are text; ints and floats are stored as their decimal text, so a value reads back exactly
// as it was set. Every Set and Delete is durable once it returns: a crash or a kill right after it loses
// nothing, so callers never flush. Failures come back as false with a message in LastError; reads that
// fail, or that find text of the wrong kind, return the fallback the caller gave. Where a missing key and a
// failed read must not be taken for each other (a player's progress), read with Lookup.
//
// Stores are used from the main thread; the SQLite store also tolerates calls from other threads.

namespace engine {

// What one Lookup found: the key's value, no such key, or nothing known because the store could not be read.
struct KeyLookup {
    enum class Status { Found, Missing, Failed };

    Status status = Status::Missing;
    std::string value; // the value when Found
    std::string error; // why when Failed

    bool found() const { return status == Status::Found; }
    bool failed() const { return status == Status::Failed; }
};

// The interface of a key-value store; one backend on SQLite for the game, one in memory for tests.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;

    // The message of the last failed call, empty when every call so far worked.
    virtual std::string LastError() const = 0;

    // A read that tells a missing key from a failed read. The base asks HasKey and GetString, which suits
    // stores whose reads cannot fail.
    virtual KeyLookup Lookup(std::string_view key) const;
    // Every key that starts with `prefix`, in byte order. The base knows no keys and gives none.
    virtual std::vector<std::string> KeysStartingWith(std::string_view prefix) const;

    int GetInt(std::string_view key, int fallback = 0) const;
    bool SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    bool SetFloat(std::string_view key, float value);
};

} // namespace engine
