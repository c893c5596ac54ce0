// A fixed-size queue between one writing and one reading thread; neither ever waits.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

namespace runtime {

template <typename Message>
class MessageRing {
public:
    explicit MessageRing(std::size_t capacity) : messages_(capacity) {}

    /// Writing thread. False when the ring is full.
    bool push(const Message& message) {
        const std::size_t written = written_.load(std::memory_order_relaxed);
        if (written - read_.load(std::memory_order_acquire) == messages_.size()) return false;
        messages_[written % messages_.size()] = message;
        written_.store(written + 1, std::memory_order_release);
        return true;
    }

    /// Reading thread.
    std::optional<Message> pop() {
        const std::size_t read = read_.load(std::memory_order_relaxed);
        if (read == written_.load(std::memory_order_acquire)) return std::nullopt;
        const Message message = messages_[read % messages_.size()];
        read_.store(read + 1, std::memory_order_release);
        return message;
    }

private:
    std::vector<Message> messages_;
    std::atomic<std::size_t> written_ = 0;
    std::atomic<std::size_t> read_ = 0;
};

}  // namespace runtime
