// A stretch of the song that the games turn into one tile, one bunch of tiles or one column of notation.
#pragma once

#include <vector>

#include "song/song_event.h"

namespace song {

struct Section {
    /// The first has delta 0. A song that opens with a chord begins with a section without records.
    Records records;
    /// fileTicks from the last record to the first one of the next section.
    double sectionTrail = 0;

    /// In fileTicks, up to the start of the next section.
    double duration() const {
        double ticks = sectionTrail;
        for (const SongEvent& record : records) ticks += record.eventDelta;
        return ticks;
    }

    bool operator==(const Section&) const = default;
};

using Sections = std::vector<Section>;

}  // namespace song
