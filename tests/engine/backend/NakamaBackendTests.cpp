// The Nakama REST client against a small game server of the test's own on the loopback address,
// answering as the server's documented endpoints do: the whole round trip, and each way a
// request can fail.

#include "engine/backend/MainThreadQueue.h"
#include "engine/backend/NakamaBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackNakamaServer.h"
#include "engine/net/LoopbackRoutingServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <mutex>

namespace engine {
namespace {

using enginetest::Answer;
using FakeServer = enginetest::LoopbackNakamaServer;
using enginetest::LoopbackRequest;
using enginetest::LoopbackRoutingServer;
using Json = nlohmann::json;

// The round-trip test searches the recorded requests for this text, so it has to be something that
// no other part of a request would contain.
constexpr const char* DeviceSecret = "0f4c2a7e-1111-4222-8333-944455556666";
class NakamaBackendTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadQueue::Clear(); }
    void TearDown() override {
        // Transfers are cancelled before the queue is cleared, so that anything they have put in
        // the queue by then is dropped with the rest.
        HttpClient::CancelAll();
        MainThreadQueue::Clear();
    }

    static NakamaSettings Settings(int port) {
        NakamaSettings settings;
        settings.port = port;
        settings.serverKey = "server-key";
        settings.useTls = false;
        // Three seconds is well below the ten or more that Ask waits, so a request that times out
        // is seen as the client's own error and not as a missing answer.
        settings.timeoutMilliseconds = 3000;
        return settings;
    }

    // Moves transfers and the queue on until the answer came.
    template <class T, class Call> static BackendResult<T> Ask(Call call) {
        std::optional<BackendResult<T>> answer;
        call([&answer](const BackendResult<T>& result) { answer = result; });
        // The 20000 rounds with a sleep of 500 microseconds give an answer at least ten seconds to
        // come. Polling goes before pumping, so an answer queued by a finished transfer can be
        // delivered in the same round.
        for (int i = 0; i < 20000 && !answer; ++i) {
            HttpClient::Poll();
            MainThreadQueue::Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        EXPECT_TRUE(answer.has_value()) << "no answer";
        return answer.value_or(BackendResult<T>::Failure(-1, "no answer"));
    }

    // On failure the reason comes back in place of the player id, behind "failed: ". A comparison
    // with an expected id then prints the reason, and a test can search it for the error it wants.
    static std::string Login(NakamaBackend& backend, const std::string& device = DeviceSecret) {
        const auto result = Ask<LoginResult>([&](auto cb) {
            backend.LoginWithDeviceId({"title", device, true}, cb);
        });
        return result.ok() ? result.value->playerId : "failed: " + result.error.message;
    }
};

TEST_F(NakamaBackendTest, LoginSaveAndLoadRoundTripThroughTheServer) {
    FakeServer fake;
    // Declared after the fake, so it is destroyed first: its handler holds a reference to the fake
    // and must not outlive it.
    LoopbackRoutingServer server([&](const LoopbackRequest& r) { return fake.Handle(r); });
    // The key is built from collection, owner and record name, and the collection ends in the
    // label that GetTitleData is given later. The value is JSON text that wraps the title data
    // once more, and the client has to unwrap it to return the bare string.
    fake.objects["title_data_new_serialization/" + std::string(NakamaBackend::SystemUserId) +
                 "/SeasonPass_v2"] = Json{{"collection", "title_data_new_serialization"},
                                          {"key", "SeasonPass_v2"},
                                          {"value", Json{{"value", "eyJsIjpbXX0="}}.dump()}};

    const std::string save = R"({"gb":{"lvl":3},"sv":{}})";
    std::string player;
    {
        NakamaBackend backend(Settings(server.Port()));
        player = Login(backend);
        EXPECT_EQ(player, "user-1");
        EXPECT_TRUE(backend.IsLoggedIn());
        EXPECT_EQ(Ask<std::string>([&](auto cb) { backend.UpdateDisplayName("Racer", cb); }).value, "Racer");
        const auto saved = Ask<BackendDone>([&](auto cb) {
            backend.UpdatePlayerData({{"SaveData", save}}, cb);
        });
        // The client's message goes into the test output, as a bare false would not tell which
        // step of the save failed.
        EXPECT_TRUE(saved.ok()) << saved.error.message;
        const auto inventory = Ask<VirtualCurrencyInventory>([&](auto cb) { backend.GetInventory(cb); });
        EXPECT_EQ(inventory.value->balances.at("FU"), 5);
    }
    // A new client (a restart) with the same device id finds the same account and its save.
    NakamaBackend backend(Settings(server.Port()));
    EXPECT_EQ(Login(backend), player);
    const auto profile = Ask<PlayerProfile>([&](auto cb) { backend.GetPlayerProfile(player, cb); });
    EXPECT_EQ(profile.value->displayName, "Racer");
    const auto data = Ask<BackendClient::PlayerData>([&](auto cb) { backend.GetPlayerData(player, cb); });
    ASSERT_TRUE(data.ok()) << data.error.message;
    EXPECT_EQ(data.value->at("SaveData").value, save);
    EXPECT_EQ(data.value->at("SaveData").lastUpdatedUtc, "2026-12-30T15:52:30Z");
    const auto title = Ask<BackendClient::TitleData>([&](auto cb) {
        // "Other" is not on the server, and the expected map has one entry: an absent key is left
        // out and does not fail the call.
        backend.GetTitleData({"SeasonPass_v2", "Other"}, "new_serialization", cb);
    });
    EXPECT_EQ(*title.value, (BackendClient::TitleData{{"SeasonPass_v2", "eyJsIjpbXX0="}}));

    // The save is private to its owner, and the device id goes only into the login body.
    const auto requests = server.Requests();
    for (const LoopbackRequest& request : requests) {
        if (request.method == "PUT" && request.target == "/v2/storage") {
            // This searches the raw text, so it relies on the client writing compact JSON without
            // a space after the colon. In Nakama a read permission of 1 limits a record to its
            // owner.
            EXPECT_NE(request.body.find(R"("permission_read":1)"), std::string::npos);
        }
        // A result other than 0 means that the target does not start with this path. Comparing the
        // start, not the whole, lets a query string follow it.
        if (request.target.rfind("/v2/account/authenticate/device", 0) != 0) {
            EXPECT_EQ(request.headers.find(DeviceSecret), std::string::npos);
            EXPECT_EQ(request.body.find(DeviceSecret), std::string::npos);
        }
    }
}

TEST_F(NakamaBackendTest, EachFailureIsReportedAndLosesNothing) {
    // One way for the read of the player's records to go wrong. The message is a fragment to look
    // for, not the full text.
    struct Case {
        const char* what;
        std::function<std::string(const LoopbackRequest&)> storageAnswer;
        int code;
        const char* message;
        bool staysLoggedIn;
    };
    // The expected code tells how far the request got: 401 is the server's refusal and ends the
    // session, 200 is a reply that came but could not be used, and 0 stands for the time-out and
    // for the malformed record. In these other cases the login must survive.
    const std::vector<Case> cases = {
        {"401", [](const LoopbackRequest&) { return Answer(401, R"({"error":"expired"})"); }, 401, "401",
         false},
        {"a 5 MB body", [](const LoopbackRequest&) { return Answer(200, std::string(5 * 1024 * 1024, ' ')); },
         200, "larger than", true},
        {"malformed JSON", [](const LoopbackRequest&) { return Answer(200, R"({"objects":[{"key":)"); }, 200,
         "not a JSON object", true},
        {"a record of the wrong shape",
         [](const LoopbackRequest&) {
             // The reply itself parses. The fault is inside the record, whose value is the text of
             // an array, where the title record of the round-trip test holds an object.
             return Answer(200, R"({"objects":[{"key":"SaveData","value":"[1]"}]})");
         },
         0, "malformed", true},
        {"a time-out", [](const LoopbackRequest&) { return std::string{}; }, 0, "in time", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServer fake;
        bool loggedIn = false;
        LoopbackRoutingServer server([&](const LoopbackRequest& r) {
            // Only reads of player_data after the login get the case's answer. Everything else
            // goes to the fake, so the login works in each case.
            return loggedIn && r.target.rfind("/v2/storage/player_data", 0) == 0 ? c.storageAnswer(r)
                                                                                 : fake.Handle(r);
        });
        NakamaSettings settings = Settings(server.Port());
        // The time-out case has to sit through this limit, so it is cut from 3000 to 400 ms. The
        // other answers, the 5 MB body included, must fit into it too.
        settings.timeoutMilliseconds = 400;
        NakamaBackend backend(settings);
        ASSERT_EQ(Login(backend), "user-1");
        loggedIn = true;
        const auto data =
            Ask<BackendClient::PlayerData>([&](auto cb) { backend.GetPlayerData("user-1", cb); });
        EXPECT_FALSE(data.ok());
        EXPECT_EQ(data.error.code, c.code);
        EXPECT_NE(data.error.message.find(c.message), std::string::npos) << data.error.message;
        EXPECT_EQ(data.error.message.find("tok-"), std::string::npos) << "the token stays out of messages";
        EXPECT_EQ(backend.IsLoggedIn(), c.staysLoggedIn);
        // Cancelling here and not just in TearDown keeps a transfer of this case from running on
        // into the next, which has its own client and server.
        HttpClient::CancelAll();
    }
}

TEST_F(NakamaBackendTest, NoServerOrAPlainAddressAwayFromThisMachineFailsTheLogin) {
    int freePort = 0;
    {
        // Starting a server and letting it go yields a port that was free a moment ago. Nothing
        // should be listening there, so the connection is refused.
        LoopbackRoutingServer closed([](const LoopbackRequest&) { return std::string{"x"}; });
        freePort = closed.Port();
    }
    NakamaBackend refused(Settings(freePort));
    EXPECT_EQ(Login(refused).rfind("failed: the game server could not be reached", 0), 0u);
    EXPECT_FALSE(refused.IsLoggedIn());

    NakamaSettings remote = Settings(7350);
    // Settings turns TLS off, which the client accepts for the loopback address but not for this
    // host; the login fails with a message that mentions https.
    remote.host = "game.example.org";
    NakamaBackend plain(remote);
    EXPECT_NE(Login(plain).find("https"), std::string::npos);

    // Calls that need a session answer at once that there is none.
    const auto save = Ask<BackendDone>([&](auto cb) { refused.UpdatePlayerData({{"SaveData", "{}"}}, cb); });
    EXPECT_EQ(save.error.code, 401);
}

} // namespace
} // namespace engine
