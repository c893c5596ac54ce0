/*
 * Prints records, whole sections or raw bytes to the log, one line for each item with its position
 * in front.
 */
#include "song/dumps.h"

#include <fmt/format.h>

#include "runtime/log.h"

namespace song {

int printRecords(const Records& records, int position) {
    for (const SongEvent& record : records) {
        runtime::logLine(fmt::format("i={}--->{}, {}, {}, {}, {}", position, record.eventDelta,
                                     static_cast<int>(record.eventType), record.eventChannel,
                                     record.eventData1, record.eventData2));
        position += 5;
    }
    return position;
}

void printArrayValues_clean_fives(const Records& records) {
    runtime::logLine("/nprintArrayValues: global.arrClean[...]");
    printRecords(records, 0);
}

void printArrayValues(const Sections& sections) {
    int position = 0;
    for (const Section& section : sections) {
        // The position runs on across sections: two records from 0 put the section's end at 10 and
        // the next section at 12.
        position = printRecords(section.records, position);
        runtime::logLine(fmt::format("i={}--->{}, {}", position, section.sectionTrail, sectionEnd));
        position += 2;
    }
}

void printBytes(std::string_view bytes) {
    int position = 0;
    // Unsigned bytes print as numbers from 0 to 255. The count goes up before printing, so the
    // first byte is 1, not 0.
    for (const unsigned char byte : bytes) runtime::logLine(fmt::format("i={}, value={}", ++position, byte));
}

}  // namespace song
