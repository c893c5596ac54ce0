// Walks the events of one track, and never reads past its bytes.
#pragma once

#include <optional>
#include <string_view>

#include "song/midi/event.h"

namespace song::midi {

class Scanner {
public:
    explicit Scanner(std::string_view track) : rest_(track) {}

    /// Empty after the end-of-track event, and from where the bytes hold no whole event.
    std::optional<Event> next();

private:
    std::optional<Event> scanEvent();
    std::uint8_t takeStatus();
    std::optional<std::string_view> takeData(const Event& event);
    std::optional<std::string_view> takeCounted();
    std::optional<std::uint32_t> takeNumber();
    std::optional<std::string_view> take(std::size_t count);

    std::string_view rest_;
    std::optional<std::uint8_t> runningStatus_;
};

}  // namespace song::midi
