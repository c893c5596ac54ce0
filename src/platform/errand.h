// Work that waits, for a player or for a server, on a thread of its own.
#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <thread>

namespace platform {

/// The thread is let go, so that the game can quit meanwhile. The work must therefore own all that it uses.
template <typename Result>
class Errand {
public:
    template <typename Work>
    explicit Errand(Work work) {
        std::packaged_task<Result()> task(std::move(work));
        result_ = task.get_future();
        std::thread(std::move(task)).detach();
    }

    /// The result, if it comes within this time. It can be collected once.
    std::optional<Result> collect(std::chrono::milliseconds patience = {}) {
        if (result_.wait_for(patience) != std::future_status::ready) return std::nullopt;
        return result_.get();
    }

private:
    std::future<Result> result_;
};

}  // namespace platform
