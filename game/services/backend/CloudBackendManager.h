#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/services/backend/CloudBackendPlayerData_SO.h"

#include <memory>
#include <string>

namespace engine {
class BackendClient;
}

namespace Zentavo::ThirdParty {

// How the account is signed in; only the device-id login is used.
enum class LoginType { CustomAccount = 0, GameServicesAccount = 1, StoreAccount = 2 };

// The player's backend account: a silent login with the install's device id (the account is made
// on first use), the display name, the cloud save record "SaveData" and the inventory. Lives on the
// outside-services object for the whole run; answers arrive through the main-thread queue.
//
// Nothing here grants currency: the backend's server-side functions are not called from the
// client. The device id and the session never appear in a log line.
class CloudBackendManager : public engine::MonoBehaviour {
public:
    static constexpr const char* SaveDataKey = "SaveData";

    static CloudBackendManager* Instance() { return instance.get(); }
    static const std::string& CloudBackendID() { return cloudBackendID; }

    // The start: becomes the Instance, then refreshes the profile when the client is already logged
    // in (a reload in place) or logs in.
    void Init();

    bool IsPlayerLoggedInToCloudBackend() const;
    void LoginToCloudBackend();
    void GetPlayerProfile();
    void UpdateUserDisplayName();
    void GetUserInventoryFromCloudBackend();
    // Writes the record "SaveData"; raises SaveDataToCloudBackend with the outcome.
    void SaveDataToCloudBackend(const std::string& saveText);
    // Reads the player's records; raises SavedDataLoadSuccess or SavedDataLoadFail.
    void LoadDataFromCloudBackend();

    const std::string& PlayerName() const { return playerName; }
    // The process-wide copy of what the backend returned; it outlives reloads in place.
    static CloudBackendPlayerData_SO& PlayerData();
    const std::string& SaveData() const { return saveData; }
    const std::string& LastUpdateDate() const { return lastUpdateDate; }
    LoginType loginType = LoginType::CustomAccount;

    // The short date text of a backend time ("2026-12-30T15:52:30Z" gives "2026-12-30").
    static std::string ShortDate(const std::string& utcTime);
    // Forgets the backend id of the run (tests).
    static void ResetForTests();

private:
    engine::BackendClient* Client() const;
    engine::WeakRef<CloudBackendManager> Self() { return engine::WeakRef<CloudBackendManager>(this); }

    static inline engine::WeakRef<CloudBackendManager> instance;
    static inline std::string cloudBackendID;
    std::string playerName;
    std::string saveData;
    std::string lastUpdateDate;
};

} // namespace Zentavo::ThirdParty
