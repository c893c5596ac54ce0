// Earlier ways of the engraver: a clef choice for the first measure, a search for a staff's next onset
// that waits for the first note's release, and the length of a staff's last bunch. The engraver uses none
// of them at present.
#pragma once

#include <optional>
#include <vector>

#include "sheet/engraver.h"

namespace sheet {

struct InitialClefs {
    std::vector<Clef> staves_clef;     ///< the clefs in force afterwards
    std::optional<music_clef> change;  ///< the clef change to write, outside the first bar
};

/// Chooses each staff's clef from every note that it begins in the measure from the song's first onset.
/// A staff without notes keeps its clef; an average of 66 or more is treble, 54 or less bass, and between
/// them the clef is treble when the highest note lies further above middle C than the lowest below it.
/// In the first bar the choices become the staves' clefs; later a change is written when one differs.
InitialClefs determine_initial_clefs(const Score& score, const std::vector<Clef>& current,
                                     double measure_full, bool firstBar);

/// The time from the staff's onset in `section` to its next onset, taking only an onset that comes once
/// the section's first note of the staff has been released. With none, the staff is marked as having no
/// next onset. None either when the staff begins nothing there.
std::optional<double> temp_try_improve_search(const Score& score, int staff, int section, Stave& stave);

/// The longest of `notes` and of the staff's tied notes, run on from the staff's place in the measure to
/// the next bar line, a whole measure further when it ends on one: the length of that last bunch.
double get_last_bunch_total_length(const std::vector<Pair>& notes, const Stave& stave, double measure_full);

}  // namespace sheet
