/*
 * Answers HTTP requests on the loopback address from repeated calls to serve. A call accepts one
 * waiting connection at most, then visits the open ones: readRequest turns a request into a head
 * and a count of blanks, and send passes on what the socket takes at once. Each Connection keeps
 * its progress between calls, so an answer moves only while serve goes on being called.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

namespace test {
namespace {

// Reads errno, so it must come right after the socket call whose result it is given.
bool wouldWait(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    // The port in place is 0, which lets the system pick a free one; getsockname then writes the
    // chosen port back into place.
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) ||
        getsockname(listener_, generic, &size))
        throw std::runtime_error("cannot listen on the loopback address");
    port_ = ntohs(place.sin_port);
}

LoopbackServer::~LoopbackServer() {
    for (const Connection& connection : connections_) close(connection.socket);
    close(listener_);
}

std::string LoopbackServer::address(const std::string& name) const {
    return fmt::format("http://127.0.0.1:{}/{}", port_, name);
}

void LoopbackServer::serve() {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, 1) > 0) connections_.push_back({accept(listener_, nullptr, nullptr)});
    // Counted before finished connections are erased, so one that is answered within this very
    // call counts too.
    mostAtOnce = std::max(mostAtOnce, connections_.size());
    std::erase_if(connections_, [this](Connection& connection) {
        if (!connection.asked) readRequest(connection);
        // readRequest sets the socket to -1 when the client has left; the next line then does not
        // close it twice.
        const bool done = connection.socket < 0 || (connection.asked && send(connection));
        if (done && connection.socket >= 0) close(connection.socket);
        return done;
    });
}

void LoopbackServer::readRequest(Connection& connection) {
    std::string request(4096, '\0');
    const ssize_t size = recv(connection.socket, request.data(), request.size(), MSG_DONTWAIT);
    if (wouldWait(size)) return;
    if (size <= 0) {
        close(connection.socket);
        connection.socket = -1;
        return;
    }
    // For "GET /song HTTP/1.0" the slash is at 4, start is 5 and the next blank is at 9, which
    // gives "song".
    const size_t start = request.find('/') + 1;
    const std::string& name = asked.emplace_back(request.substr(start, request.find(' ', start) - start));

    const bool found = files.contains(name);
    const std::string body = found ? files[name] : "No such file";
    const auto flood = floods.find(name);
    connection.asked = true;
    if (found && flood != floods.end()) {
        // A flood of 1000 bytes over a body of 300 leaves 700 blanks; min stops the unsigned
        // difference from wrapping when the body is the longer.
        connection.blanks = flood->second.bytes - std::min(flood->second.bytes, body.size());
        const std::string length =
            flood->second.saysLength ? fmt::format("Content-Length: {}\r\n", flood->second.bytes) : "";
        connection.head = fmt::format("HTTP/1.0 200 -\r\n{}\r\n{}", length, body);
    } else {
        connection.head = fmt::format("HTTP/1.0 {} -\r\nContent-Length: {}\r\n\r\n{}", found ? 200 : 404,
                                      body.size(), body);
    }
}

bool LoopbackServer::send(Connection& connection) {
    static const std::string blanks(std::size_t{1} << 16, ' ');
    // With 1000 allowed and a head of 300, a call sends at most the head and 700 blanks.
    std::size_t allowance = bytesPerServe > 0 ? bytesPerServe : std::string::npos;
    while (!connection.head.empty() || connection.blanks > 0) {
        if (allowance == 0) return false;
        const bool inHead = !connection.head.empty();
        const std::string_view next = (inHead ? std::string_view(connection.head)
                                              : std::string_view(blanks).substr(0, connection.blanks))
                                          .substr(0, allowance);
        // MSG_NOSIGNAL turns a write to a closed connection into an error result instead of a
        // SIGPIPE that would end the test program.
        const ssize_t sent = ::send(connection.socket, next.data(), next.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (wouldWait(sent)) return false;
        if (sent <= 0) return true;  // the client has gone
        allowance -= static_cast<size_t>(sent);
        if (inHead)
            connection.head.erase(0, static_cast<size_t>(sent));
        else
            connection.blanks -= static_cast<size_t>(sent);
    }
    return true;
}

}  // namespace test
