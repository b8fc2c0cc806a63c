/*
 * Runs a one-shot HTTP server on a background thread, so a client can be tested over a real
 * socket. The constructor opens the port and starts the thread, Url gives the address to call, and
 * Request blocks until the thread has read what the client sent. The received flag hands the
 * request text from the thread to the test, and the stop flag goes the other way to end a silent
 * connection. The destructor joins the thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace enginetest {

// Answers one connection: reads the request (headers and a body of Content-Length bytes), keeps
// it, then sends the canned answer, or nothing at all when silent.
class LoopbackServer {
public:
    LoopbackServer(std::string answer, bool silent) : reply(std::move(answer)), quiet(silent) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0 here, so the system picks a free one, and getsockname below reads
        // back which. Tests can therefore run side by side without a clash.
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 1);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // The thread starts last, when the socket is listening and the member initialisers have
        // run, so Serve finds everything it uses ready.
        worker = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop = true;
        // On Linux this wakes a thread blocked in accept, which lets the join below finish even if
        // no client ever connected.
        shutdown(listener, SHUT_RDWR);
        close(listener);
        worker.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    std::string Request() const {
        // The worker stops changing the text before it sets the atomic flag, so reading it after
        // the loop is free of a data race. The wait has no time limit.
        while (!received) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request;
    }

private:
    void Serve() {
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) {
            // Set here too, so that Request returns an empty text and does not wait for ever.
            received = true;
            return;
        }
        char buffer[4096];
        while (true) {
            // TCP may deliver the request in pieces, so the text is gathered and examined again
            // after each read.
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(got));
            const std::size_t end = request.find("\r\n\r\n");
            if (end == std::string::npos) {
                continue;
            }
            const std::size_t at = request.find("Content-Length: ");
            // The header name with its colon and space is 16 characters long, and stoul stops at
            // the line end. Without the header the body counts as empty.
            const std::size_t length = at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
            if (request.size() >= end + 4 + length) {
                break;
            }
        }
        received = true;
        if (!quiet) {
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        } else {
            // Closing right away would look like a dropped connection to the client, so the socket
            // stays open until the destructor sets stop.
            while (!stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        close(client);
    }

    std::string reply;
    bool quiet = false;
    int listener = -1;
    int port = 0;
    std::thread worker;
    std::string request;
    std::atomic<bool> received{false};
    std::atomic<bool> stop{false};
};

// A whole HTTP answer with that status and body.
inline std::string Answer(int status, const std::string& body) {
    // The length is counted from the body, so the client knows where the answer ends: "thanks"
    // gives 6.
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace enginetest
