// Developer tools that store a built-in test song in a ".dat" file, and read such a file again.
#pragma once

#include "song/dormant/number_list.h"

namespace song {

class SongDataTools {
public:
    /// Writes the first test song as 16-bit values, to a file chosen in the save dialog.
    void datCreator_midiNumbers();
    /// Writes it as 32-bit values, and ends the program.
    void analizerCreation_old4();

    /// Reads up to this many values of `global.fileName` over the start of `arr`. Tempos stay scaled.
    void convertDatFile_Midi_OLD(std::size_t arrayLength);
    /// The same, but in testing mode the second test song then takes the place of what was read.
    void convertDatFile_Midi(std::size_t arrayLength);

    NumberList arr;
    bool arrTestingMode = false;
};

/// Reports the range of velocities on the debug console.
void findMaxMinVolume(std::span<const int> values);

}  // namespace song
