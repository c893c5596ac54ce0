// One event of a MIDI track, as the file holds it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace song::midi {

/// A status byte without its channel.
enum class Kind : std::uint8_t {
    noteOff = 0x80,
    noteOn = 0x90,
    aftertouch = 0xA0,
    control = 0xB0,
    program = 0xC0,
    pressure = 0xD0,
    pitchBend = 0xE0,
    systemExclusive = 0xF0,
    escape = 0xF7,
    meta = 0xFF,
};

enum class Meta : std::uint8_t { endOfTrack = 0x2F, tempo = 0x51, timeSignature = 0x58, keySignature = 0x59 };

constexpr std::uint8_t topBit = 0x80;
/// A variable-length number has at most four bytes of seven bits.
constexpr std::uint32_t longestDelta = 0x0FFF'FFFF;

struct Event {
    std::uint32_t delta = 0;
    /// Filled in under running status. A data byte when there was no status to run on.
    std::uint8_t status = 0;
    /// All that follows the status byte...
    std::string_view body;
    /// ...and the same without a meta event's type, and without a length field.
    std::string_view data;

    bool isChannelMessage() const { return status >= topBit && status < 0xF0; }
    Kind kind() const { return static_cast<Kind>(isChannelMessage() ? status & 0xF0 : status); }
    /// False for what a file may not hold: a stray data byte, or a message that only a cable carries.
    bool isKnown() const {
        return isChannelMessage() || kind() == Kind::systemExclusive || kind() == Kind::escape ||
               kind() == Kind::meta;
    }
    bool isMeta(Meta type) const { return kind() == Kind::meta && static_cast<Meta>(body.front()) == type; }

    /// 1 to 16
    int channel() const { return (status & 0x0F) + 1; }
    int byte(std::size_t index) const { return static_cast<unsigned char>(data[index]); }
    /// A channel message with a data byte above 127.
    bool isDamaged() const { return isChannelMessage() && ((data.front() | data.back()) & topBit) != 0; }

    // A note-on of velocity 0 is the common way to end a note.
    bool startsNote() const { return kind() == Kind::noteOn && byte(1) > 0; }
    bool endsNote() const { return kind() == Kind::noteOff || (kind() == Kind::noteOn && byte(1) == 0); }
};

constexpr std::uint8_t statusOf(Kind kind, int channel) {
    return static_cast<std::uint8_t>(static_cast<int>(kind) + channel - 1);
}

/// Appends a variable-length number.
inline void appendNumber(std::string& bytes, std::uint32_t value) {
    for (int shift = 21; shift > 0; shift -= 7) {
        if (value >> shift != 0) bytes += static_cast<char>(value >> shift | topBit);
    }
    bytes += static_cast<char>(value & 0x7F);
}

}  // namespace song::midi
