/*
 * Runs HTTP requests through one libcurl multi handle without blocking. Send turns a request into
 * an easy handle plus a Transfer and files both in a shared map; Poll drives the transfers,
 * WriteBody gathers the bytes, and Finish removes an ended transfer and settles its operation.
 * CancelAll fails whatever is still in the map. No lock guards this state, so calls must come from
 * one thread.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Engine.h"

#include <curl/curl.h>

#include <map>

namespace engine {

namespace {

// One transfer and what it gathers.
struct Transfer {
    std::shared_ptr<HttpRequestOperation> operation;
    // libcurl keeps only a pointer to this list, so it is freed after the easy handle is cleaned
    // up.
    curl_slist* headers = nullptr;
    // A copy owned here, because CURLOPT_POSTFIELDS does not copy the bytes and the caller's
    // request may be gone before Poll sends them.
    std::string requestBody;
    std::string received;
    std::string address;
    std::size_t cap = 0;
    bool overCap = false;
};

struct ClientState {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    bool installed = false;
};

ClientState& State() {
    static ClientState state;
    return state;
}

CURLM* Multi() {
    ClientState& state = State();
    if (state.multi == nullptr) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        state.multi = curl_multi_init();
    }
    return state.multi;
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Returning fewer bytes than offered makes libcurl abort with a write error; overCap records
    // the real reason for Finish. With a cap of 1000 and 900 bytes received, a chunk of 100 is
    // kept and one of 101 ends the transfer.
    if (transfer->received.size() + bytes > transfer->cap) {
        transfer->overCap = true;
        return 0;
    }
    transfer->received.append(data, bytes);
    return bytes;
}

// The address without its query or fragment, for messages.
std::string Describe(const std::string& url) {
    const std::size_t cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

void Finish(CURL* easy, CURLcode code) {
    ClientState& state = State();
    const auto found = state.transfers.find(easy);
    if (found == state.transfers.end()) {
        return;
    }
    // The entry leaves the map before the operation is settled, so OpenCount no longer includes
    // it, while this local pointer keeps the header list and buffers alive to the end.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    state.transfers.erase(found);
    curl_multi_remove_handle(state.multi, easy);
    HttpResponse& response = transfer->operation->response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer->received);
    curl_easy_cleanup(easy);
    curl_slist_free_all(transfer->headers);
    // The cap is tested first because an aborted write also arrives as a curl error. A 404 counts
    // as CURLE_OK, so the status needs its own test; the body stays in the response even then.
    if (transfer->overCap) {
        response.error = "the response is larger than " + std::to_string(transfer->cap) + " bytes";
    } else if (code != CURLE_OK) {
        response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        response.error = curl_easy_strerror(code);
    } else if (response.status < 200 || response.status >= 300) {
        response.error = "the server answered " + std::to_string(response.status);
    }
    if (response.error.empty()) {
        transfer->operation->Complete();
    } else {
        transfer->operation->Fail(transfer->address + ": " + response.error);
    }
}

} // namespace

std::shared_ptr<HttpRequestOperation> HttpClient::Send(const HttpRequest& request) {
    auto operation = std::make_shared<HttpRequestOperation>();
    const bool webAddress = request.url.rfind("https://", 0) == 0 || request.url.rfind("http://", 0) == 0;
    CURL* easy = webAddress ? curl_easy_init() : nullptr;
    // Either failure returns an operation that has already failed, so callers handle it just like
    // a failed transfer.
    if (easy == nullptr) {
        operation->response.error =
            webAddress ? "no HTTP transfer could be made"
                       : "only http and https addresses are allowed: " + Describe(request.url);
        operation->Fail(operation->response.error);
        return operation;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->operation = operation;
    transfer->requestBody = request.body;
    transfer->cap = request.maxResponseBytes;
    transfer->address = Describe(request.url);
    for (const auto& [name, value] : request.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // A POST with an empty body still takes this branch, with size 0. The explicit size also lets
    // a body hold zero bytes, which would otherwise end it early.
    if (request.method == "POST" || !request.body.empty()) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->requestBody.size()));
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    // The raw pointer stays valid when the unique_ptr moves into the map, since only ownership
    // moves and not the Transfer itself.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_multi_add_handle(Multi(), easy);
    State().transfers.emplace(easy, std::move(transfer));
    return operation;
}

void HttpClient::Poll() {
    ClientState& state = State();
    if (state.multi == nullptr || state.transfers.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(state.multi, &running);
    int left = 0;
    // The result is passed by value because Finish removes the handle, after which libcurl's
    // message must not be read again.
    while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            Finish(message->easy_handle, message->data.result);
        }
    }
}

void HttpClient::CancelAll() {
    ClientState& state = State();
    // The map is moved out before the loop, so a Send or Finish that runs while an operation fails
    // cannot disturb the iteration.
    auto transfers = std::move(state.transfers);
    state.transfers.clear();
    for (auto& [easy, transfer] : transfers) {
        curl_multi_remove_handle(state.multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        transfer->operation->response.error = "canceled";
        transfer->operation->Fail("canceled");
    }
}

std::size_t HttpClient::OpenCount() {
    return State().transfers.size();
}

void HttpClient::Install() {
    if (State().installed) {
        return;
    }
    State().installed = true;
    Engine::AddHook(
        EnginePhase::FrameStart, [] { Poll(); }, 20, "http");
    Engine::AddHook(
        EnginePhase::Reset, [] { CancelAll(); }, 0, "http reset");
}

} // namespace engine
