// The engraver's earlier clef choice, onset search and last-bunch length.
#include <gtest/gtest.h>

#include "sheet/dormant/older_engraving.h"
#include "sheet/sheet_fixture.h"

namespace sheet {
namespace {

using enum Clef;

TEST(OlderEngraving, TheFirstClefsWeighTheNotesAroundMiddleC) {
    struct Case {
        std::vector<int> notes;
        Clef before;
        Clef chosen;
    };
    // Each note counts by its distance from 60: 55, 57 and 62 give -5 - 3 + 2 = -6, so bass.
    // Without notes the clef before stays.
    for (const auto& [notes, before, chosen] : std::vector<Case>{
             {{72, 74}, clef_bass, clef_treble},  // two notes are enough
             {{48, 50}, clef_treble, clef_bass},
             {{50, 72}, clef_bass, clef_treble},  // 12 above middle C, 10 below
             {{55, 57, 62}, clef_treble, clef_bass},
             {{}, clef_bass, clef_bass},
         }) {
        std::vector<test::SheetNote> song;
        for (std::size_t i = 0; i < notes.size(); ++i) song.push_back({512.0 * i, notes[i], 512});
        // It starts at 5120, past the 4096 passed below, and lies 30 under middle C: were it
        // counted, the +26 of 72 and 74 would turn into -4 and choose the bass clef.
        song.push_back({4096 + 1024, 30, 512});  // the next measure counts for nothing
        const InitialClefs first = determine_initial_clefs(test::scoreOf(song), {before}, 4096, true);
        EXPECT_EQ(first.staves_clef, std::vector{chosen}) << notes.size();
        EXPECT_FALSE(first.change);
    }
}

TEST(OlderEngraving, OutsideTheFirstBarTheClefsChangeByAClefObject) {
    const Score score = test::scoreOf({{0, 72, 512}, {0, 40, 512, 1}}, 2);
    // staves_clef still holds the clefs that were passed in; the clef wanted for the second staff,
    // whose note is 40, travels in change, which stays empty when nothing differs.
    const InitialClefs later = determine_initial_clefs(score, {clef_treble, clef_treble}, 4096, false);
    EXPECT_EQ(later.staves_clef, (std::vector{clef_treble, clef_treble}));
    ASSERT_TRUE(later.change);
    EXPECT_EQ(later.change->new_array_staves, (std::vector{clef_treble, clef_bass}));
    EXPECT_FALSE(determine_initial_clefs(score, {clef_treble, clef_bass}, 4096, false).change);
}

TEST(OlderEngraving, TheNextOnsetWaitsForTheFirstNotesRelease) {
    const Score score = test::scoreOf({{0, 60, 1500}, {0, 64, 200}, {1024, 62, 512}, {2048, 64, 512}});
    Stave stave;
    // The first note sounds until 1500, so the onset at 1024 comes too early and 2048 is the
    // answer.
    EXPECT_EQ(temp_try_improve_search(score, 0, 0, stave), 2048);
    EXPECT_EQ(temp_try_improve_search(score, 0, 1, stave), 1024);
    EXPECT_EQ(stave.last_note_in_channel_state, LastNote::last_note_normal);
    EXPECT_FALSE(temp_try_improve_search(score, 0, 2, stave));
    EXPECT_EQ(stave.last_note_in_channel_state, LastNote::last_note_no_next_onset);
    // A channel without notes and a position past the end give nothing either, but they leave the
    // stave's state as it was.
    Stave silent;
    EXPECT_FALSE(temp_try_improve_search(score, 1, 0, silent));
    EXPECT_FALSE(temp_try_improve_search(score, 0, 9, silent));
    EXPECT_EQ(silent.last_note_in_channel_state, LastNote::last_note_normal);
}

TEST(OlderEngraving, TheLastBunchRunsOnToTheNextBarLine) {
    struct Case {
        double timeline;
        double note;
        double tied;
        double length;
    };
    // The longest note decides the end, which is then carried up to a bar line: 1024 + 1024 = 2048
    // goes up to 4096, and that is 3072 after the start.
    for (const auto& [timeline, note, tied, length] : std::vector<Case>{
             {1024, 1024, 0, 3072},
             {3072, 1024, 0, 5120},  // ends on the bar line: a whole measure more
             {0, 512, 5000, 8192},   // a tied note sounds longest
         }) {
        Stave stave{.timeline = timeline};
        if (tied > 0) stave.remains_each_channel.push_back({.midi = 48, .excess = tied});
        EXPECT_DOUBLE_EQ(get_last_bunch_total_length({{60, note}, {64, note / 2}}, stave, 4096), length)
            << timeline;
    }
}

}  // namespace
}  // namespace sheet
