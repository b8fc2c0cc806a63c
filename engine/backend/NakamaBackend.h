#pragma once

#include "engine/backend/BackendClient.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// The backend on a game server that speaks Nakama's REST protocol, for players who run one (it
// clusters on its own database). What the game keeps there:
//   - the login: device authentication with the install's device id (created on first use), the
//     server key as HTTP basic credentials; the session token it returns is kept in memory only;
//   - the profile: the account's user id and display name;
//   - player data: storage objects of the player in the collection "player_data", one per record
//     key, each value {"value": <the record's text>}, readable and writable by the owner only;
//   - title data: public storage objects of the system user in the collection "title_data_<label>"
//     (or "title_data" without a label), each value {"value": <text>};
//   - the inventory: the account's wallet.
//
// Rules:
//   - Transport on the engine's HTTP client: TLS with verification; plain http only to a loopback
//     address (a server on this machine); every request with a time-out and a body cap.
//   - Answers are strict JSON of the documented shape; anything else is an error, never a guess.
//   - The device id, the server key and the token are never logged and never put in an error.
//   - A 401 ends the session: the client counts as logged out until it logs in again.

namespace engine {

// Where the server is and how to talk to it.
struct NakamaSettings {
    std::string host = "127.0.0.1";
    int port = 7350;
    std::string serverKey;
    bool useTls = true;
    long timeoutMilliseconds = 10000;
    std::size_t maxResponseBytes = 4 * 1024 * 1024;
};

// The Nakama REST client; see the banner above.
class NakamaBackend final : public BackendClient {
public:
    static constexpr const char* PlayerDataCollection = "player_data";
    static constexpr const char* SystemUserId = "00000000-0000-0000-0000-000000000000";

    explicit NakamaBackend(NakamaSettings settings);

    std::string_view Kind() const override { return "nakama"; }
    bool IsLoggedIn() const override { return !session->token.empty(); }
    void LoginWithDeviceId(const DeviceLogin& login, Callback<LoginResult> callback) override;
    void GetPlayerProfile(const std::string& playerId, Callback<PlayerProfile> callback) override;
    void UpdateDisplayName(const std::string& displayName, Callback<std::string> callback) override;
    void GetInventory(Callback<VirtualCurrencyInventory> callback) override;
    void UpdatePlayerData(std::map<std::string, std::string> records,
                          Callback<BackendDone> callback) override;
    void GetPlayerData(const std::string& playerId, Callback<PlayerData> callback) override;
    void GetTitleData(std::vector<std::string> keys, std::string label,
                      Callback<TitleData> callback) override;

    // The collection that holds title data of that label.
    static std::string TitleDataCollection(const std::string& label);
    // Whether plain http may be used to reach that host (loopback addresses only).
    static bool IsLoopbackHost(const std::string& host);

private:
    struct Session {
        std::string token;
        std::string userId;
    };
    using Reply = std::function<void(const nlohmann::json& body)>;
    using Failure = std::function<void(const BackendError& error)>;

    // Sends one request; exactly one of onReply (a 2xx with a JSON object body) or onFailure runs,
    // from the main-thread queue.
    void Send(const std::string& method, const std::string& pathAndQuery, std::string body,
              bool serverKeyAuth, Reply onReply, Failure onFailure);
    std::string BaseUrl() const;

    NakamaSettings settings;
    std::shared_ptr<Session> session;
};

} // namespace engine
