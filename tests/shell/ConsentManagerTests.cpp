// The consent record posted to a consent service of the test's own on loopback.

#include "ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackHttpServer.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ConsentManager.h"

#include <thread>

namespace {

using enginetest::Answer;
using enginetest::LoopbackServer;
using Zentavo::Common::ConsentState;
using Zentavo::Common::GlobalVariablesHolder_SO;
using Zentavo::Managers::ConsentManager;

// Approves the consent against a loopback HTTP server and reads back both the request it received
// and the state left in the global variables. Each test starts from a ConsentManager that SetUp
// puts on its own object and initialises without booting the game. The posting tests go through
// Approve, which steps the engine until the post has ended. The key below is sent as a header and
// is also the text searched for in the log.
constexpr const char* Key = "Kq2Wm8Zr4Tx6Vb1Nc3Hd5Jf7Lg9Ps0Ay";

class ConsentManagerTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        manager = engine::GameObject::Create("Consent")->AddComponent<ConsentManager>();
        manager->Init();
    }

    void Approve(const LoopbackServer& server) {
        manager->SetServiceSettings({server.Url(""), Key});
        manager->SetConsentApproved();
        // The post only moves on as the engine is stepped, so the loop steps and then sleeps to
        // give the server time. 20000 rounds of 500 microseconds bound the wait at about ten
        // seconds of sleep, after which the test's own checks report the failure.
        for (int i = 0; i < 20000 && manager->IsPosting(); ++i) {
            engine::Engine::Step(shelltest::Frame);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    // Constructed with the fixture, before SetUp runs, so lines logged while the manager is made
    // and initialised are captured too.
    engine::LogCapture capture;
    ConsentManager* manager = nullptr;
};

TEST_F(ConsentManagerTest, ApprovalSavesTheStateAndPostsTheRecordOnce) {
    LoopbackServer server(Answer(200, "{}"), false);
    Approve(server);
    auto& variables = GlobalVariablesHolder_SO::Instance();
    EXPECT_EQ(variables.ConsentState, ConsentState::Approved);
    EXPECT_TRUE(variables.IsWrittenOnConsentService);
    const std::string id = ConsentManager::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    const std::string request = server.Request();
    // With a start position of 0, rfind can match only at index 0, which makes this a prefix check
    // on the request line.
    EXPECT_EQ(request.rfind("POST /consent/ HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("Content-Type: application/json\r\n"), std::string::npos);
    EXPECT_NE(request.find(std::string("ApiKey: ") + Key + "\r\n"), std::string::npos);
    const std::string body = R"({"subject":{"id":")" + id +
                             R"(","verified":false},"legalNotice":[{"id":"privacy_policy"},{"id":"consent"},)"
                             R"({"id":"term"}],"preferences":{"isApproved":true}})";
    // The blank line that ends the headers is four characters long, so the body starts 4 past its
    // position. The comparison runs to the end of the request, so field order and trailing bytes
    // count as well.
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), body);
}

TEST_F(ConsentManagerTest, AFailedPostLeavesTheRecordUnwrittenAndNoLogLineCarriesTheKey) {
    struct Case {
        const char* what;
        std::string answer;
        bool silent;
    };
    const std::vector<Case> cases = {{"a refusal", Answer(403, "no"), false},
                                     {"a dropped answer", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.answer, c.silent);
        Approve(server);
        EXPECT_EQ(GlobalVariablesHolder_SO::Instance().ConsentState, ConsentState::Approved);
        // The player's choice stands even when the service did not take it; only the written flag
        // tells the two situations apart.
        EXPECT_FALSE(GlobalVariablesHolder_SO::Instance().IsWrittenOnConsentService);
    }
    EXPECT_FALSE(capture.TextsAt(engine::LogLevel::Warning).empty());
    for (const engine::LogLevel level : {engine::LogLevel::Debug, engine::LogLevel::Info,
                                         engine::LogLevel::Warning, engine::LogLevel::Error}) {
        for (const std::string& line : capture.TextsAt(level)) {
            EXPECT_EQ(line.find(Key), std::string::npos) << line;
        }
    }
}

TEST_F(ConsentManagerTest, WithoutAServiceNothingIsPostedAndWithdrawingResets) {
    manager->SetServiceSettings({});
    manager->SetConsentApproved();
    EXPECT_FALSE(manager->IsPosting());
    EXPECT_EQ(engine::HttpClient::OpenCount(), 0u);
    // Set to a known value first, so that the Unknown expected after the withdrawal can only come
    // from the reset.
    GlobalVariablesHolder_SO::Instance().ConsentEUState = Zentavo::Common::ConsentEUState::EU;
    manager->WithdrawConsent();
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().ConsentState, ConsentState::NotApproved);
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().ConsentEUState, Zentavo::Common::ConsentEUState::Unknown);
    EXPECT_FALSE(GlobalVariablesHolder_SO::Instance().IsWrittenOnConsentService);
}

} // namespace
