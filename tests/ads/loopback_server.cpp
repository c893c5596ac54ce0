/*
 * Answers HTTP requests from a map of contents, on a port that the system picks and on the
 * caller's own thread. Each serve() takes in one new connection at most, then answers and closes
 * those that have sent a request. Between calls nothing is answered, so the owner must keep
 * calling while a client waits.
 */
#include "ads/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test {

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    // Port 0 lets the system choose a free one, and getsockname writes the choice back into place.
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) ||
        getsockname(listener_, generic, &size))
        throw std::runtime_error("cannot listen on the loopback address");
    port_ = ntohs(place.sin_port);
}

LoopbackServer::~LoopbackServer() {
    for (const int connection : connections_) close(connection);
    close(listener_);
}

std::string LoopbackServer::address(const std::string& name) const {
    return fmt::format("http://127.0.0.1:{}/{}", port_, name);
}

void LoopbackServer::serve() {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, 1) > 0) connections_.push_back(accept(listener_, nullptr, nullptr));
    std::erase_if(connections_, [this](int connection) { return answer(connection); });
}

bool LoopbackServer::answer(int connection) {
    std::string request(4096, '\0');
    if (recv(connection, request.data(), request.size(), MSG_DONTWAIT) <= 0) return false;
    // "GET /a.mid HTTP/1.0" gives start 5 and the name "a.mid".
    const size_t start = request.find('/') + 1;
    const std::string& name = asked.emplace_back(request.substr(start, request.find(' ', start) - start));

    const bool found = files.contains(name);
    const std::string body = found ? files[name] : "No such file";
    const std::string reply =
        fmt::format("HTTP/1.0 {} -\r\nContent-Length: {}\r\n\r\n{}", found ? 200 : 404, body.size(), body);
    // Without MSG_NOSIGNAL a client that has already gone could end the whole process by SIGPIPE.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(connection);
    return true;
}

}  // namespace test
