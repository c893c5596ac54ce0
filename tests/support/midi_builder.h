// Builds MIDI files for tests. Times are absolute ticks, and events may be added in any order:
//
//     test::midiFile({test::Track().tempo(0, 90).melody({60, 62, 64}, 480).note(0, 48, 1440, 2)})
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "song/midi/event.h"

namespace test {

/// The bytes that pairs of hexadecimal digits spell; blanks are passed over.
inline std::string hex(std::string_view digits) {
    std::string packed(digits);
    std::erase(packed, ' ');
    std::string bytes;
    for (std::size_t i = 0; i < packed.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(packed.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

/// Events of the same tick keep the order in which they were added.
class Track {
public:
    Track& event(int tick, std::initializer_list<int> bytes) {
        events_.emplace(tick, std::string(bytes.begin(), bytes.end()));
        return *this;
    }

    Track& on(int tick, int note, int channel = 1, int velocity = 80) {
        return event(tick, {0x8F + channel, note, velocity});
    }
    Track& off(int tick, int note, int channel = 1) { return event(tick, {0x7F + channel, note, 0}); }
    Track& note(int tick, int note, int length, int channel = 1, int velocity = 80) {
        return on(tick, note, channel, velocity).off(tick + length, note, channel);
    }
    /// Legato notes of one length.
    Track& melody(const std::vector<int>& notes, int length, int channel = 1, int tick = 0) {
        for (const int pitch : notes) {
            note(tick, pitch, length, channel);
            tick += length;
        }
        return *this;
    }

    Track& pedal(int tick, int value, int channel = 1) { return event(tick, {0xAF + channel, 64, value}); }
    /// General MIDI, from 1.
    Track& program(int tick, int program, int channel = 1) {
        return event(tick, {0xBF + channel, program - 1});
    }
    Track& tempo(int tick, double beatsPerMinute) {
        const int time = static_cast<int>(std::lround(60'000'000 / beatsPerMinute));
        return event(tick, {0xFF, 0x51, 3, time >> 16, time >> 8, time});
    }
    Track& timeSignature(int tick, int numerator, int denominator) {
        return event(tick, {0xFF, 0x58, 4, numerator, std::ilogb(denominator), 24, 8});
    }
    /// Flats are a negative count.
    Track& key(int tick, int sharps, bool minor = false) {
        return event(tick, {0xFF, 0x59, 2, sharps, minor});
    }

    /// The events, and the end of the track right after the last.
    std::string bytes() const {
        std::string bytes;
        int previous = 0;
        for (const auto& [tick, event] : events_) {
            song::midi::appendNumber(bytes, tick - previous);
            bytes += event;
            previous = tick;
        }
        return bytes + hex("00 FF2F00");
    }

private:
    std::multimap<int, std::string> events_;
};

/// A file around tracks that are given byte for byte: of format 0 for one track, else of format 1.
inline std::string rawMidiFile(const std::vector<std::string>& tracks, int division = 480) {
    const auto twoBytes = [](std::size_t n) {
        return std::string{static_cast<char>(n >> 8), static_cast<char>(n)};
    };
    std::string file = "MThd" + hex("00000006") + twoBytes(tracks.size() != 1) + twoBytes(tracks.size()) +
                       twoBytes(division);
    for (const std::string& track : tracks)
        file += "MTrk" + twoBytes(track.size() >> 16) + twoBytes(track.size()) + track;
    return file;
}

inline std::string midiFile(const std::vector<Track>& tracks, int division = 480) {
    std::vector<std::string> raw(tracks.size());
    std::ranges::transform(tracks, raw.begin(), &Track::bytes);
    return rawMidiFile(raw, division);
}

}  // namespace test
