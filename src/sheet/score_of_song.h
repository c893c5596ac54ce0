// Reads what the engraver needs from a song cut into sections.
#pragma once

#include <vector>

#include "sheet/score.h"
#include "song/opening.h"
#include "song/section.h"

namespace sheet {

struct SongSource {
    const song::Sections& sections;
    std::vector<int> channels;  ///< the MIDI channel of each staff
    double quarterTicks = 1024;
    double time_waste = 0;  ///< fileTicks of silence before the first section
    double barsFrom = 0;    ///< fileTicks from the song's start to its opening time signature
    std::vector<double>
        barsMayBeginAt;  ///< fileTicks of the copies of the opening signature before the first note
    double grid = 0;     ///< fileTicks of the grid onto which the song's times were rounded
    song::Opening opening;
    bool imported = false;
};

Score scoreOf(const SongSource& source);

}  // namespace sheet
