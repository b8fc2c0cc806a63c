/*
 * Serves HTTP requests from a single background thread and lets a handler function decide each
 * answer. Serve accepts a connection, Read gathers and splits the request, the request is
 * recorded, and then the handler's text is sent and the connection closed. The handler runs on
 * that thread, so any state it shares with the test needs its own lock. The list of recorded
 * requests is guarded by the mutex, and the destructor stops and joins the thread.
 */
#pragma once

#include "engine/net/LoopbackHttpServer.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace enginetest {

// One request as the server read it.
struct LoopbackRequest {
    std::string method;
    std::string target; // path and query
    // Includes the request line but not the blank line that ends the block, so the last header has
    // no line end after it.
    std::string headers;
    std::string body;
};

// Serves any number of connections, one at a time, on the loopback address: each request goes to
// the handler, whose text is sent back as the whole answer (an empty text sends nothing and keeps
// the connection open until the server stops, like a server that hangs). Every request is kept.
class LoopbackRoutingServer {
public:
    using Handler = std::function<std::string(const LoopbackRequest&)>;

    explicit LoopbackRoutingServer(Handler handler) : handler(std::move(handler)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Clients that connect while another is being served wait in this queue of 8.
        listen(listener, 8);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, because Serve uses the listening socket and the handler at once.
        worker = std::thread([this] { Serve(); });
    }
    ~LoopbackRoutingServer() {
        // Set before the socket is shut down, so that both loops in Serve see it: the one that
        // accepts and the one that holds a silent connection open.
        stop = true;
        shutdown(listener, SHUT_RDWR);
        close(listener);
        worker.join();
    }

    int Port() const { return port; }
    // Returns a copy made under the lock, so the caller can go through it while the server keeps
    // adding requests.
    std::vector<LoopbackRequest> Requests() const {
        const std::lock_guard lock(mutex);
        return requests;
    }

private:
    void Serve() {
        while (!stop) {
            const int client = accept(listener, nullptr, nullptr);
            // The destructor's shutdown makes accept fail, which is the normal way out of a
            // waiting server.
            if (client < 0) {
                return;
            }
            LoopbackRequest request;
            if (Read(client, request)) {
                {
                    // The lock covers just the insertion, so a slow handler does not hold up
                    // Requests, and a handler may call it itself. Recording comes before
                    // answering, so a client that has its answer will find its request in the
                    // list.
                    const std::lock_guard lock(mutex);
                    requests.push_back(request);
                }
                const std::string answer = handler(request);
                if (answer.empty()) {
                    while (!stop) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    }
                } else {
                    std::size_t sent = 0;
                    // One send may take just part of a long answer, so the loop continues from
                    // where it stopped. MSG_NOSIGNAL turns a vanished client into an error result,
                    // where a signal would end the process.
                    while (sent < answer.size()) {
                        const ssize_t n =
                            send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                        if (n <= 0) {
                            break;
                        }
                        sent += static_cast<std::size_t>(n);
                    }
                }
            }
            close(client);
        }
    }

    // Returns false if the client closes or fails before the request is complete; Serve then drops
    // the connection without recording it or calling the handler.
    static bool Read(int client, LoopbackRequest& request) {
        std::string raw;
        char buffer[4096];
        std::size_t end = std::string::npos;
        std::size_t length = 0;
        while (true) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return false;
            }
            raw.append(buffer, static_cast<std::size_t>(got));
            // The test on end makes this run once, when the blank line first appears. Later reads
            // just add body bytes until the total is reached.
            if (end == std::string::npos && (end = raw.find("\r\n\r\n")) != std::string::npos) {
                const std::size_t at = raw.find("Content-Length: ");
                // A match beyond the end of the headers belongs to the body and is ignored.
                length = at == std::string::npos || at > end ? 0 : std::stoul(raw.substr(at + 16));
            }
            if (end != std::string::npos && raw.size() >= end + 4 + length) {
                break;
            }
        }
        // From "PUT /v2/account HTTP/1.1" the two spaces cut out "PUT" and "/v2/account".
        const std::size_t firstSpace = raw.find(' ');
        const std::size_t secondSpace = raw.find(' ', firstSpace + 1);
        request.method = raw.substr(0, firstSpace);
        request.target = raw.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        request.headers = raw.substr(0, end);
        // Skips the 4 characters of the blank line and takes exactly the announced length, so
        // surplus bytes are dropped.
        request.body = raw.substr(end + 4, length);
        return true;
    }

    Handler handler;
    int listener = -1;
    int port = 0;
    std::thread worker;
    // Mutable so that the const method Requests can lock it.
    mutable std::mutex mutex;
    std::vector<LoopbackRequest> requests;
    std::atomic<bool> stop{false};
};

} // namespace enginetest
