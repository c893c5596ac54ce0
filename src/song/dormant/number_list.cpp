/*
 * Flattens cut sections into plain integers, and turns such integers into little-endian bytes and
 * 16-bit bytes back into integers. For a 16-bit file the order is storedValues, scaleForShorts,
 * packValues, since scaling after packing would come too late to save large values from being
 * clamped. velocityRange walks the same flat layout, so a change to the record or section size in
 * toNumberList must be made there too.
 */
#include "song/dormant/number_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "song/dumps.h"

namespace song {

NumberList toNumberList(const Sections& sections) {
    const auto whole = [](double ticks) { return static_cast<int>(std::lround(ticks)); };
    NumberList list;
    for (const Section& section : sections) {
        for (const SongEvent& record : section.records) {
            list.insert(list.end(), {whole(record.eventDelta), static_cast<int>(record.eventType),
                                     record.eventChannel, record.eventData1, record.eventData2});
        }
        // The address comparison finds the last section, whose trail is left out; its -9 comes
        // from the line after the loop. No sections at all give just -9 and -1000.
        if (&section != &sections.back()) list.insert(list.end(), {whole(section.sectionTrail), sectionEnd});
    }
    list.insert(list.end(), {sectionEnd, devArrayEnd});
    return list;
}

std::span<int> storedValues(NumberList& list) {
    // The span points into the caller's list: writes go through to it, and it must not be used
    // after the list reallocates.
    return {list.begin(), std::ranges::find(list, devArrayEnd)};
}

void scaleForShorts(std::span<int> values) {
    constexpr int largestUnscaled = 10'000;
    for (int& value : values) {
        // A tempo of 500000 becomes 5000, while 10000 itself stays as it is.
        if (value > largestUnscaled) value = static_cast<int>(std::lround(value / 100.0));
    }
}

std::string packValues(std::span<const int> values, ValueWidth width) {
    std::string bytes;
    for (int value : values) {
        if (width == ValueWidth::shortValues) value = std::clamp<int>(value, INT16_MIN, INT16_MAX);
        // The lowest byte goes first: as a short, -9 becomes F7 FF.
        for (int i = 0; i < static_cast<int>(width); ++i) bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

NumberList unpackShorts(std::string_view bytes, std::size_t count) {
    // An odd byte at the end is dropped.
    NumberList values(std::min(count, bytes.size() / 2));
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Only the high byte carries the sign: F7 FF gives 247 + 256 * -1 = -9.
        values[i] =
            static_cast<unsigned char>(bytes[2 * i]) + 256 * static_cast<signed char>(bytes[2 * i + 1]);
    }
    return values;
}

Range velocityRange(std::span<const int> values) {
    constexpr std::size_t recordSize = 5;
    // Without any note-on the range stays reversed, 127 to 0.
    Range range{.lowest = 127, .highest = 0};
    while (values.size() >= recordSize) {
        const int type = values[1], channel = values[2], velocity = values[4];
        if (type == static_cast<int>(EventType::eventNoteOn)) {
            range.highest = std::max(range.highest, velocity);
            if (channel == 1 && velocity > 0) range.lowest = std::min(range.lowest, velocity);
        }
        // A section's end is two values, the trail and -9, so -9 turns up where a record has its
        // type. The lone -9 at the very end is too short to enter the loop.
        values = values.subspan(type == sectionEnd ? 2 : recordSize);
    }
    return range;
}

}  // namespace song
