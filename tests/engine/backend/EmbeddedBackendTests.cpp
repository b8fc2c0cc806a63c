// The embedded backend on its SQLite file, the install's device id and the main-thread queue that
// carries every answer.

#include "engine/backend/DeviceId.h"
#include "engine/backend/EmbeddedBackend.h"
#include "engine/backend/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace engine {
namespace {

// Each test works in a temporary folder with a random number in its name, so runs side by side are
// unlikely to meet in one database. The queue is reached through static calls and is emptied
// before and after, because a task left by one test would otherwise run in the next one's pump.
class EmbeddedBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("zv-backend-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder / "titledata");
        // The file name without its extension is the key the title-data test asks for, and the
        // text must come back unchanged.
        std::ofstream(folder / "titledata" / "SeasonPass_v2.txt") << "eyJsIjpbXX0=";
        std::ofstream(folder / "titledata" / "notes.md") << "not title data";
        MainThreadQueue::Clear();
    }
    void TearDown() override {
        MainThreadQueue::Clear();
        std::filesystem::remove_all(folder);
    }

    // Each call uses the same database path, so a test that destroys one backend and opens another
    // reads what the first left on disk.
    std::unique_ptr<EmbeddedBackend> Open() {
        return std::make_unique<EmbeddedBackend>(folder / EmbeddedBackend::FileName, folder / "titledata",
                                                 "new_serialization");
    }

    // Runs the call, checks that its answer waits for the queue, and returns it.
    template <class T, class Call> BackendResult<T> Ask(Call call) {
        std::optional<BackendResult<T>> answer;
        // The callback writes to a local by reference, so the answer has to arrive before Ask
        // returns. A single pump must deliver it, which holds only if the backend posts its answer
        // during the call.
        call([&answer](const BackendResult<T>& result) { answer = result; });
        EXPECT_FALSE(answer.has_value()) << "answered inside the call";
        MainThreadQueue::Pump();
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(BackendResult<T>::Failure(-1, "no answer"));
    }

    // Gives an empty string when the login fails, so a caller that relies on the id has to check
    // for that first.
    std::string Login(EmbeddedBackend& backend, const std::string& device) {
        const auto result = Ask<LoginResult>([&](auto cb) {
            backend.LoginWithDeviceId({"title", device, true}, cb);
        });
        return result.ok() ? result.value->playerId : std::string{};
    }

    std::filesystem::path folder;
};

TEST_F(EmbeddedBackendTest, AccountsAndPlayerDataSurviveAReopenAndStayPerDevice) {
    std::string player;
    {
        auto backend = Open();
        EXPECT_FALSE(backend->IsLoggedIn());
        player = Login(*backend, "device-a");
        ASSERT_FALSE(player.empty());
        EXPECT_TRUE(backend->IsLoggedIn());
        // A key that would be SQL if it were pasted in stays a key.
        const std::map<std::string, std::string> records = {{"SaveData", R"({"gb":{"x":1}})"},
                                                            {"k'); DROP TABLE player_data;--", "v"}};
        EXPECT_TRUE(Ask<BackendDone>([&](auto cb) { backend->UpdatePlayerData(records, cb); }).ok());
        EXPECT_EQ(Ask<std::string>([&](auto cb) { backend->UpdateDisplayName("Racer", cb); }).value, "Racer");
    }
    // The first backend was destroyed with the block above, so the account, records and name read
    // from here on must come from the file.
    auto backend = Open();
    EXPECT_EQ(Login(*backend, "device-a"), player) << "the same device finds its account";
    const auto data = Ask<BackendClient::PlayerData>([&](auto cb) { backend->GetPlayerData(player, cb); });
    ASSERT_TRUE(data.ok());
    // Two records mean that the SQL-like key was stored as a row of its own and that the table
    // outlived it.
    ASSERT_EQ(data.value->size(), 2u);
    EXPECT_EQ(data.value->at("SaveData").value, R"({"gb":{"x":1}})");
    // Only the length is checked, as the time varies: a form such as 2026-12-30T15:52:30Z has 20
    // characters.
    EXPECT_EQ(data.value->at("SaveData").lastUpdatedUtc.size(), 20u);
    const auto profile = Ask<PlayerProfile>([&](auto cb) { backend->GetPlayerProfile(player, cb); });
    EXPECT_EQ(profile.value->displayName, "Racer");

    const std::string other = Login(*backend, "device-b");
    EXPECT_NE(other, player);
    EXPECT_TRUE(
        Ask<BackendClient::PlayerData>([&](auto cb) { backend->GetPlayerData(other, cb); }).value->empty());
}

TEST_F(EmbeddedBackendTest, TitleDataIsSeededFromTheContentUnderItsLabel) {
    auto backend = Open();
    const auto data = Ask<BackendClient::TitleData>([&](auto cb) {
        // No file exists for "Missing". The call still succeeds and leaves that key out of its
        // answer.
        backend->GetTitleData({"SeasonPass_v2", "Missing"}, "new_serialization", cb);
    });
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(*data.value, (BackendClient::TitleData{{"SeasonPass_v2", "eyJsIjpbXX0="}}));
}

TEST_F(EmbeddedBackendTest, FailuresAnswerWithAnErrorAndChangeNothing) {
    auto backend = Open();
    // Nobody has logged in on this backend yet, so the write is turned down with 401.
    EXPECT_EQ(Ask<BackendDone>([&](auto cb) {
                  backend->UpdatePlayerData({{"SaveData", "x"}}, cb);
              }).error.code,
              401);
    const std::string player = Login(*backend, "device-a");
    // The injected failure covers one call, the write that follows. The read after it works again,
    // and its empty result shows that "new" was never stored.
    backend->FailNextCalls(1);
    const auto failed = Ask<BackendDone>([&](auto cb) {
        backend->UpdatePlayerData({{"SaveData", "new"}}, cb);
    });
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.error.message.empty());
    EXPECT_TRUE(
        Ask<BackendClient::PlayerData>([&](auto cb) { backend->GetPlayerData(player, cb); }).value->empty());

    // A folder where the database file should be: the client answers every call with the reason.
    std::filesystem::create_directories(folder / "blocked.sqlite3");
    // Construction does not throw when the database can't be opened. The object stays usable,
    // keeps the reason in OpenError and repeats the file name in the login's error.
    EmbeddedBackend broken(folder / "blocked.sqlite3", {}, "");
    EXPECT_FALSE(broken.OpenError().empty());
    const auto login = Ask<LoginResult>([&](auto cb) { broken.LoginWithDeviceId({"t", "d", true}, cb); });
    EXPECT_FALSE(login.ok());
    EXPECT_NE(login.error.message.find("blocked.sqlite3"), std::string::npos);
}

TEST_F(EmbeddedBackendTest, TheDeviceIdIsRandomPrivateAndKept) {
    std::string error;
    const auto id = DeviceId::LoadOrCreate(folder, &error);
    ASSERT_TRUE(id.has_value()) << error;
    EXPECT_TRUE(DeviceId::IsWellFormed(*id));
    struct stat info {};
    ASSERT_EQ(stat((folder / DeviceId::FileName).c_str(), &info), 0);
    // The mask drops the file-type bits that stat also reports; 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(DeviceId::LoadOrCreate(folder, &error), id);
    EXPECT_NE(DeviceId::NewRandomId(), DeviceId::NewRandomId());

    // A damaged file is set aside, not overwritten, and a new id takes its place.
    std::ofstream(folder / DeviceId::FileName, std::ios::trunc) << "garbage";
    const auto replaced = DeviceId::LoadOrCreate(folder, &error);
    // This has to come before the comparison below, since an empty optional would also differ from
    // the old id.
    ASSERT_TRUE(replaced.has_value());
    EXPECT_NE(replaced, id);
    EXPECT_TRUE(std::filesystem::exists(folder / "device_id.bad"));
}

TEST_F(EmbeddedBackendTest, TasksPostedDuringAPumpWaitForTheNext) {
    std::vector<int> ran;
    MainThreadQueue::Post([&] {
        ran.push_back(1);
        // Posted before the throw, so the same task tests both rules: the exception must not stop
        // task 3, and the nested task must not join the running pump.
        MainThreadQueue::Post([&] { ran.push_back(2); });
        throw std::runtime_error("a failing task does not stop the others");
    });
    MainThreadQueue::Post([&] { ran.push_back(3); });
    // The throwing task counts as run, so tasks 1 and 3 make two. The nested one is left for the
    // second pump, which gives the order 1, 3, 2.
    EXPECT_EQ(MainThreadQueue::Pump(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(MainThreadQueue::Pump(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));
}

} // namespace
} // namespace engine
