// HTTP without blocking the frame loop. Nothing is set up, and nothing sent, before the first request.
#pragma once

#include <memory>
#include <vector>

#include "runtime/device/device.h"

namespace platform {

class WebClient : public runtime::Http {
public:
    /// However steadily it moves, no transfer lasts longer, so that a trickle cannot hold one forever.
    static constexpr int mostSeconds = 120;

    WebClient();
    ~WebClient() override;

    int get(std::string_view address, std::size_t mostBytes) override;
    /// Moves the transfers on, and returns what there is to report. Called once a frame.
    std::vector<runtime::HttpReply> poll();

private:
    struct Transfers;

    std::unique_ptr<Transfers> transfers_;
    int lastId_ = 0;
};

}  // namespace platform
