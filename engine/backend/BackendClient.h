#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's cloud backend, behind one small interface: a silent login with the install's device
// id, the player's profile and display name, player data records (the cloud save), title data
// (read-only definitions such as the season pass) and the virtual-currency inventory.
//
// Rules:
//   - Every operation answers exactly once, through the main-thread queue: never inside the call
//     that asked, always on the main thread, with either a value or an error.
//   - The device id and the session token are secrets of the install: implementations never log
//     them, and errors never carry them.
//   - One client is installed for the process (Current); it outlives reloads of the game in place,
//     so a login made once stays made.

namespace engine {

// Why a backend operation failed. code: the HTTP status where there was one, else 0.
struct BackendError {
    int code = 0;
    std::string message;
};

// A value, or the error that stands in its place.
template <class T> struct BackendResult {
    std::optional<T> value;
    BackendError error;

    bool ok() const { return value.has_value(); }
    static BackendResult Success(T v) { return BackendResult{std::move(v), {}}; }
    static BackendResult Failure(int code, std::string message) {
        return BackendResult{std::nullopt, BackendError{code, std::move(message)}};
    }
};

// An answer with no value of its own.
struct BackendDone {};

struct DeviceLogin {
    std::string titleId;
    std::string deviceId;
    bool createAccount = true;
};

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
};

// One player-data record: its text and when it was last written (UTC, "YYYY-MM-DDTHH:MM:SSZ").
struct PlayerDataRecord {
    std::string value;
    std::string lastUpdatedUtc;
};

// Virtual-currency balances by code, and the seconds until a currency recharges where it does.
struct VirtualCurrencyInventory {
    std::map<std::string, long long> balances;
    std::map<std::string, long long> rechargeSeconds;
};

// The backend client; see the banner above.
class BackendClient {
public:
    template <class T> using Callback = std::function<void(const BackendResult<T>&)>;
    using PlayerData = std::map<std::string, PlayerDataRecord>;
    using TitleData = std::map<std::string, std::string>;

    virtual ~BackendClient() = default;

    // "embedded" or "nakama", for messages.
    virtual std::string_view Kind() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LoginWithDeviceId(const DeviceLogin& login, Callback<LoginResult> callback) = 0;
    virtual void GetPlayerProfile(const std::string& playerId, Callback<PlayerProfile> callback) = 0;
    virtual void UpdateDisplayName(const std::string& displayName, Callback<std::string> callback) = 0;
    virtual void GetInventory(Callback<VirtualCurrencyInventory> callback) = 0;
    // Writes every given record of the logged-in player; the others stay.
    virtual void UpdatePlayerData(std::map<std::string, std::string> records,
                                  Callback<BackendDone> callback) = 0;
    virtual void GetPlayerData(const std::string& playerId, Callback<PlayerData> callback) = 0;
    // The title data of those keys under the label; keys the backend does not hold are left out.
    virtual void GetTitleData(std::vector<std::string> keys, std::string label,
                              Callback<TitleData> callback) = 0;

    // The installed client, or nullptr.
    static BackendClient* Current();
    // Replaces the installed client (nullptr removes it).
    static void SetCurrent(std::unique_ptr<BackendClient> client);
};

} // namespace engine
