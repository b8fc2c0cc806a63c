// Cloud save and load end to end on the embedded backend: the game logs in at start-up, the
// progress popup saves and loads, the comparison popup takes the cloud copy only when it reads in
// full, and every failure ends its popup with an error and changes nothing.

#include "ServicesTestSupport.h"

#include "engine/backend/EmbeddedBackend.h"
#include "engine/backend/NakamaBackend.h"
#include "engine/net/LoopbackNakamaServer.h"
#include "engine/net/LoopbackRoutingServer.h"
#include "engine/core/GameObject.h"
#include "engine/storage/BackupCopies.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIPopup.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/backend/CloudBackendSaveLoadSystem.h"
#include "game/services/cloud/CloudSaveProgressPopup.h"
#include "game/services/cloud/CloudSaveSnapshot.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/ui/UIEventManager.h"
#include "tests/ConsentApproved.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace Zentavo;
using ThirdParty::CloudBackendManager;
using ThirdParty::CloudSaveConflictPopup;
using ThirdParty::CloudSaveProgressPopup;
using Wallet = Common::Currency::LocalCurrencyManager_SO;

// Boots the whole game on a test data folder, drives the save and load popups by stepping frames,
// and compares the progress as one string before and after. Restart drops the state held in memory
// while the data folder stays, so a second boot reaches the same account. The round-trip and
// broken-copy tests go through BootAndLogIn and need its login to finish before a popup opens; the
// offline test boots directly on a backend whose first call fails. Reloads of the game are only
// counted, in the fixture. A last table test covers how amounts are written.
class CloudSaveTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ThirdParty::OutsideServicesSetup::UseDataFolder(folder);
        // Taking the cloud copy ends in a reload; the hook counts it, so a test can tell one
        // reload from none or two. The lambda holds this fixture, and each SetUp puts its own in
        // place.
        CloudSaveConflictPopup::SetReloadForTests([this] { ++reloads; });
    }

    // Frames with a little real time between them, for answers that come over a socket.
    static bool StepSlowlyUntil(const std::function<bool()>& done, int maxFrames) {
        // The sleep sits inside the condition, so each time it is asked costs at least 1 ms of
        // real time. Asked once a frame, 600 frames leave a socket answer at least 0.6 s.
        return StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            maxFrames);
    }

    // Consent is approved before the boot, so that the start-up finds it settled. The function
    // returns void because ASSERT_TRUE leaves it with a plain return.
    void BootAndLogIn() {
        testsupport::ApproveConsent();
        Managers::GameStartup::Boot();
        // Logged in, and the ads layer has settled the player's region (it saves it once).
        ASSERT_TRUE(StepSlowlyUntil(
            [] {
                // Both conditions are needed: the tests compare whole progress strings, and a
                // region stored after such a string was taken could make equal progress look
                // different.
                return CloudBackendManager::PlayerData().isPlayerLoggedInToCloudBackend &&
                       Common::GlobalVariablesHolder_SO::Instance().ConsentEUState !=
                           Common::ConsentEUState::Unknown;
            },
            600));
    }

    // A restart of the game: the engine, the content and the backend client are made again; the
    // data folder (device id, backend database) stays. freshProgress: the progress on the device is
    // gone too, as on a new install that logs in to the same account.
    void Restart(bool freshProgress) {
        // Listeners, popup templates and the backend client are held in static state, so each is
        // cleared by its own call. A listener left behind could still be called in the second run
        // for an object of the first.
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::UIPopup::ClearTemplates();
        UI::EventManager::ClearAllListeners();
        Common::EventManager::ClearAllListeners();
        InGameSystem::EventManager::ClearAllListeners();
        engine::BackendClient::SetCurrent(nullptr);
        CloudBackendManager::ResetForTests();
        if (freshProgress) {
            // An empty store in memory replaces the one with the progress. The device id is a file
            // in the data folder and not touched here, which is why the next login still finds the
            // account.
            engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
        }
    }

    // Passing false opens the popup to save, true to load. The popup is only queued here, so
    // callers step frames until a panel or the comparison popup appears.
    static void OpenProgressPopup(bool load) {
        UI::EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::CloudSaveProgressPopUp),
                                          ThirdParty::CloudSaveProgressData{load}, false, false, 100, false);
    }

    // The pointer to member lets one check serve every panel of the popup. The order of the tests
    // guards the dereference: no popup yet, or a panel reference that is empty, gives false.
    static bool PanelShown(const engine::WeakRef<engine::GameObject> CloudSaveProgressPopup::*panel) {
        const auto* popup = engine::Object::FindObjectOfType<CloudSaveProgressPopup>();
        return popup != nullptr && (popup->*panel).get() != nullptr && (popup->*panel)->activeSelf();
    }

    // Null while no comparison popup exists. It is looked up anew on each call, so a wait never
    // holds a pointer to a popup that has closed.
    static CloudSaveConflictPopup* ConflictPopup() {
        return engine::Object::FindObjectOfType<CloudSaveConflictPopup>();
    }

    // The save data as one string, so a single comparison covers everything the save holds and not
    // just the wallet.
    static std::string Progress() { return SaveSystem::SaveManager::Instance().SaveDataString(); }

    // GoogleTest builds a new fixture for each test, so the count starts at zero each time.
    int reloads = 0;
};

TEST_F(CloudSaveTest, ASavedProgressComesBackIdenticalAfterARestartOnAFreshDevice) {
    BootAndLogIn();
    const std::string player = CloudBackendManager::CloudBackendID();
    // One amount has a fraction and one is whole, because the popup writes them differently:
    // 4321.5 appears as "4,321.50" and 1234.0 as "1,234".
    Wallet::Instance().Set(Common::LocalCurrencyType::CASH, 4321.5);
    Wallet::Instance().Set(Common::LocalCurrencyType::GOLD, 1234.0);
    ASSERT_TRUE(SaveSystem::SaveManager::Instance().SaveAll());
    const std::string saved = Progress();
    OpenProgressPopup(false);
    // The saved panel marks the end of the upload. The restart has to wait for it, since it drops
    // the backend client that carries the data.
    ASSERT_TRUE(StepUntil([] { return PanelShown(&CloudSaveProgressPopup::progressSavedPanel); }, 600));

    Restart(true);
    BootAndLogIn();
    EXPECT_EQ(CloudBackendManager::CloudBackendID(), player) << "the kept device id finds the account";
    // The season pass had its title data from the backend after the login.
    Managers::SeasonPassManager* seasonPass =
        Managers::ReferenceManager_Global::Instance()->seasonPassManager.get();
    ASSERT_TRUE(StepUntil([&] { return seasonPass->IsDataProcessed(); }, 10));
    EXPECT_NE(seasonPass->GetSeasonPassData(), nullptr);
    // Without this guard the final comparison would prove nothing: a new device whose progress
    // already equalled the saved one would pass without loading.
    ASSERT_NE(Progress(), saved);
    const std::string before = Progress();
    OpenProgressPopup(true);
    // The popup being there is not enough; the texts and the button are checked only once it
    // reports a readable cloud copy.
    ASSERT_TRUE(
        StepUntil([] { return ConflictPopup() != nullptr && ConflictPopup()->CloudCopyIsReadable(); }, 900));
    CloudSaveConflictPopup* conflict = ConflictPopup();
    EXPECT_EQ(Progress(), before) << "the comparison leaves the progress as it was";
    EXPECT_EQ(conflict->cloudDataTexts.cashText->text(), "4,321.50");
    EXPECT_EQ(conflict->cloudDataTexts.goldText->text(), "1,234");
    EXPECT_EQ(conflict->cloudDataTexts.accountName->text(), conflict->localDataTexts.accountName->text());
    // Only the length is checked, because the text depends on when the test runs.
    EXPECT_EQ(conflict->cloudDataTexts.lastPlayedText->text().size(), 10u);

    // The reload count and the progress are checked without stepping a frame, so the press itself
    // must replace the progress and ask for the reload.
    ASSERT_TRUE(conflict->takeCloudButton->Press());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Progress(), saved);
    EXPECT_EQ(engine::BackupCopies::Newest(engine::PlayerPrefs::Current(),
                                           ThirdParty::CloudSaveSnapshot::BackupKey),
              before)
        << "the progress that was replaced is kept";
}

TEST_F(CloudSaveTest, TheNetworkBackendNamedByTheSettingsCarriesTheSameRoundTrip) {
    enginetest::LoopbackNakamaServer fake;
    std::ifstream season(std::filesystem::path(ZENTAVO_SOURCE_CONTENT_DIR) / "titledata" /
                         "SeasonPass_v2.txt");
    // The season file from the source tree goes to the fake server as it is. It is wrapped in an
    // object under "value" and dumped to text, because the stored value is itself JSON text; the
    // dump escapes the quotes inside.
    std::ostringstream seasonText;
    seasonText << season.rdbuf();
    fake.objects["title_data_new_serialization/" + std::string(engine::NakamaBackend::SystemUserId) +
                 "/SeasonPass_v2"] = {{"collection", "title_data_new_serialization"},
                                      {"key", "SeasonPass_v2"},
                                      {"value", nlohmann::json{{"value", seasonText.str()}}.dump()}};
    // The handler refers to the fake, so the server is declared after it: locals are destroyed in
    // reverse order, and the server goes while the fake still exists.
    enginetest::LoopbackRoutingServer server(
        [&](const enginetest::LoopbackRequest& r) { return fake.Handle(r); });
    // The port is known only once the server runs, so it is spliced in between two raw strings.
    // The stream is a temporary that ends with this statement, which writes out and closes the
    // file before the next line needs it.
    std::ofstream(folder / ThirdParty::OutsideServicesSettings::FileName)
        << R"({"backend":{"kind":"nakama","host":"127.0.0.1","port":)" << server.Port()
        << R"(,"serverKey":"server-key","useTls":false}})";
    // SetUp already named this folder, but before the settings file was written; naming it again
    // brings the settings in.
    ThirdParty::OutsideServicesSetup::UseDataFolder(folder);
    BootAndLogIn();
    // The embedded backend would pass the same round trip, so this shows that the settings really
    // took effect.
    EXPECT_EQ(engine::BackendClient::Current()->Kind(), "nakama");
    Managers::SeasonPassManager* seasonPass =
        Managers::ReferenceManager_Global::Instance()->seasonPassManager.get();
    EXPECT_TRUE(StepSlowlyUntil([&] { return seasonPass->IsDataProcessed(); }, 2000));
    Wallet::Instance().Set(Common::LocalCurrencyType::CASH, 999.25);
    ASSERT_TRUE(SaveSystem::SaveManager::Instance().SaveAll());
    const std::string saved = Progress();
    OpenProgressPopup(false);
    ASSERT_TRUE(
        StepSlowlyUntil([] { return PanelShown(&CloudSaveProgressPopup::progressSavedPanel); }, 2000));

    // A fresh data folder that carries the same device id and settings: the same account.
    const std::filesystem::path fresh = folder / "fresh";
    // Only the device id and the settings move to the new folder. Whatever else the old one holds
    // stays behind, so the progress can come back only from the server.
    std::filesystem::create_directories(fresh);
    std::filesystem::copy_file(folder / "device_id", fresh / "device_id");
    std::filesystem::copy_file(folder / ThirdParty::OutsideServicesSettings::FileName,
                               fresh / ThirdParty::OutsideServicesSettings::FileName);
    Restart(true);
    ThirdParty::OutsideServicesSetup::Reset();
    ThirdParty::OutsideServicesSetup::UseDataFolder(fresh);
    BootAndLogIn();
    ASSERT_NE(Progress(), saved);
    OpenProgressPopup(true);
    ASSERT_TRUE(StepSlowlyUntil(
        [] { return ConflictPopup() != nullptr && ConflictPopup()->CloudCopyIsReadable(); }, 3000));
    EXPECT_EQ(ConflictPopup()->cloudDataTexts.cashText->text(), "999.25");
    ASSERT_TRUE(ConflictPopup()->takeCloudButton->Press());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Progress(), saved);
    // Users are kept by device id, so a second login under another id would make this two.
    EXPECT_EQ(fake.userOfDevice.size(), 1u) << "one account for the one device id";
}

TEST_F(CloudSaveTest, ACloudCopyThatDoesNotReadInFullChangesNothing) {
    BootAndLogIn();
    Wallet::Instance().Set(Common::LocalCurrencyType::CASH, 777.0);
    ASSERT_TRUE(SaveSystem::SaveManager::Instance().SaveAll());
    const std::string local = Progress();
    // Three ways to be unreadable: JSON cut off in the middle, valid JSON whose fields have the
    // wrong types (a number where the first text has an object), and valid JSON that is an array
    // instead of an object.
    for (const std::string& corrupt :
         {std::string(R"({"gb":{"x":)"), std::string(R"({"gb":5,"acd":"cars"})"), std::string("[]")}) {
        SCOPED_TRACE(corrupt);
        bool written = false;
        // The text is written straight through the client under the save key, because the save
        // popup would upload the real progress. The callback sets a local by reference, so the
        // wait below must see it run before the round goes on.
        engine::BackendClient::Current()->UpdatePlayerData(
            {{CloudBackendManager::SaveDataKey, corrupt}},
            [&](const engine::BackendResult<engine::BackendDone>& result) { written = result.ok(); });
        ASSERT_TRUE(StepUntil([&] { return written; }, 10));
        OpenProgressPopup(true);
        ASSERT_TRUE(StepUntil([] { return ConflictPopup() != nullptr; }, 900));
        CloudSaveConflictPopup* conflict = ConflictPopup();
        EXPECT_FALSE(conflict->CloudCopyIsReadable());
        EXPECT_FALSE(conflict->takeCloudButton->interactable());
        // The button is off, so the method is called directly: it has to refuse the copy by itself
        // too.
        conflict->LoadData(false);
        EXPECT_EQ(reloads, 0);
        EXPECT_EQ(Progress(), local);
        // Loading again replaces what is in memory with what is stored, so damage to the store
        // would show even if the memory had stayed intact.
        SaveSystem::SaveManager::Instance().LoadAll();
        EXPECT_EQ(Progress(), local) << "storage still holds the progress";
        // The player is told; the popups close before the next round.
        StepUntil([] { return ConflictPopup() == nullptr; }, 60);
        for (auto* popup : engine::Object::FindObjectsOfType<engine::UIPopup>()) {
            popup->Hide(false);
        }
        // The condition is never true, so all 30 frames run. They let the hidden popups go, or the
        // next round could find the old comparison popup instead of its own.
        StepUntil([] { return false; }, 30);
    }
}

TEST_F(CloudSaveTest, OfflineEveryCloudOperationEndsItsPopupWithAnError) {
    auto backend = std::make_unique<engine::EmbeddedBackend>(":memory:", "", "");
    // The failure must be set before the pointer is moved away. The single failed call goes to the
    // login, and the popups below then fail with no further failure set, because nobody is logged
    // in.
    backend->FailNextCalls(1);
    engine::BackendClient::SetCurrent(std::move(backend));
    testsupport::ApproveConsent();
    Managers::GameStartup::Boot();
    // A login that never comes cannot be waited for, so a fixed ten frames pass before the check.
    StepUntil([] { return false; }, 10);
    EXPECT_FALSE(CloudBackendManager::PlayerData().isPlayerLoggedInToCloudBackend);
    // Offline the season list comes from the title data shipped with the game.
    Managers::SeasonPassManager* seasonPass =
        Managers::ReferenceManager_Global::Instance()->seasonPassManager.get();
    ASSERT_NE(seasonPass, nullptr);
    EXPECT_NE(seasonPass->GetSeasonPassData(), nullptr);

    OpenProgressPopup(false);
    EXPECT_TRUE(StepUntil([] { return PanelShown(&CloudSaveProgressPopup::progressSaveFailPanel); }, 60));
    for (auto* popup : engine::Object::FindObjectsOfType<engine::UIPopup>()) {
        popup->Hide(false);
    }
    // The save popup must be gone first. PanelShown looks at whichever progress popup it finds,
    // and the old one would hide the result of the load.
    StepUntil([] { return engine::Object::FindObjectOfType<CloudSaveProgressPopup>() == nullptr; }, 60);
    OpenProgressPopup(true);
    EXPECT_TRUE(StepUntil([] { return PanelShown(&CloudSaveProgressPopup::progressLoadFailPanel); }, 60));
}

TEST(CloudSaveSnapshotTest, AmountsShowTheirTruncatedHundredths) {
    struct Case {
        double amount;
        const char* text;
    };
    for (const Case& c :
         {Case{1234.5, "1,234.50"}, Case{1234.0625, "1,234.6"}, Case{1234.0, "1,234"}, Case{0.0, "0"}}) {
        // For 1234.5 there are 50 hundredths, giving ".50"; for 1234.0625 the 6.25 hundredths are
        // cut to 6, giving ".6"; with none, the point is left out. These fractions are exact in
        // binary, so no rounding of the input enters the result.
        EXPECT_EQ(ThirdParty::CloudSaveSnapshot::FormatAmount(c.amount), c.text) << c.amount;
    }
}

} // namespace
