// Where the bars of a song file fall: from its opening time signature, with each downbeat's note at the
// start of its bar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "sheet/page.h"
#include "sheet_fixture.h"
#include "song/midi/file.h"
#include "song/midi/scanner.h"
#include "song_sheet.h"
#include "support/midi_builder.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr int division = 480;
constexpr int eighth = division / 2;

/// The staff's written values, measure by measure, and whether any note of the staff is tied.
struct Measures {
    std::vector<double> sums;
    bool tied = false;
};

Measures measuresOf(const sheet::Engraving& engraving) {
    Measures measures{.sums = measureSums(engraving)};
    for (const sheet::SingleNote* note : notesOf(engraving))
        measures.tied |= note->tie_start || note->tied_end;
    return measures;
}

/// The song's onsets after the opening signature: a C major chord on each of `beats` quarter notes.
Track chordsOnBeats(Track track, int from, int beats) {
    for (int beat = 0; beat < beats; ++beat) {
        for (const int note : {60, 64, 67}) track.note(from + beat * division, note, division);
    }
    return track;
}

TEST(FileBars, BeginAtTheOpeningTimeSignature) {
    // A measure of an eighth's silence, then 4/4 with a chord on every beat of two bars.
    const auto silent = engraveSong(
        midiFile({chordsOnBeats(Track().timeSignature(0, 1, 8).timeSignature(eighth, 4, 4), eighth, 8)}),
        true);
    ASSERT_TRUE(silent);
    const auto chords = bunchesOf(silent->engraving);
    ASSERT_THAT(chords, SizeIs(8));
    for (const sheet::Bunch* chord : chords) {
        EXPECT_FALSE(chord->is_rest_not_note);
        EXPECT_EQ(chord->duration, sheet::quarter);
        EXPECT_EQ(std::fmod(chord->timeline, sheet::quarter), 0) << "at " << chord->timeline;
    }
    EXPECT_TRUE(chords[0]->is_start_of_bar);
    EXPECT_TRUE(chords[4]->is_start_of_bar);
    EXPECT_EQ(silent->engraving.barlines_info[1].bar_start, 512);  // bar 1 begins at the first chord
    EXPECT_EQ(silent->engraving.barlines_info[1].bar_end, 512 + 4096);
    const Measures silentMeasures = measuresOf(silent->engraving);
    EXPECT_THAT(silentMeasures.sums, ElementsAre(4096, 4096));
    EXPECT_FALSE(silentMeasures.tied);

    // A pickup note in that eighth makes a short first measure of its own.
    const auto pickup = engraveSong(
        midiFile({chordsOnBeats(Track().timeSignature(0, 1, 8).timeSignature(eighth, 4, 4), eighth, 8)
                      .note(0, 55, eighth)}),
        true);
    ASSERT_TRUE(pickup);
    const auto bunches = bunchesOf(pickup->engraving);
    ASSERT_THAT(bunches, SizeIs(9));
    EXPECT_EQ(bunches[0]->full.at(0).midi_num, 55);
    EXPECT_EQ(bunches[0]->duration, 512);
    EXPECT_EQ(pickup->engraving.barlines_info[1].bar_end - pickup->engraving.barlines_info[1].bar_start, 512);
    const Measures pickupMeasures = measuresOf(pickup->engraving);
    EXPECT_THAT(pickupMeasures.sums, ElementsAre(512, 4096, 4096));
    EXPECT_FALSE(pickupMeasures.tied);
    // The note sounds before the song's own signature, so the file's short one heads the sheet.
    std::vector<std::pair<int, int>> signatures;
    for (const sheet::MusicObject& object : pickup->engraving.music_object) {
        if (const auto* time = std::get_if<sheet::music_time>(&object))
            signatures.emplace_back(time->num_up, time->num_down);
    }
    EXPECT_THAT(signatures, ElementsAre(std::pair(1, 8), std::pair(4, 4)));
}

TEST(FileBars, ShowTheTimeBeforeTheOpeningSignatureByItsLength) {
    struct Case {
        const char* what;
        int shortNumerator, shortDenominator;  // the signature at tick 0
        int numerator, denominator;            // the song's own, where the first note sounds
        std::vector<double> sums;
    };
    // A sixteenth is a beat of 7/16: its silence is a measure. A 2/4 measure of silence in 3/4 is one too.
    const std::vector<Case> cases{
        {"1/16 then 7/16", 1, 16, 7, 16, {256, 1792, 1792}},
        {"2/4 then 3/4", 2, 4, 3, 4, {2048, 3072, 3072}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int from = division * 4 / c.shortDenominator * c.shortNumerator;
        const int beat = division * 4 / c.denominator;
        Track track = Track()
                          .timeSignature(0, c.shortNumerator, c.shortDenominator)
                          .timeSignature(from, c.numerator, c.denominator);
        for (int n = 0; n < 2 * c.numerator; ++n) track.note(from + n * beat, 60 + n % 5, beat);
        const auto song = engraveSong(midiFile({track}), true);
        ASSERT_TRUE(song);
        const Measures measures = measuresOf(song->engraving);
        EXPECT_EQ(measures.sums, c.sums);
        EXPECT_FALSE(measures.tied);
        const auto bunches = bunchesOf(song->engraving);
        ASSERT_FALSE(bunches.empty());
        EXPECT_TRUE(bunches.front()->is_rest_not_note);
        EXPECT_EQ(song->engraving.barlines_info[2].bar_start, from * 1024.0 / division);
    }
}

/// The file with every event an eighth later, behind a 1/8 measure of its own.
std::string behindAnEighth(std::string_view bytes) {
    const auto file = song::midi::parseFile(bytes);
    std::string events;
    song::midi::appendNumber(events, 0);
    events += hex("FF5804 0103 1808");
    bool first = true;
    for (song::midi::Scanner scanner(file->tracks.front()); const auto event = scanner.next();) {
        const int delay = first ? file->division / 2 : 0;
        song::midi::appendNumber(events, event->delta + delay);
        events += static_cast<char>(event->status);
        events += event->body;
        first = false;
    }
    return song::midi::singleTrackFile(file->division, events);
}

TEST(FileBars, WriteASongAnEighthLaterAsTheSameNotation) {
    const std::string original = builtFile("songs/kids/frere-jacques.mid");
    const auto song = engraveSong(original, false);
    const auto later = engraveSong(behindAnEighth(original), false);
    ASSERT_TRUE(song && later);
    const auto& objects = song->engraving.music_object;
    ASSERT_EQ(later->engraving.music_object.size(), objects.size());
    for (std::size_t index = 0; index < objects.size(); ++index) {
        SCOPED_TRACE(index);
        const auto& object = later->engraving.music_object[index];
        ASSERT_EQ(object.index(), objects[index].index());
        const auto* column = std::get_if<sheet::BunchColumn>(&object);
        if (!column) continue;
        const auto& before = std::get<sheet::BunchColumn>(objects[index]);
        for (int staff = 0; staff < song->engraving.staves; ++staff) {
            const sheet::Bunch* was = before.at(staff);
            const sheet::Bunch* is = column->at(staff);
            ASSERT_EQ(is != nullptr, was != nullptr);
            if (!is) continue;
            EXPECT_EQ(is->duration, was->duration);
            EXPECT_EQ(is->rest, was->rest);
            EXPECT_EQ(is->timeline, was->timeline);
            EXPECT_EQ(is->timeline_start, was->timeline_start + 512);
            ASSERT_EQ(is->full.size(), was->full.size());
            for (std::size_t note = 0; note < is->full.size(); ++note) {
                EXPECT_EQ(is->full[note].midi_num, was->full[note].midi_num);
                EXPECT_EQ(is->full[note].tie_start, was->full[note].tie_start);
            }
        }
    }
    EXPECT_THAT(later->engraving.barlines_info, SizeIs(song->engraving.barlines_info.size()));
    EXPECT_EQ(later->engraving.barlines_info[1].bar_start, 512);
}

/// Every onset on a bar line, give or take what cannot be written, begins its bar, and no tie leads into it.
void expectEveryDownbeatAtItsBarStart(const EngravedSong& song) {
    int downbeats = 0;
    const auto bunches = bunchesOf(song.engraving);
    const auto& rows = song.engraving.barlines_info;
    for (const sheet::Onset& onset : song.score.onsets) {
        // The bar line nearest to the onset, after the first.
        double bar = -1;
        for (std::size_t row = 2; row + 1 < rows.size(); ++row) {
            if (bar < 0 || std::abs(rows[row].bar_start - onset.time) < std::abs(bar - onset.time))
                bar = rows[row].bar_start;
        }
        if (onset.notes[0].empty() || bar < 0 || std::abs(onset.time - bar) >= sheet::minimum_time_to_draw) {
            continue;
        }
        ++downbeats;
        const auto at = std::ranges::find_if(bunches, [&](const sheet::Bunch* bunch) {
            return !bunch->is_rest_not_note && std::abs(bunch->timeline_start - bar) < 1e-6;
        });
        ASSERT_NE(at, bunches.end()) << "no note at the bar line at " << bar;
        EXPECT_TRUE((*at)->is_start_of_bar) << "at " << bar;
        for (const sheet::Pair& pair : onset.notes[0]) {
            EXPECT_NE(std::ranges::find((*at)->full, pair.midi, &sheet::SingleNote::midi_num),
                      (*at)->full.end())
                << pair.midi << " at " << bar;
        }
        for (const sheet::SingleNote& note : (*at)->full)
            EXPECT_FALSE(note.tied_end) << note.midi_num << " at " << bar;
    }
    EXPECT_GT(downbeats, 0);
}

TEST(FileBars, WriteANoteOnADownbeatAtItsBarStart) {
    // 120 ticks a quarter, 4/4, four sharps: the leftovers of the first bar would push bar 2's G before it.
    Track track = Track().timeSignature(0, 4, 4).key(0, 4);
    for (const auto [tick, note, length] : std::vector<std::array<int, 3>>{{2, 40, 122},
                                                                           {122, 37, 83},
                                                                           {204, 40, 36},
                                                                           {240, 33, 105},
                                                                           {360, 33, 27},
                                                                           {400, 33, 34},
                                                                           {440, 42, 38},
                                                                           {480, 31, 116}}) {
        track.note(tick, note, length);
    }
    const auto song = engraveSong(midiFile({track}, 120), true);
    ASSERT_TRUE(song);
    const auto notes = notesOf(song->engraving);
    const auto g = std::ranges::find(notes, 31, &sheet::SingleNote::midi_num);
    ASSERT_NE(g, notes.end());
    EXPECT_FALSE((*g)->tied_end);
    EXPECT_FALSE((*g)->tie_start);
    EXPECT_TRUE((*g)->accidental_show);  // a natural in E major
    expectEveryDownbeatAtItsBarStart(*song);
    EXPECT_LE(worstMeasure(*song, 0), sheet::minimum_time_to_draw);
}

TEST(FileBars, WriteEveryDownbeatOfAPlayedPerformanceAtItsBarStart) {
    // Sixteen bars played by hand: every onset and length a few ticks off, a note now and then held a
    // little into the next.
    constexpr int quarter = 120;
    unsigned seed = 3;
    const auto wobble = [&seed](int most) {
        seed = seed * 1103515245 + 12345;
        return static_cast<int>((seed >> 16) % (2 * most + 1)) - most;
    };
    const std::vector<int> rhythm{120, 60, 60, 90, 30, 60, 30, 30};  // a bar of 4/4 in ticks
    Track track = Track().timeSignature(0, 4, 4).key(0, 2);
    for (int measure = 0; measure < 16; ++measure) {
        int tick = 2 + measure * 4 * quarter;
        for (std::size_t n = 0; n < rhythm.size(); ++n) {
            const int onset = tick + wobble(3);
            track.note(onset, 62 + (measure + static_cast<int>(n)) % 12, rhythm[n] - 6 + wobble(5));
            tick += rhythm[n];
        }
    }
    const auto song = engraveSong(midiFile({track}, quarter), true);
    ASSERT_TRUE(song);
    expectEveryDownbeatAtItsBarStart(*song);
    const auto [notes, heads] = notesAndHeads(*song, 0);
    EXPECT_EQ(heads, notes);
    EXPECT_LE(worstMeasure(*song, 0), sheet::minimum_time_to_draw);
    EXPECT_TRUE(closesItsLastBar(*song));
}

/// What a reader of plain quarter chords and whole notes should never meet, counted over the staff.
struct Drawn {
    int flags = 0;
    int dots = 0;
    int shortRests = 0;  ///< of a 32nd, a 64th or a 128th
    int ties = 0;
    int measuresOff = 0;  ///< measures whose written values do not add up to their length
    bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& drawn) {
    return out << "flags " << drawn.flags << ", dots " << drawn.dots << ", short rests " << drawn.shortRests
               << ", ties " << drawn.ties << ", measures off " << drawn.measuresOff;
}

Drawn drawnOf(const sheet::Engraving& engraving, int staff = 0) {
    Drawn drawn;
    for (const sheet::Bunch* bunch : bunchesOf(engraving, staff)) {
        if (bunch->is_rest_not_note && bunch->rest.empty()) continue;
        drawn.flags += bunch->flag.empty() ? 0 : 1;
        drawn.dots += bunch->isDot ? 1 : 0;
        drawn.shortRests += bunch->is_rest_not_note && bunch->duration < 256 ? 1 : 0;
        for (const sheet::SingleNote& note : bunch->full) drawn.ties += note.tie_start ? 1 : 0;
    }
    const std::vector<double> sums = measureSums(engraving, staff);
    for (std::size_t measure = 0; measure < sums.size(); ++measure) {
        const sheet::Measure& row = engraving.barlines_info.at(measure + 1);
        drawn.measuresOff += std::abs(sums[measure] - (row.bar_end - row.bar_start)) > 1e-6 ? 1 : 0;
    }
    return drawn;
}

/// The measure that holds the song's first note, and the time signature that a page opening with it shows.
std::pair<int, std::pair<int, int>> firstPageOf(const EngravedSong& song) {
    const sheet::Page page(song.engraving, song.list, {});
    const auto bunches = bunchesOf(song.engraving);
    const auto note = std::ranges::find(bunches, false, &sheet::Bunch::is_rest_not_note);
    int measure = 1;
    while (measure < page.lastMeasure() && (*note)->timeline_start >= page.measure(measure).bar_end)
        ++measure;
    if (const auto time = page.timeBeforeMusic(measure)) return {measure, {time->num_up, time->num_down}};
    // Else the measure opens with its own.
    int current = 0;
    for (const sheet::MusicObject& object : song.engraving.music_object) {
        if (const auto* line = std::get_if<sheet::music_line>(&object)) current = line->measure_number;
        const auto* time = std::get_if<sheet::music_time>(&object);
        if (time && current == measure) return {measure, {time->num_up, time->num_down}};
    }
    return {measure, {0, 0}};
}

TEST(FileBars, OpenOnAPageThatShowsTheSignatureInForce) {
    struct Case {
        const char* what;
        Track track;
        int firstChord;
        int beats;
        double barsFrom;  // where bar 1 begins, in appTicks
        int firstMeasure;
        std::pair<int, int> time;
    };
    const std::vector<Case> cases{
        // A copy of the meter in force starts no new count.
        {"4/4 again an eighth later",
         Track().timeSignature(0, 4, 4).timeSignature(eighth, 4, 4),
         4 * division,
         8,
         0,
         2,
         {4, 4}},
        {"4/4 again a beat later, the first note in bar 3",
         Track().timeSignature(0, 4, 4).timeSignature(division, 4, 4),
         8 * division,
         8,
         0,
         3,
         {4, 4}},
        // A count-in measure in another meter is no bar of the song.
        {"a measure of 4/4, then 3/4",
         Track().timeSignature(0, 4, 4).timeSignature(4 * division, 3, 4),
         4 * division,
         6,
         4096,
         1,
         {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto song = engraveSong(midiFile({chordsOnBeats(c.track, c.firstChord, c.beats)}), true);
        ASSERT_TRUE(song);
        EXPECT_EQ(song->engraving.barlines_info[1].bar_start, c.barsFrom);
        EXPECT_EQ(drawnOf(song->engraving), Drawn{});
        for (const sheet::Bunch* chord : bunchesOf(song->engraving)) {
            if (chord->is_rest_not_note) continue;
            EXPECT_EQ(std::fmod(chord->timeline, sheet::quarter), 0) << "at " << chord->timeline_start;
        }
        EXPECT_EQ(firstPageOf(*song), std::pair(c.firstMeasure, c.time));
    }
}

TEST(FileBars, BeginTheBarsAtTheCopyOfTheSignatureThatTheDownbeatsFollow) {
    // 4/4 again an eighth later, and bar-long chords from there.
    Track track = Track().timeSignature(0, 4, 4).timeSignature(eighth, 4, 4);
    for (int bar = 0; bar < 4; ++bar) {
        for (const int note : {60, 64, 67}) track.note(eighth + bar * 4 * division, note, 4 * division);
    }
    const auto song = engraveSong(midiFile({track}), true);
    ASSERT_TRUE(song);
    EXPECT_EQ(song->engraving.barlines_info[1].bar_start, 512);
    EXPECT_EQ(drawnOf(song->engraving), Drawn{});
    for (const sheet::Bunch* chord : bunchesOf(song->engraving)) {
        if (chord->is_rest_not_note) continue;
        EXPECT_TRUE(chord->is_start_of_bar) << "at " << chord->timeline_start;
    }
}

TEST(FileBars, WriteEveryBarWholeWithItsDownbeatOnTheBarLine) {
    const auto chords = [](int beats, const std::function<int(int)>& late,
                           const std::function<int(int)>& length, int from = 0) {
        Track track = Track().timeSignature(0, 4, 4);
        for (int beat = 0; beat < beats; ++beat) {
            for (const int note : {60, 64, 67})
                track.note(from + beat * division + late(beat), note, length(beat));
        }
        return track;
    };
    const auto onTime = [](int) { return 0; };
    const auto quarterLong = [](int) { return division; };
    // Each chord 17 to 22 ticks of a 192-tick quarter late, as a player plays them.
    std::vector<int> lateness;
    for (unsigned seed = 5; lateness.size() < 16;) {
        seed = seed * 1103515245 + 12345;
        lateness.push_back((17 + static_cast<int>((seed >> 16) % 6)) * division / 192);
    }
    const auto aLittleLate = [&lateness](int beat) { return lateness.at(beat); };
    // Quarter chords, the one on bar 2's line rolled: two notes 25 ticks early, one 10 ticks late.
    const int whole = 4 * division;
    Track rolled = chords(4, onTime, quarterLong)
                       .note(whole - 25, 60, division + 25)
                       .note(whole - 25, 64, division + 25)
                       .note(whole + 10, 67, division - 10);
    for (int beat = 5; beat < 8; ++beat) {
        for (const int note : {60, 64, 67}) rolled.note(beat * division, note, division);
    }
    struct Case {
        const char* what;
        Track track;
        Drawn drawn;
        std::vector<int> downbeats;  // notes on the first beat of each bar, from bar 2
    };
    const std::vector<Case> cases{
        {"a whole note, a silent bar, one 25 ticks early",
         Track()
             .timeSignature(0, 4, 4)
             .note(0, 60, whole)
             .note(2 * whole - 25, 62, whole)
             .note(3 * whole, 64, whole),
         {},
         {-1, 62, 64}},
        {"a whole note held through to one 25 ticks early",
         Track()
             .timeSignature(0, 4, 4)
             .note(0, 60, 2 * whole - 25)
             .note(2 * whole - 25, 62, whole)
             .note(3 * whole, 64, whole),
         {.ties = 1},
         {60, 62, 64}},
        {"a downbeat chord rolled over its bar line", rolled, {}, {60}},
        {"downbeats a 64th late, the beat before ending early",
         chords(
             12, [](int beat) { return beat % 4 == 0 && beat > 0 ? 35 : 0; },
             [](int beat) { return beat % 4 == 3 ? division - 10 : division; }),
         {},
         {60, 60}},
        {"every chord 35 ticks late",
         chords(
             8, [](int) { return 35; }, quarterLong),
         {},
         {60}},
        {"every chord a little late",
         chords(16, aLittleLate, [](int) { return division - 20; }),
         {},
         {60, 60, 60}},
        {"every chord 20 ticks early after a silent bar",
         chords(
             8, [](int) { return -20; }, quarterLong, whole),
         {},
         {60}},
        {"only the first chord 20 ticks late",
         chords(
             8, [](int beat) { return beat == 0 ? 20 : 0; },
             [](int beat) { return beat == 0 ? division - 20 : division; }),
         {},
         {60}},
        {"a silent bar, then the first downbeat 30 ticks late",
         chords(
             8, [](int beat) { return beat == 0 ? 30 : 0; },
             [](int beat) { return beat == 0 ? division - 30 : division; }, whole),
         {},
         {60, 60}},
        {"every chord 25 ticks late, but the one after a silent bar on time",
         [] {
             Track track = Track().timeSignature(0, 4, 4);
             for (const int beat : {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15}) {
                 const int late = beat == 12 ? 0 : 25;
                 for (const int note : {60, 64, 67})
                     track.note(beat * division + late, note, division + 25 - late);
             }
             return track;
         }(),
         {},
         {60, -1, 60}},
        {"every chord struck a note at a time, 15 ticks apart",
         [] {
             Track track = Track().timeSignature(0, 4, 4);
             for (int beat = 0; beat < 8; ++beat) {
                 for (const int note : {0, 1, 2})
                     track.note(beat * division + 15 * note, 60 + 4 * note, division - 15 * note);
             }
             return track;
         }(),
         {},
         {60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto song = engraveSong(midiFile({c.track}), true);
        ASSERT_TRUE(song);
        EXPECT_EQ(drawnOf(song->engraving), c.drawn);
        // Each downbeat's notes begin their bar, none of them tied into it.
        const auto bunches = bunchesOf(song->engraving);
        std::vector<int> downbeats;
        std::vector<const sheet::Bunch*> opening;
        const double secondBar = song->engraving.barlines_info.at(1).bar_end;
        for (const sheet::Bunch* bunch : bunches) {
            if (bunch->is_start_of_bar && bunch->timeline_start > secondBar - 1e-6) opening.push_back(bunch);
        }
        for (const sheet::Bunch* bunch : opening) {
            const auto fresh = std::ranges::find(bunch->full, false, &sheet::SingleNote::tied_end);
            downbeats.push_back(bunch->is_rest_not_note || fresh == bunch->full.end() ? -1 : fresh->midi_num);
        }
        if (c.drawn.ties > 0) {
            // The held note is the one tie, and the early note still begins its bar.
            ASSERT_GE(opening.size(), 2U);
            EXPECT_TRUE(opening[0]->full.at(0).tied_end);
            downbeats[0] = opening[0]->full.at(0).midi_num;
        }
        EXPECT_EQ(downbeats, c.downbeats);
    }
}

TEST(FileBars, StartAStaffWhereItsFirstNoteIsWritten) {
    // A right hand of quarters from the start, and a left hand that comes in a little late in bar 2.
    const int whole = 4 * division;
    struct Case {
        const char* what;
        std::vector<std::array<int, 2>> left;  // onset and length, in ticks
    };
    const std::vector<Case> cases{
        {"two whole notes 35 and 25 ticks late", {{whole + 35, 1895}, {2 * whole + 25, 1895}}},
        {"a late first note, then quarters on the beat",
         {{whole + 35, division - 35},
          {whole + division, division},
          {whole + 2 * division, division},
          {whole + 3 * division, division},
          {2 * whole, division}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Track track = Track().timeSignature(0, 4, 4);
        for (int beat = 0; beat < 12; ++beat) track.note(beat * division, 72 + beat % 3, division);
        for (const auto [tick, length] : c.left) track.note(tick, 48, length, 2);
        const auto song = engraveSong(midiFile({track}), true);
        ASSERT_TRUE(song);
        EXPECT_THAT(song->complaints, SizeIs(0));
        for (int staff = 0; staff < 2; ++staff) {
            SCOPED_TRACE(staff);
            const Drawn drawn = drawnOf(song->engraving, staff);
            EXPECT_EQ(drawn.shortRests, 0);
            EXPECT_EQ(drawn.measuresOff, 0);
        }
        // The left hand's notes stand on the beats, the first at bar 2's start.
        const double bar2 = song->engraving.barlines_info.at(2).bar_start;
        std::vector<double> left;
        for (const sheet::Bunch* bunch : bunchesOf(song->engraving, 1)) {
            if (bunch->is_rest_not_note || bunch->full.at(0).tied_end) continue;
            left.push_back(bunch->timeline_start - bar2);
        }
        ASSERT_EQ(left.size(), c.left.size());
        for (std::size_t note = 0; note < left.size(); ++note) {
            EXPECT_EQ(std::fmod(left[note], sheet::quarter), 0) << "note " << note << " at " << left[note];
        }
        EXPECT_EQ(left.front(), 0);
    }
}

TEST(FileBars, TakeACommonOffsetOnlyWhereItHolds) {
    struct Case {
        const char* what;
        std::string file;
        double barsFrom;  // where bar 1 begins, in appTicks
        std::vector<double> lengths;
        int key = 0;  // of the last bar listed
    };
    // Two-note chords split 6 ticks apart, 19 ticks late, at 192 a quarter: the bars begin with the first
    // chord, on the file's grid of 6 ticks.
    Track split = Track().timeSignature(0, 4, 4);
    for (int beat = 0; beat < 16; ++beat) split.note(beat * 192 + 19, 60, 170).note(beat * 192 + 25, 64, 164);
    // A silent bar, then chords on the last third of each beat.
    Track thirds = Track().timeSignature(0, 4, 4);
    for (int beat = 0; beat < 12; ++beat) {
        for (const int note : {60, 64, 67}) thirds.note(4 * division + beat * division + 320, note, 160);
    }
    // A silent bar, then chords 20 ticks early, and 3/4 in a new key after two bars of them.
    Track early = Track().timeSignature(0, 4, 4).timeSignature(12 * division, 3, 4).key(12 * division, 2);
    for (int beat = 0; beat < 14; ++beat) {
        for (const int note : {60, 64, 67}) early.note(4 * division + beat * division - 20, note, division);
    }
    const std::vector<Case> cases{
        {"split chords played late", midiFile({split}, 192), 96, {4096, 4096, 4096, 4096}},
        {"chords on the last third of each beat", midiFile({thirds}), 0, {4096, 4096, 4096, 4096}},
        {"chords a little early, then a new meter and key",
         midiFile({early}),
         4096 - 32,
         {4096, 4096, 3072, 3072},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto song = engraveSong(c.file, true);
        ASSERT_TRUE(song);
        EXPECT_EQ(drawnOf(song->engraving).measuresOff, 0);
        const auto& rows = song->engraving.barlines_info;
        ASSERT_GT(rows.size(), c.lengths.size());
        EXPECT_EQ(rows[1].bar_start, c.barsFrom);
        std::vector<double> lengths;
        for (std::size_t bar = 1; bar <= c.lengths.size(); ++bar)
            lengths.push_back(rows[bar].bar_end - rows[bar].bar_start);
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_EQ(rows[c.lengths.size()].bar_key, c.key);
    }
}

TEST(FileBars, KeepARunOfSixtyFourthsARun) {
    // Each note of the arpeggio sounds on to the end of the bar; a run struck and released note by note.
    const int whole = 4 * division;
    const std::vector<int> notes{45, 50, 53, 56, 59, 62, 65, 68};
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "released");
        Track track = Track().timeSignature(0, 4, 4);
        for (int beat = 0; beat < 4; ++beat) track.note(beat * division, 72, division);
        for (std::size_t n = 0; n < notes.size(); ++n) {
            const int tick = whole + 30 * static_cast<int>(n);
            track.note(tick, notes[n], held ? whole - 30 * static_cast<int>(n) : 30);
        }
        if (!held) track.note(whole + 240, 70, whole - 240);
        const auto song = engraveSong(midiFile({track}), true);
        ASSERT_TRUE(song);
        std::vector<std::pair<double, int>> struck;  // written value, notes struck
        for (const sheet::Bunch* bunch : bunchesOf(song->engraving)) {
            if (bunch->timeline_start < 4096 || bunch->timeline_start >= 4096 + 512) continue;
            const auto fresh = std::ranges::count(bunch->full, false, &sheet::SingleNote::tied_end);
            if (fresh > 0) struck.emplace_back(bunch->duration, static_cast<int>(fresh));
        }
        ASSERT_THAT(struck, SizeIs(notes.size()));
        for (std::size_t n = 0; n < struck.size(); ++n) {
            if (n + 1 < struck.size()) {
                EXPECT_EQ(struck[n].first, 64) << "note " << n;
            }
            EXPECT_EQ(struck[n].second, 1) << "note " << n;
        }
    }
}

}  // namespace
}  // namespace test
