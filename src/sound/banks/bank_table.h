// The description of every bank: its name, its rules, its sample files and the notes that each serves.
// The game loads the banks by it, and the asset tool records them by it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sound/bank.h"

namespace sound {

inline constexpr std::string_view silencePath = "Sounds/p1_piano/silence.WAV";

/// Comes with the recordings: a line for each, with its path and its measured frequency in millihertz.
inline constexpr std::string_view tuningPath = "sample_tuning.txt";

/// A file of a melodic bank. It serves the notes above those of the file before it, up to `lastNote`.
struct SampleRange {
    int fileNote = 0;
    int lastNote = 0;
    int baseNote = fileNote;  ///< The note at which the file sounds.
};

struct BankRow {
    BankId id = 0;
    std::string_view nameKey;
    std::string_view folder;
    std::string_view stem;
    std::vector<int> programs;  ///< The General MIDI programs that it plays.
    general_programInfo rules;
    std::vector<SampleRange> samples;  ///< None in the drum kit and the silence bank.

    std::string pathOf(const SampleRange& sample) const;
};

/// The melodic banks in ascending order, then the drum kit and the silence bank.
const std::vector<BankRow>& bankTable();

}  // namespace sound
