// The HTTP client against a small HTTP server of the test's own on the loopback address: what is
// sent, what comes back, and how failures, time-outs and oversized answers end.

#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

using namespace engine;
using enginetest::Answer;
using enginetest::LoopbackServer;

namespace {

// Polls until the operation ends; the transfers themselves carry the time-outs.
void Wait(const HttpRequestOperation& operation) {
    // Each round sleeps at least 500 microseconds, so the loop gives up after 10 seconds or more.
    // It reports nothing when it does, which is why callers assert isDone() afterwards. The
    // transfers rely on Poll being called from here.
    for (int i = 0; i < 20000 && !operation.isDone(); ++i) {
        HttpClient::Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

// Builds the request shared by the tests, which then adjust the cap or the time-out. The body is 7
// bytes long, a length that the check on the end of the received request relies on.
HttpRequest Post(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}, {"ApiKey", "test-key"}};
    request.body = R"({"a":1})";
    return request;
}

TEST(HttpClientTest, APostCarriesItsBodyAndHeadersAndA2xxSucceeds) {
    LoopbackServer server(Answer(201, "thanks"), false);
    const auto operation = HttpClient::Send(Post(server.Url("/consent/")));
    Wait(*operation);
    ASSERT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed()) << operation->error();
    EXPECT_TRUE(operation->response.ok());
    EXPECT_EQ(operation->response.status, 201);
    EXPECT_EQ(operation->response.body, "thanks");
    const std::string request = server.Request();
    // Searching backwards from position 0 can match just at the start, so this tests for a prefix.
    EXPECT_EQ(request.rfind("POST /consent/ HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("Content-Type: application/json\r\n"), std::string::npos);
    EXPECT_NE(request.find("ApiKey: test-key\r\n"), std::string::npos);
    EXPECT_EQ(request.substr(request.size() - 7), R"({"a":1})");
    // A finished transfer must no longer be counted as open.
    EXPECT_EQ(HttpClient::OpenCount(), 0u);
}

// An answer that arrives in full can still be a failure. The 500 stays well under its cap, so the
// status alone has to cause the error, while the 4096 bytes with status 200 fail just because of
// the cap of 100.
TEST(HttpClientTest, FailuresEndTheOperationWithTheReason) {
    struct Case {
        const char* what;
        std::string answer;
        std::size_t cap;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a server error", Answer(500, "no"), 1024, "answered 500"},
        {"an answer over the cap", Answer(200, std::string(4096, 'x')), 100, "larger than 100 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A LoopbackServer takes a single connection, so each case needs a fresh one.
        LoopbackServer server(c.answer, false);
        HttpRequest request = Post(server.Url("/consent/?token=secret"));
        request.maxResponseBytes = c.cap;
        const auto operation = HttpClient::Send(request);
        Wait(*operation);
        ASSERT_TRUE(operation->isDone());
        EXPECT_TRUE(operation->failed());
        EXPECT_FALSE(operation->response.ok());
        EXPECT_NE(operation->error().find(c.reason), std::string::npos) << operation->error();
        // The URL carries token=secret, and error texts may end up in logs, so the query must not
        // appear in them.
        EXPECT_EQ(operation->error().find("secret"), std::string::npos) << "the query stays out of messages";
    }
    HttpRequest file;
    file.url = "file:///etc/passwd";
    // A file URL must be refused within Send itself, as nothing polls before this check.
    EXPECT_TRUE(HttpClient::Send(file)->failed());
}

TEST(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    LoopbackServer server("", true);
    HttpRequest request = Post(server.Url("/consent/"));
    // The limit of 200 milliseconds lies far below the patience of Wait, so the client's own
    // time-out ends the operation. The timedOut flag sets this case apart from other failures.
    request.timeoutMilliseconds = 200;
    const auto operation = HttpClient::Send(request);
    Wait(*operation);
    ASSERT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->failed());
    EXPECT_TRUE(operation->response.timedOut);
}

} // namespace
