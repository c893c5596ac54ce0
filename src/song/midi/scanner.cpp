/*
 * Takes events off the front of `rest_`, each as a delta, a status and its data, in that order.
 * The last channel status is carried along for events that leave theirs out.
 */
#include "song/midi/scanner.h"

namespace song::midi {
namespace {

/// Messages meant for a cable stray into files; measuring them rightly keeps the events behind them.
std::size_t dataSizeOfUnknown(std::uint8_t status) {
    constexpr std::uint8_t timeCode = 0xF1, songPosition = 0xF2, songSelect = 0xF3;
    if (status == songPosition) return 2;
    return status == timeCode || status == songSelect ? 1 : 0;
}

}  // namespace

std::optional<Event> Scanner::next() {
    const auto event = scanEvent();
    // With nothing left, `takeNumber` fails at once, so every later call is empty too.
    if (!event || event->isMeta(Meta::endOfTrack)) rest_ = {};
    return event;
}

std::optional<Event> Scanner::scanEvent() {
    const auto delta = takeNumber();
    if (!delta || rest_.empty()) return std::nullopt;
    Event event{.delta = *delta, .status = takeStatus()};
    // Other events leave the running status in force for data bytes that follow them.
    if (event.isChannelMessage()) runningStatus_ = event.status;

    const std::string_view afterStatus = rest_;
    const auto data = takeData(event);
    if (!data) return std::nullopt;
    event.data = *data;
    // The body is whatever `takeData` consumed: for a tempo event 51 03 07 A1 20 it is all five
    // bytes, while the data is the last three.
    event.body = afterStatus.substr(0, afterStatus.size() - rest_.size());
    return event;
}

std::uint8_t Scanner::takeStatus() {
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    // The byte stays in `rest_`, since it is already the first data byte.
    if (byte < topBit && runningStatus_) return *runningStatus_;
    rest_.remove_prefix(1);
    return byte;
}

std::optional<std::string_view> Scanner::takeData(const Event& event) {
    switch (event.kind()) {
        case Kind::meta: return take(1) ? takeCounted() : std::nullopt;
        case Kind::systemExclusive:
        case Kind::escape: return takeCounted();
        case Kind::program:
        case Kind::pressure: return take(1);
        default: return take(event.isChannelMessage() ? 2 : dataSizeOfUnknown(event.status));
    }
}

std::optional<std::string_view> Scanner::takeCounted() {
    const auto length = takeNumber();
    return length ? take(*length) : std::nullopt;
}

std::optional<std::uint32_t> Scanner::takeNumber() {
    constexpr int mostBytes = 4;
    std::uint32_t value = 0;
    for (int count = 0; count < mostBytes && !rest_.empty(); ++count) {
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        // Seven bits from each byte, highest first: 0x81 0x48 gives 1 * 128 + 72 = 200. A fourth
        // byte that still has its top bit set makes the number invalid.
        value = value << 7 | (byte & ~topBit);
        if (byte < topBit) return value;
    }
    return std::nullopt;
}

std::optional<std::string_view> Scanner::take(std::size_t count) {
    // Refuses a short rest whole, so an event is never handed out with part of its data.
    if (count > rest_.size()) return std::nullopt;
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

}  // namespace song::midi
