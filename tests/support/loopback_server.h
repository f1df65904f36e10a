#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

/// A server on a free loopback port that answers each connection, on a thread of its own, and then closes it.
class LoopbackServer {
public:
    /// Sends `reply` without waiting to be asked.
    static LoopbackServer Tcp(std::string reply) {
        return LoopbackServer([reply](int client) { Send(client, reply); });
    }

    /// `respond` is given the request's path with its query, and returns the body.
    static LoopbackServer Http(std::function<std::string(const std::string&)> respond, int status = 200) {
        return LoopbackServer([respond, status](int client) {
            const std::string body = respond(ReadPath(client));
            Send(client, "HTTP/1.0 " + std::to_string(status) + " -\r\n\r\n" + body);
        });
    }

    /// Says nothing until the client gives up.
    static LoopbackServer Silent() {
        return LoopbackServer([](int client) {
            for (char byte = 0; recv(client, &byte, 1, 0) > 0;) continue;
        });
    }

    ~LoopbackServer() {
        closing = true;
        shutdown(listener, SHUT_RDWR);
        shutdown(client, SHUT_RDWR);  // It may never finish asking.
        thread.join();
        close(listener);
    }

    int Port() const { return port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    explicit LoopbackServer(std::function<void(int)> serve) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, anyAddress, size) || listen(listener, SOMAXCONN) ||
            getsockname(listener, anyAddress, &size)) {
            throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
        }
        port = ntohs(address.sin_port);
        thread = std::thread([this, serve] {
            for (; (client = accept(listener, nullptr, nullptr)) >= 0; close(client.exchange(-1))) {
                if (!closing) serve(client);
            }
        });
    }

    static void Send(int client, const std::string& text) { send(client, text.data(), text.size(), MSG_NOSIGNAL); }

    static std::string ReadPath(int client) {
        std::string request;
        for (char byte = 0; !request.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) > 0;) request += byte;
        const size_t start = request.find(' ') + 1;
        return request.substr(start, request.find(' ', start) - start);
    }

    int listener;
    int port = 0;
    std::atomic<int> client = -1;
    std::atomic<bool> closing = false;
    std::thread thread;
};
