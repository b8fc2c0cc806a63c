/*
 * Logs the device in and then works through a chain of requests: profile, display name if it has
 * to change, inventory. Each answer starts the next request, and a failed one ends the chain.
 * Saving and loading the player's data stand apart from it and report through events. An answer
 * can arrive after the manager is gone, so callbacks that need it hold a weak reference and test
 * it. The account id and PlayerData are static and outlive the manager.
 */
#include "game/services/backend/CloudBackendManager.h"

#include "engine/backend/BackendClient.h"
#include "engine/backend/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/services/OutsideServicesSetup.h"

namespace Zentavo::ThirdParty {

namespace {

constexpr const char* FuelCurrencyCode = "FU";

} // namespace

// One record for the whole process, made on first use. Callbacks write to it even when no manager
// is left.
CloudBackendPlayerData_SO& CloudBackendManager::PlayerData() {
    static CloudBackendPlayerData_SO data;
    return data;
}

// Both values outlive the manager, so without this a test would start with the account of the one
// before it.
void CloudBackendManager::ResetForTests() {
    cloudBackendID.clear();
    PlayerData() = CloudBackendPlayerData_SO{};
}

// Keeps the first ten characters, the length of YYYY-MM-DD. Shorter text, the empty one included,
// comes back unchanged.
std::string CloudBackendManager::ShortDate(const std::string& utcTime) {
    return utcTime.size() >= 10 ? utcTime.substr(0, 10) : utcTime;
}

// Asked for at every use and not stored, because the installed client can be replaced or removed
// during the run.
engine::BackendClient* CloudBackendManager::Client() const {
    return engine::BackendClient::Current();
}

bool CloudBackendManager::IsPlayerLoggedInToCloudBackend() const {
    const engine::BackendClient* client = Client();
    return client != nullptr && client->IsLoggedIn();
}

void CloudBackendManager::Init() {
    instance = Self();
    // A manager made while the client is still logged in, as after a reload in place, skips the
    // login and only refreshes the profile. The id is tested too, since the profile request is
    // sent with it.
    if (IsPlayerLoggedInToCloudBackend() && !cloudBackendID.empty()) {
        playerName = PlayerData().playerName;
        GetPlayerProfile();
        return;
    }
    // Stands in as the player's name until the profile answer or a name update replaces it.
    playerName = Common::LocalizationHelper::GetTranslation("YOU");
    LoginToCloudBackend();
}

void CloudBackendManager::LoginToCloudBackend() {
    engine::Debug::Log("LoginToCloudBackend");
    engine::BackendClient* client = Client();
    const std::string& deviceId = OutsideServicesSetup::DeviceIdentifier();
    // Captures nothing, so it can be copied into the posted task and into the login callback, both
    // of which run after this method's locals are gone.
    auto failed = [](const std::string& message) {
        engine::Debug::LogError("Login With CustomID Failed!! " + message);
        PlayerData().isPlayerLoggedInToCloudBackend = false;
        InGameSystem::EventManager::CloudBackendLoginFail();
    };
    if (client == nullptr || deviceId.empty()) {
        // Reported on the next frame, as an answer from the backend would be.
        const std::string reason = client == nullptr ? "no backend is installed" : "no device id";
        engine::MainThreadQueue::Post([failed, reason] { failed(reason); });
        return;
    }
    const engine::DeviceLogin login{OutsideServicesSetup::Settings().titleId, deviceId, true};
    client->LoginWithDeviceId(
        login, [self = Self(), failed](const engine::BackendResult<engine::LoginResult>& result) {
            if (!result.ok()) {
                return failed(result.error.message);
            }
            engine::Debug::Log("Login With CustomID Success!");
            // Set before GetPlayerProfile, which sends it, and also when the manager is gone, so
            // that the next manager's Init can take the short way.
            cloudBackendID = result.value->playerId;
            if (CloudBackendManager* manager = self.get()) {
                manager->GetPlayerProfile();
            }
            InGameSystem::EventManager::CloudBackendLoginSuccess();
            PlayerData().cloudBackendID = cloudBackendID;
            PlayerData().isPlayerLoggedInToCloudBackend = true;
        });
}

void CloudBackendManager::GetPlayerProfile() {
    engine::BackendClient* client = Client();
    if (client == nullptr) {
        return;
    }
    client->GetPlayerProfile(
        cloudBackendID, [self = Self()](const engine::BackendResult<engine::PlayerProfile>& result) {
            // Without the manager the answer is dropped whole: nothing is stored and the chain
            // ends.
            CloudBackendManager* manager = self.get();
            if (manager == nullptr) {
                return;
            }
            if (!result.ok()) {
                engine::Debug::LogError("Get Player Profile Error! " + result.error.message);
                return;
            }
            const std::string& name = result.value->displayName;
            manager->playerName = name;
            PlayerData().playerName = name;
            const OutsideServicesSettings& settings = OutsideServicesSetup::Settings();
            // A name that is neither of the two configured ones is replaced. With the defaults,
            // "Racer" and "Driver" go straight on to the inventory, while an empty name or "Max"
            // is first changed to "Racer".
            if (name.empty() || (name != settings.displayName && name != settings.secondDisplayName)) {
                manager->UpdateUserDisplayName();
            } else {
                manager->GetUserInventoryFromCloudBackend();
            }
        });
}

void CloudBackendManager::UpdateUserDisplayName() {
    engine::BackendClient* client = Client();
    if (client == nullptr) {
        return;
    }
    const std::string& name = OutsideServicesSetup::Settings().displayName;
    // The manager shows the new name at once, while PlayerData waits for the answer and takes the
    // name the backend returns. If the update fails, PlayerData keeps the old name and the
    // inventory is not requested.
    playerName = name;
    client->UpdateDisplayName(name, [self = Self()](const engine::BackendResult<std::string>& result) {
        if (!result.ok()) {
            engine::Debug::LogError("OnErrorUpdateUserDisplayName! " + result.error.message);
            return;
        }
        PlayerData().playerName = *result.value;
        if (CloudBackendManager* manager = self.get()) {
            manager->GetUserInventoryFromCloudBackend();
        }
    });
}

void CloudBackendManager::GetUserInventoryFromCloudBackend() {
    engine::BackendClient* client = Client();
    if (client == nullptr) {
        return;
    }
    // Touches only PlayerData, so it needs no reference to the manager.
    client->GetInventory([](const engine::BackendResult<engine::VirtualCurrencyInventory>& result) {
        if (!result.ok()) {
            engine::Debug::LogError("OnGetUserInventoryError " + result.error.message);
            return;
        }
        const auto balance = result.value->balances.find(FuelCurrencyCode);
        // A backend that keeps no fuel for the player (the embedded one) has nothing to wait for.
        if (balance == result.value->balances.end()) {
            PlayerData().fuelVirtualCurrency = 0;
            return;
        }
        PlayerData().fuelVirtualCurrency = static_cast<int>(balance->second);
        // The waiting time is stored only for a balance of 0, so fuelChargeSeconds has a meaning
        // only then. A balance of 0 with 90 recharge seconds stores 90; with no recharge entry it
        // stores 0.
        if (PlayerData().fuelVirtualCurrency == 0) {
            const auto recharge = result.value->rechargeSeconds.find(FuelCurrencyCode);
            const int seconds =
                recharge != result.value->rechargeSeconds.end() ? static_cast<int>(recharge->second) : 0;
            // Nothing in the game reads the backend's fuel (the wallet keeps its own), so this is no error.
            engine::Debug::LogWarning("Player Must wait for " + std::to_string(seconds) + " seconds!");
            PlayerData().fuelChargeSeconds = seconds;
        }
    });
}

// Every path ends in one SaveDataToCloudBackend event with the result. With no client it is raised
// before this method returns, so a listener has to be subscribed before the call.
void CloudBackendManager::SaveDataToCloudBackend(const std::string& saveText) {
    engine::BackendClient* client = Client();
    if (client == nullptr) {
        InGameSystem::EventManager::SaveDataToCloudBackend(false);
        return;
    }
    // The whole save goes under one key, and LoadDataFromCloudBackend looks for the same one.
    // Changing SaveDataKey would hide the saves already stored.
    client->UpdatePlayerData({{SaveDataKey, saveText}},
                             [](const engine::BackendResult<engine::BackendDone>& result) {
                                 if (!result.ok()) {
                                     engine::Debug::LogError("OnSaveDataError " + result.error.message);
                                     InGameSystem::EventManager::SaveDataToCloudBackend(false);
                                     return;
                                 }
                                 engine::Debug::Log("OnSaveDataSuccess");
                                 InGameSystem::EventManager::SaveDataToCloudBackend(true);
                             });
}

// Ends in either SavedDataLoadFail or SavedDataLoadSuccess, and with no client the failure is
// raised during the call itself. The request uses the account id from the login, so it belongs
// after a successful one.
void CloudBackendManager::LoadDataFromCloudBackend() {
    engine::BackendClient* client = Client();
    if (client == nullptr) {
        InGameSystem::EventManager::SavedDataLoadFail();
        return;
    }
    client->GetPlayerData(
        cloudBackendID,
        [self = Self()](const engine::BackendResult<engine::BackendClient::PlayerData>& result) {
            if (!result.ok()) {
                engine::Debug::LogError("OnLoadDataFail " + result.error.message);
                InGameSystem::EventManager::SavedDataLoadFail();
                return;
            }
            const auto record = result.value->find(SaveDataKey);
            // An account that has never saved ends here. Listeners get the same event as for a
            // failed request, but no error is logged, because the request itself worked.
            if (record == result.value->end()) {
                InGameSystem::EventManager::SavedDataLoadFail();
                return;
            }
            // Only the manager's own copies depend on it being alive; PlayerData and the event
            // follow in both cases. The manager keeps the full time text, while listeners get just
            // its date part.
            if (CloudBackendManager* manager = self.get()) {
                manager->saveData = record->second.value;
                manager->lastUpdateDate = record->second.lastUpdatedUtc;
            }
            PlayerData().playerSavedDataString = record->second.value;
            InGameSystem::EventManager::SavedDataLoadSuccess(record->second.value,
                                                             ShortDate(record->second.lastUpdatedUtc));
        });
}

} // namespace Zentavo::ThirdParty
