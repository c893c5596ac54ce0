// A web server on the loopback address, for as long as the object lives. It answers from the frame loop's
// own thread, a little at a time, so that a long answer never waits for a client that it holds up.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace test {

class LoopbackServer {
public:
    /// A file padded with blanks to a great length, which JSON and MIDI readers alike would pass over.
    struct Flood {
        std::size_t bytes;
        bool saysLength;  ///< the header gives the length, else the end of the connection marks it
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string address(const std::string& name) const;
    /// Takes the requests that have arrived, waiting a millisecond at most for more, and sends what the
    /// clients will take of each answer.
    void serve();
    /// Every answer has been sent whole, or given up when its client went away.
    bool idle() const { return connections_.empty(); }

    /// By name; any other is answered with status 404.
    std::map<std::string, std::string> files;
    /// Files of these names are flooded.
    std::map<std::string, Flood> floods;
    /// When not 0, no answer moves faster than this much a call of `serve`.
    std::size_t bytesPerServe = 0;
    std::vector<std::string> asked;
    /// The most connections that were open at once.
    std::size_t mostAtOnce = 0;

private:
    struct Connection {
        int socket;
        bool asked = false;
        std::string head;  ///< what is still to be sent before the blanks
        std::size_t blanks = 0;
    };

    void readRequest(Connection& connection);
    /// Whether the connection is done with.
    bool send(Connection& connection);

    int listener_;
    int port_;
    std::vector<Connection> connections_;
};

}  // namespace test
