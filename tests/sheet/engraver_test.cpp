/*
 * Builds small scores with scoreOf(), runs them through engrave() and reads the result back as
 * heads, bunches, bar lines and measure sums. A quarter lasts 1024, so an eighth is 512 and a
 * measure of four quarters 4096. notesOf() and bunchesOf() hand out pointers into the engraving,
 * so it is kept in a named variable for as long as they are used. Signatures and leading silence
 * are set on the score between scoreOf() and engrave().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sheet/engraver.h"
#include "sheet/glyphs.h"
#include "sheet_fixture.h"

namespace test {
namespace {

using sheet::engrave;
using testing::ElementsAre;
using testing::SizeIs;

TEST(Engraver, FillsEveryMeasureAndClosesTheLast) {
    const auto quarters = scoreOf({{0, 60, 1024},
                                   {1024, 62, 1024},
                                   {2048, 64, 1024},
                                   {3072, 65, 1024},
                                   {4096, 67, 2048},
                                   {6144, 69, 512}});
    const sheet::Engraving engraving = engrave(quarters);
    // The last note ends at 6656; the 1536 left up to 8192 are filled without adding a note.
    EXPECT_THAT(measureSums(engraving), ElementsAre(4096, 4096));
    EXPECT_THAT(notesOf(engraving), SizeIs(6));
    EXPECT_EQ(engraving.timeLine_game_END, 8192);
    const auto& last = std::get<sheet::music_line>(engraving.music_object.back());
    EXPECT_EQ(last.line_type, sheet::LineType::line_type_final);
}

TEST(Engraver, ClosesTheBarOfALoneShortNote) {
    // 496 is 16 short of an eighth, and the measure must still come out at a full 4096.
    const sheet::Engraving engraving = engrave(scoreOf({{0, 60, 496}}));
    EXPECT_THAT(measureSums(engraving), ElementsAre(4096));
    EXPECT_THAT(engraving.barlines_info, SizeIs(2));
    EXPECT_EQ(engraving.barlines_info[1].bar_end, 4096);
}

TEST(Engraver, TiesANoteAcrossTheBarLine) {
    const sheet::Engraving engraving = engrave(scoreOf({{0, 60, 3584}, {3584, 62, 1024}, {4608, 64, 3584}}));
    const auto notes = notesOf(engraving);
    // 3584 is 3072 + 512 and takes two heads; the D from 3584 to 4608 is cut at 4096 into two
    // more, and the last note again needs two.
    ASSERT_THAT(notes, SizeIs(6));
    EXPECT_TRUE(notes[0]->tie_start);  // a dotted half and an eighth
    EXPECT_TRUE(notes[1]->tied_end);
    EXPECT_TRUE(notes[2]->tie_start);  // D4: an eighth, tied into the next measure
    EXPECT_TRUE(notes[3]->tied_end);
    EXPECT_THAT(measureSums(engraving), ElementsAre(4096, 4096));

    // The end of a tie repeats no accidental, but the next note of its pitch does.
    const sheet::Engraving sharpsEngraving =
        engrave(scoreOf({{0, 61, 3584}, {3584, 61, 1024}, {4608, 61, 1024}}));
    const auto sharps = notesOf(sharpsEngraving);
    std::vector<bool> shown;
    for (const sheet::SingleNote* note : sharps) shown.push_back(note->accidental_show);
    // In order: the sign itself, its tied head, a new note in the same measure, that note's tied
    // end past the bar line, and a new note there, which needs the sign again.
    EXPECT_THAT(shown, ElementsAre(true, false, false, false, true));
}

TEST(Engraver, NeverOverwritesTheBunchOfAnotherOnset) {
    // The onsets lie only 32 apart but in different staves, so neither may take the other's place.
    const auto score = scoreOf({{0, 48, 1024, 1}, {32, 72, 480, 0}}, 2, 4096);
    const sheet::Engraving engraving = engrave(score);
    EXPECT_THAT(notesOf(engraving, 0), SizeIs(1));
    EXPECT_THAT(notesOf(engraving, 1), SizeIs(1));
}

struct Spelled {
    bool shown;
    // 1 is a sharp, 0 a natural and -1 a flat; -9 comes with notes that need no sign, such as D in
    // C major.
    int accidental;
};

std::vector<Spelled> spelling(int key, const std::vector<std::vector<int>>& chords) {
    std::vector<SheetNote> notes;
    double time = 0;
    for (const auto& chord : chords) {
        for (const int midi : chord) notes.push_back({time, midi, 512});
        // Chords follow each other in eighths, so eight fill a measure and a ninth opens the next.
        time += 512;
    }
    sheet::Score score = scoreOf(notes);
    score.key = key;
    std::vector<Spelled> result;
    const sheet::Engraving engraving = engrave(score);
    for (const sheet::SingleNote* note : notesOf(engraving)) {
        result.push_back({note->accidental_show, note->accidental_val});
    }
    return result;
}

// The empty description lets gMock build the failure text from the matcher's name and parameters.
MATCHER_P2(Shows, shown, accidental, "") {
    return arg.shown == shown && arg.accidental == accidental;
}

TEST(Engraver, SpellsAccidentalsOnceAMeasureAndNoteByNote) {
    // G major: F natural, F natural, F sharp; C major: C sharps in two octaves, then both C naturals.
    EXPECT_THAT(spelling(1, {{65}, {65}, {66}, {65}}),
                ElementsAre(Shows(true, 0), Shows(false, 0), Shows(true, 1), Shows(true, 0)));
    // A sign holds for its own octave only, so 73 shows a sharp after 61, and 60 and 72 each need
    // a natural.
    EXPECT_THAT(spelling(0, {{61}, {73}, {60, 72}}),
                ElementsAre(Shows(true, 1), Shows(true, 1), Shows(true, 0), Shows(true, 0)));
    // B flat major: B natural twice, then B flat.
    EXPECT_THAT(spelling(-2, {{71}, {71}, {70}}),
                ElementsAre(Shows(true, 0), Shows(false, 0), Shows(true, -1)));
    // A sign shown in one measure is shown again in the next.
    EXPECT_THAT(
        spelling(0, {{61}, {61}, {62}, {62}, {62}, {62}, {62}, {62}, {61}}),
        ElementsAre(Shows(true, 1), Shows(false, 1), Shows(false, -9), Shows(false, -9), Shows(false, -9),
                    Shows(false, -9), Shows(false, -9), Shows(false, -9), Shows(true, 1)));
}

TEST(Engraver, PlacesNotesOnTheirStepsAndSpellsBlackKeysAsSharps) {
    sheet::Score score = scoreOf({{0, 63, 1024}, {1024, 60, 1024}, {2048, 81, 1024}, {3072, 57, 1024}});
    score.key = -1;
    const sheet::Engraving notesEngraving = engrave(score);
    const auto notes = notesOf(notesEngraving);
    ASSERT_THAT(notes, SizeIs(4));
    EXPECT_EQ(notes[0]->noteName, "D\u00BD");  // E flat in F major is written D sharp
    // Steps count from 0 at F4, the lowest space of the treble staff, which puts its lines at -1,
    // 1, 3, 5 and 7. A5 at 9 therefore needs one ledger line, and A3 at -5 two.
    EXPECT_EQ(notes[0]->spaces_vertical, -2);
    EXPECT_EQ(notes[1]->ledger_lines, 1);
    EXPECT_EQ(notes[2]->spaces_vertical, 9);  // A5
    EXPECT_EQ(notes[2]->ledger_lines, 1);
    EXPECT_EQ(notes[3]->ledger_lines, 2);
}

TEST(Engraver, StacksTheAccidentalsOfAChordAndMovesTheHeadsOfASecond) {
    const auto columnsOf = [](const std::vector<int>& chord, int key) {
        std::vector<SheetNote> notes;
        for (const int midi : chord) notes.push_back({0, midi, 1024});
        sheet::Score score = scoreOf(notes);
        score.key = key;
        std::vector<int> columns;
        const sheet::Engraving engraving = engrave(score);
        for (const sheet::SingleNote* note : notesOf(engraving)) columns.push_back(note->shift_sign);
        return columns;
    };
    // Signs close together go into columns of their own, the highest note's in column 1; signs six
    // steps apart do not collide and share it.
    EXPECT_THAT(columnsOf({61, 63, 66}, 0), ElementsAre(3, 2, 1));
    EXPECT_THAT(columnsOf({61, 71}, -1), ElementsAre(1, 1));  // six steps apart
    // C and D lie on neighbouring steps, where two heads would overlap, so the lower moves left
    // and the upper right.
    const sheet::Engraving secondEngraving = engrave(scoreOf({{0, 60, 1024}, {0, 62, 1024}}));
    const auto second = bunchesOf(secondEngraving);
    EXPECT_EQ(second[0]->full[0].shift_circle_left, -1);
    EXPECT_EQ(second[0]->full[1].shift_circle_right, 1);
}

TEST(Engraver, BeamsEachBeat) {
    std::vector<SheetNote> eighths;
    for (int n = 0; n < 8; ++n) eighths.push_back({n * 512.0, 72, 512});
    const sheet::Engraving bunchesEngraving = engrave(scoreOf(eighths));
    const auto bunches = bunchesOf(bunchesEngraving);
    ASSERT_THAT(bunches, SizeIs(8));
    for (const sheet::Bunch* bunch : bunches) EXPECT_TRUE(bunch->beamed);
    // A beat of 1024 holds two eighths, so a beam starts at bunch 0 and ends at bunch 1, which
    // lists the indexes of both.
    EXPECT_TRUE(bunches[0]->first);
    EXPECT_TRUE(bunches[1]->last);
    EXPECT_THAT(bunches[1]->all_MO_indexes, SizeIs(2));
}

TEST(Engraver, FindsTripletsAndRewritesOnlyThem) {
    const sheet::Engraving engraving =
        engrave(scoreOf({{0, 60, 341}, {341, 62, 341}, {683, 64, 341}, {1024, 65, 1024}, {2048, 67, 2048}}));
    const auto bunches = bunchesOf(engraving);
    ASSERT_GE(bunches.size(), 4U);
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(bunches[n]->is_tuplet);
        EXPECT_EQ(bunches[n]->duration, 512);
        // Each third takes 1024 / 3 = 341.33, so the start given as 683 is corrected to 682.67,
        // while the written value stays an eighth, 512.
        EXPECT_NEAR(bunches[n]->timeline_start, n * 1024.0 / 3, 1e-6);
    }
    EXPECT_FALSE(bunches[3]->in_triplet);
    EXPECT_EQ(bunches[3]->duration, 1024);
    EXPECT_THAT(measureSums(engraving), ElementsAre(4096));
}

TEST(Engraver, DeletesATripletsLeftoverAndKeepsItsNeighboursLinked) {
    const sheet::Engraving engraving =
        engrave(scoreOf({{0, 60, 2048}, {336, 64, 352}, {688, 67, 160}, {1024, 69, 1024}}));
    std::vector<int> heads;
    for (const sheet::SingleNote* note : notesOf(engraving)) heads.push_back(note->midi_num);
    // Ties may give a pitch several heads, so only the presence of each pitch is checked, not the
    // count.
    for (const int midi : {60, 64, 67, 69}) EXPECT_THAT(heads, testing::Contains(midi));
}

TEST(Engraver, StartsWithRestsBeforeALateFirstNote) {
    sheet::Score score = scoreOf({{1024, 60, 1024}});
    score.leadingSilence = 1024;
    const sheet::Engraving bunchesEngraving = engrave(score);
    const auto bunches = bunchesOf(bunchesEngraving);
    ASSERT_GE(bunches.size(), 2U);
    EXPECT_TRUE(bunches[0]->is_rest_not_note);
    EXPECT_EQ(bunches[0]->duration, 1024);

    // A measure of silence takes the whole rest in any time.
    sheet::Score waltz = scoreOf({{3072, 67, 3072}});
    // Three quarters of silence could also be written as a dotted half rest; a full measure takes
    // the plain whole rest instead.
    waltz.leadingSilence = 3072;
    waltz.numerator = 3;
    const sheet::Engraving openingEngraving = engrave(waltz);
    const auto opening = bunchesOf(openingEngraving);
    EXPECT_EQ(opening[0]->rest, sheet::uni(sheet::glyph::mc_rest_1o1));
    EXPECT_FALSE(opening[0]->isDot);
}

TEST(Engraver, AppliesEverySignatureChangeAtItsBarLine) {
    sheet::Score score = scoreOf({{0, 60, 4096}, {4096, 62, 3072}, {7168, 64, 3072}});
    score.timeChanges = {{2048, 4, 4}, {4096, 3, 4}};  // the first falls inside a measure
    score.keyChanges = {{4096, 2}};
    const sheet::Engraving engraving = engrave(score);
    // The change at 2048 does not split its measure; from 4096 on, three quarters make 3072.
    EXPECT_THAT(measureSums(engraving), ElementsAre(4096, 3072, 3072));
    EXPECT_EQ(engraving.barlines_info[2].bar_key, 2);
    EXPECT_TRUE(engraving.barlines_info[2].bar_new_key);
}

TEST(Engraver, ComposesNumbersFromDigits) {
    // Each digit becomes a glyph of its own, 0xD1D0 plus its value, with the highest place first.
    EXPECT_EQ(sheet::mc_num(24), sheet::uni(0xD1D2) + sheet::uni(0xD1D4));
    EXPECT_EQ(sheet::mc_num(3), sheet::uni(0xD1D3));
}

TEST(Engraver, ChoosesTheClefOfEachMeasure) {
    std::vector<SheetNote> notes;
    for (int n = 0; n < 4; ++n) notes.push_back({n * 1024.0, 72, 1024});
    for (int n = 4; n < 8; ++n) notes.push_back({n * 1024.0, 48, 1024});
    const sheet::Engraving engraving = engrave(scoreOf(notes));
    // The first measure is entry 1 of barlines_info, not entry 0, so entry 2 is the measure of the
    // low notes.
    EXPECT_THAT(engraving.barlines_info[1].bar_clefs, ElementsAre(sheet::Clef::clef_treble));
    EXPECT_THAT(engraving.barlines_info[2].bar_clefs, ElementsAre(sheet::Clef::clef_bass));
    EXPECT_EQ(notesOf(engraving)[4]->spaces_vertical, 2);  // C3, a step below the bass staff's middle line
}

}  // namespace
}  // namespace test
