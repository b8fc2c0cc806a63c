#pragma once

#include "engine/core/AsyncOperation.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// HTTP requests for the few outside services the game talks to (the consent record), on libcurl.
//
// Rules:
//   - Only http and https addresses are followed; TLS peers and host names are always verified.
//   - Every request has a time-out and a cap on the response body; a body over the cap fails the
//     request instead of growing without bound.
//   - Requests never block the frame: Send starts one, and Poll (run once per frame by the frame
//     loop once Install has been called) moves them on and completes their operations on the main
//     thread.
//   - Header values are never logged (they carry keys); errors name the address without its query.

namespace engine {

// What to send.
struct HttpRequest {
    std::string url;
    std::string method = "POST";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    long timeoutMilliseconds = 15000;
    std::size_t maxResponseBytes = 1024 * 1024;
};

// What came back. ok: the transfer succeeded and the status is 2xx.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;
    bool timedOut = false;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// A request under way; done (and failed, with the reason) when the transfer ends.
class HttpRequestOperation final : public AsyncOperation {
public:
    HttpResponse response;
};

// The engine's HTTP client; see the banner above.
class HttpClient {
public:
    static std::shared_ptr<HttpRequestOperation> Send(const HttpRequest& request);
    // Moves every transfer on without waiting; completes those that ended.
    static void Poll();
    // Adds Poll to the frame loop (once) and cancels open transfers when the engine resets.
    static void Install();
    // Cancels every open transfer; their operations fail.
    static void CancelAll();
    static std::size_t OpenCount();
};

} // namespace engine
