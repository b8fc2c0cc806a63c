#pragma once

#include "engine/backend/BackendClient.h"

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

// The backend that comes with the game: a small SQLite database in the data folder
// (backend.sqlite3) that keeps accounts by device id, display names, player data records and the
// title data, seeded from the title-data files shipped with the content. It needs no network, so a
// player without one still logs in, saves to the "cloud" of this machine and gets the season pass.
//
// Rules:
//   - Every statement binds its values; no text from outside ever becomes SQL.
//   - Each write is one transaction; answers are posted to the main-thread queue.
//   - Title data files are content/titledata/<key>.txt, stored under the label given at
//     construction exactly as they are (already in the form the game reads, e.g. Base64). They are
//     read again at every start, so new content replaces old title data.
//   - A database that cannot be opened leaves the client working without storage: every call
//     answers with an error that says why.

namespace engine {

// The embedded backend; see the banner above.
class EmbeddedBackend final : public BackendClient {
public:
    static constexpr const char* FileName = "backend.sqlite3";

    // databasePath ":memory:" keeps everything in memory (tests). titleDataFolder may be empty.
    EmbeddedBackend(const std::filesystem::path& databasePath, const std::filesystem::path& titleDataFolder,
                    std::string titleDataLabel);
    ~EmbeddedBackend() override;
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

    std::string_view Kind() const override { return "embedded"; }
    bool IsLoggedIn() const override { return !playerId.empty(); }
    void LoginWithDeviceId(const DeviceLogin& login, Callback<LoginResult> callback) override;
    void GetPlayerProfile(const std::string& playerId, Callback<PlayerProfile> callback) override;
    void UpdateDisplayName(const std::string& displayName, Callback<std::string> callback) override;
    void GetInventory(Callback<VirtualCurrencyInventory> callback) override;
    void UpdatePlayerData(std::map<std::string, std::string> records,
                          Callback<BackendDone> callback) override;
    void GetPlayerData(const std::string& playerId, Callback<PlayerData> callback) override;
    void GetTitleData(std::vector<std::string> keys, std::string label,
                      Callback<TitleData> callback) override;

    // Tests: the next count calls fail as an unreachable backend would.
    void FailNextCalls(int count) { failuresToInject = count; }
    // Why the database could not be opened; empty when it is open.
    const std::string& OpenError() const { return openError; }

private:
    bool Open(const std::filesystem::path& path);
    void SeedTitleData(const std::filesystem::path& folder, const std::string& label);
    // The error that stands for an injected failure or a missing database, else nullopt.
    std::optional<BackendError> Unavailable();

    sqlite3* database = nullptr;
    std::string openError;
    std::string playerId;
    int failuresToInject = 0;
};

} // namespace engine
