// A web server on the loopback address, for as long as the object lives.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace test {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string address(const std::string& name) const;
    /// Answers the requests that have arrived, and waits a millisecond at most for more.
    void serve();

    /// By name; any other is answered with status 404.
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;

private:
    bool answer(int connection);

    int listener_;
    int port_;
    std::vector<int> connections_;
};

}  // namespace test
