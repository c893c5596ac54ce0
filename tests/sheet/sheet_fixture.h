// Small songs for the engraver, written as notes in appTicks, and what the tests read back of it.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "sheet/engraver.h"

namespace test {

struct SheetNote {
    double time;
    int midi;
    double length;
    int staff = 0;
};

/// One onset for each time at which some staff begins a note.
inline sheet::Score scoreOf(const std::vector<SheetNote>& notes, int staves = 1, double end = -1) {
    sheet::Score score;
    for (int staff = 0; staff < staves; ++staff) score.channels.push_back(staff + 1);
    std::map<double, sheet::Onset> onsets;
    for (const SheetNote& note : notes) {
        sheet::Onset& onset = onsets[note.time];
        onset.time = note.time;
        onset.notes.resize(staves);
        onset.notes[note.staff].push_back({note.midi, note.length});
        score.clefNotes.push_back({note.time, note.staff, note.midi});
        score.totalTime = std::max(score.totalTime, note.time + note.length);
    }
    if (end >= 0) score.totalTime = end;
    for (auto& [time, onset] : onsets) score.onsets.push_back(onset);
    return score;
}

/// Every bunch of the staff, in column order.
inline std::vector<const sheet::Bunch*> bunchesOf(const sheet::Engraving& engraving, int staff = 0) {
    std::vector<const sheet::Bunch*> bunches;
    for (const sheet::MusicObject& object : engraving.music_object) {
        if (const auto* column = std::get_if<sheet::BunchColumn>(&object)) {
            if (const sheet::Bunch* bunch = column->at(staff)) bunches.push_back(bunch);
        }
    }
    return bunches;
}
/// The bunches point into the engraving, which must outlive them.
std::vector<const sheet::Bunch*> bunchesOf(const sheet::Engraving&& engraving, int staff = 0) = delete;

/// Every written note of the staff, in order.
inline std::vector<const sheet::SingleNote*> notesOf(const sheet::Engraving& engraving, int staff = 0) {
    std::vector<const sheet::SingleNote*> notes;
    for (const sheet::Bunch* bunch : bunchesOf(engraving, staff)) {
        for (const sheet::SingleNote& note : bunch->full) notes.push_back(&note);
    }
    return notes;
}
std::vector<const sheet::SingleNote*> notesOf(const sheet::Engraving&& engraving, int staff = 0) = delete;

/// What each measure of the staff adds up to in written values; a triplet's notes count two thirds.
inline std::vector<double> measureSums(const sheet::Engraving& engraving, int staff = 0) {
    std::vector<double> sums;
    for (const sheet::MusicObject& object : engraving.music_object) {
        if (const auto* line = std::get_if<sheet::music_line>(&object)) {
            if (line->line_type != sheet::LineType::line_type_final) sums.push_back(0);
        } else if (const auto* column = std::get_if<sheet::BunchColumn>(&object)) {
            const sheet::Bunch* bunch = column->at(staff);
            if (!bunch || sums.empty()) continue;
            if (bunch->is_rest_not_note && bunch->rest.empty()) continue;
            sums.back() += bunch->in_triplet ? bunch->duration * 2 / 3 : bunch->duration;
        }
    }
    return sums;
}

}  // namespace test
