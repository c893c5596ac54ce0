// Lets a failed comparison show song records as their values.
#pragma once

#include <ostream>

#include "song/song_event.h"

namespace song {

inline void PrintTo(const SongEvent& record, std::ostream* out) {
    *out << '[' << record.eventDelta << ", " << static_cast<int>(record.eventType) << ", "
         << record.eventChannel << ", " << record.eventData1 << ", " << record.eventData2 << ']';
}

}  // namespace song
