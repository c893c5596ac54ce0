/*
 * Helpers for trying out song data: one writes a tiny fixed song, two dump bytes or records to the
 * log, and the others work on single notes. The dumps leave their formatting to the functions in
 * song/dumps.h.
 */
#include "song/dormant/midi_aids.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/engine.h"
#include "runtime/log.h"
#include "song/dumps.h"
#include "song/global.h"
#include "song/midi/file.h"

namespace song {

bool manual_midiFile_create() {
    using namespace std::string_view_literals;
    constexpr int division = 1024;
    // The sv suffix keeps the length of the literal; without it the text would end at its first
    // byte, which is zero. Longer delta times take two bytes of seven bits each: 82 64 is 2 * 128
    // + 100 = 356 ticks.
    constexpr std::string_view events =
        "\x00\xFF\x58\x04\x04\x02\x18\x08"  // 4/4
        "\x00\xFF\x59\x02\x00\x01"          // A minor
        "\x00\xFF\x51\x03\x0C\x35\x00"      // 75 beats per minute
        "\x00\xC0\x00"                      // the piano
        "\x00\xB0\x07\x70"                  // the channel's volume
        "\x00\x90\x30\x50"                  // a low C, which is held
        "\x82\x64\x90\x48\x50"              // a high C...
        "\x82\x64\x80\x48\x00"              // ...and its end
        "\x8C\x00\xFF\x2F\x00"sv;
    return runtime::files().write("newFile.MID", midi::singleTrackFile(division, events));
}

void printAllMidiBytes() {
    // A file that can't be read counts as empty, so nothing is printed.
    printBytes(runtime::files().read(global.fileName).value_or(""));
}

void printSection(int tileNumber, const Section& section) {
    runtime::logLine(fmt::format("tile {}", tileNumber));
    printRecords(section.records, 0);
}

void transposeSongBy(Records& records, int shift) {
    for (SongEvent& record : records) {
        if (!record.isNote() || record.eventChannel == drumChannel) continue;
        // Notes pushed past either end collect on the limit, so a shift back by the same amount
        // doesn't restore them.
        record.eventData1 = std::clamp(record.note() + shift, 0, highestNote);
    }
}

void messageIsEffect(int note) {
    if (note == 60 || note == 62) runtime::logLine(fmt::format("effect on note {}", note));
}

}  // namespace song
