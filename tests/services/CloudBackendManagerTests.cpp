// The backend account's conversation with the backend: login, profile, display name and
// inventory in their order; a reload in place only refreshes the profile; the season pass gets
// its title data once the login succeeded.

#include "ServicesTestSupport.h"

#include "engine/backend/EmbeddedBackend.h"
#include "engine/core/GameObject.h"
#include "game/services/backend/CloudBackendRemoteDataSystem.h"

namespace {

using namespace Zentavo;
using ThirdParty::CloudBackendManager;

// The embedded backend, writing down the name of every call it gets.
class RecordingBackend final : public engine::BackendClient {
public:
    // The list belongs to the test and is held by reference, so it has to outlive this backend.
    // Title data is read from the source content folder, which gives the manager real files to ask
    // for.
    explicit RecordingBackend(std::vector<std::string>& calls)
        : inner(":memory:", std::filesystem::path(ZENTAVO_SOURCE_CONTENT_DIR) / "titledata",
                ThirdParty::CloudBackendRemoteDataSystem::TitleDataLabel),
          calls(calls) {}

    std::string_view Kind() const override { return inner.Kind(); }
    bool IsLoggedIn() const override { return inner.IsLoggedIn(); }
    // The name is noted before the call is passed on, so the list shows the order in which
    // requests were made, whatever time their answers take. The other forwarding methods do the
    // same.
    void LoginWithDeviceId(const engine::DeviceLogin& login,
                           Callback<engine::LoginResult> callback) override {
        calls.push_back("login");
        inner.LoginWithDeviceId(login, std::move(callback));
    }
    void GetPlayerProfile(const std::string& id, Callback<engine::PlayerProfile> callback) override {
        calls.push_back("profile");
        inner.GetPlayerProfile(id, std::move(callback));
    }
    void UpdateDisplayName(const std::string& name, Callback<std::string> callback) override {
        calls.push_back("name " + name);
        inner.UpdateDisplayName(name, std::move(callback));
    }
    void GetInventory(Callback<engine::VirtualCurrencyInventory> callback) override {
        calls.push_back("inventory");
        inner.GetInventory(std::move(callback));
    }
    void UpdatePlayerData(std::map<std::string, std::string> records,
                          Callback<engine::BackendDone> callback) override {
        calls.push_back("save");
        inner.UpdatePlayerData(std::move(records), std::move(callback));
    }
    void GetPlayerData(const std::string& id, Callback<PlayerData> callback) override {
        calls.push_back("load");
        inner.GetPlayerData(id, std::move(callback));
    }
    void GetTitleData(std::vector<std::string> keys, std::string label,
                      Callback<TitleData> callback) override {
        // Only the first key is written down, and the list must not be empty, since front() on an
        // empty vector is undefined.
        calls.push_back("title " + keys.front());
        inner.GetTitleData(std::move(keys), std::move(label), std::move(callback));
    }

    // Passed straight to the inner backend and not recorded, because it is a control for the test
    // and not a request by the manager.
    void FailNextCalls(int count) { inner.FailNextCalls(count); }

private:
    engine::EmbeddedBackend inner;
    std::vector<std::string>& calls;
};

class CloudBackendManagerTest : public servicestest::ServicesTest {
protected:
    // The condition never becomes true, so stepping runs to its full limit of 8. That leaves room
    // for the chain of login, profile, name and inventory, where each request waits for the answer
    // before it.
    CloudBackendManager* StartAccount() {
        auto* manager = engine::GameObject::Create("Account")->AddComponent<CloudBackendManager>();
        manager->Init();
        StepUntil([] { return false; }, 8);
        return manager;
    }
};

TEST_F(CloudBackendManagerTest, TheLoginRunsInOrderAndAReloadOnlyRefreshesTheProfile) {
    std::vector<std::string> calls;
    auto recording = std::make_unique<RecordingBackend>(calls);
    // Kept because ownership moves to BackendClient on the next line, while the test still needs
    // the recorder's failure switch near the end.
    RecordingBackend* backend = recording.get();
    engine::BackendClient::SetCurrent(std::move(recording));
    int logins = 0;
    InGameSystem::EventManager::OnCloudBackendLoginSuccess.Subscribe(this, [&] { ++logins; });

    CloudBackendManager* first = StartAccount();
    // A new account has no name: it is given the configured one before the inventory.
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "profile", "name Racer", "inventory"}));
    EXPECT_EQ(logins, 1);
    // The player data is read through the class and not the component. It therefore survives the
    // destruction of the first manager, as the second half of the test relies on.
    EXPECT_TRUE(CloudBackendManager::PlayerData().isPlayerLoggedInToCloudBackend);
    EXPECT_EQ(CloudBackendManager::PlayerData().playerName, "Racer");
    EXPECT_FALSE(CloudBackendManager::CloudBackendID().empty());
    // Plays the part of a reload in place: the component goes away, but the backend stays
    // installed and logged in. The next manager can then skip the login and the login event.
    engine::Object::Destroy(first->gameObject());

    calls.clear();
    CloudBackendManager* second = StartAccount();
    // The profile answer already holds "Racer", so no name update is sent between these two
    // requests.
    EXPECT_EQ(calls, (std::vector<std::string>{"profile", "inventory"}))
        << "the name is already the configured one";
    EXPECT_EQ(logins, 1) << "no second login event after a reload in place";
    EXPECT_EQ(second->PlayerName(), "Racer");

    calls.clear();
    second->LoadDataFromCloudBackend();
    int failures = 0;
    // Subscribing after the request is early enough, because the failure is only reported during
    // the steps below.
    InGameSystem::EventManager::OnSavedDataLoadFail.Subscribe(this, [&] { ++failures; });
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(failures, 1) << "an account that never saved has nothing to load, once";

    // Logged in, but the backend cannot be reached: the save reports its failure.
    std::vector<bool> saves;
    InGameSystem::EventManager::OnSaveDataToCloudBackend.Subscribe(this,
                                                                   [&](bool ok) { saves.push_back(ok); });
    // Exactly one call will fail. Both saves are sent before any step, so the first takes the
    // failure and the second goes through, giving false and then true.
    backend->FailNextCalls(1);
    second->SaveDataToCloudBackend("{}");
    second->SaveDataToCloudBackend("{}");
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(saves, (std::vector<bool>{false, true}));
    // These handlers capture locals of this test by reference, so they must be removed before it
    // returns.
    InGameSystem::EventManager::OnSaveDataToCloudBackend.Unsubscribe(this);
    InGameSystem::EventManager::OnCloudBackendLoginSuccess.Unsubscribe(this);
    InGameSystem::EventManager::OnSavedDataLoadFail.Unsubscribe(this);
}

TEST_F(CloudBackendManagerTest, TheSettingsChooseTheNetworkBackend) {
    ThirdParty::OutsideServicesSettings settings;
    settings.useNakama = true;
    settings.nakama.host = "game.example.org";
    // The settings have to be stored before InstallBackend, which picks the backend from them.
    ThirdParty::OutsideServicesSetup::SetSettings(settings);
    ThirdParty::OutsideServicesSetup::InstallBackend();
    ASSERT_NE(engine::BackendClient::Current(), nullptr);
    // Only the chosen kind is checked. No login is started, so the host in the settings does not
    // have to answer.
    EXPECT_EQ(engine::BackendClient::Current()->Kind(), "nakama");
}

} // namespace
