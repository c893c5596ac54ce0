// A song plays to its end in every mode whatever tempo its file names, from the fastest that a tempo record
// can hold to the slowest, and whatever the lengths of its notes, down to none.
#include <cstdlib>
#include <map>
#include <set>

#include "game/game_fixture.h"
#include "game/strip/lines.h"
#include "support/tiles_game.h"

namespace test {
namespace {

constexpr int mostFrames = 20000;

/// Counts the notes whose keys light up on the way to the end: the song rings out, and the exit and restart
/// buttons come back.
int watchToEnd(FallingGame& game, const std::vector<int>& notes, int frames) {
    std::set<int> lit;
    for (int frame = 0; frame < frames && !game.scene().state.watchModeFinished; ++frame) {
        game.run();
        for (const int note : notes) {
            if (game.scene().keys()[note].isPlayedAuto) lit.insert(note);
        }
    }
    return game.scene().state.watchModeFinished ? static_cast<int>(lit.size()) : -1;
}

/// Seconds from the start to the end, by mode.
using EndTimes = std::map<std::string, double>;

/// Plays the file in every mode, each within `frames`. A watch counts the notes whose keys light, and the
/// master level counts its hits.
EndTimes expectEndInEveryMode(const std::string& file, const std::vector<int>& notes, int litInWatch,
                              int hitsInMaster, int frames = mostFrames) {
    EndTimes ends;
    const auto endOf = [&](const char* mode, double start) { ends[mode] = runtime::secondsNow() - start; };
    for (const char* mode : {"watch", "sheet-watch"}) {
        const TempFolder data;
        FallingGame game(data, mode, file);
        game.start();
        const double start = runtime::secondsNow();
        const int lit = watchToEnd(game, notes, frames);
        endOf(mode, start);
        EXPECT_GE(lit, 0) << mode << " never ended";
        EXPECT_EQ(lit, litInWatch) << mode;
    }
    for (const char* mode : {"practice", "sheet-practice"}) {
        const TempFolder data;
        FallingGame game(data, mode, file);
        game.start();
        const double start = runtime::secondsNow();
        EXPECT_TRUE(game.playToScore(frames)) << mode;
        endOf(mode, start);
    }
    {
        const TempFolder data;
        FallingGame game(data, "master", file);
        game.start();
        const double start = runtime::secondsNow();
        EXPECT_TRUE(game.playInTimeToScore(frames, 1.0 / 60)) << "master";
        endOf("master", start);
        const game::Tally& tally = game.scene().tally;
        EXPECT_EQ(tally.hitsAccurate + tally.hitsNotAccurate, hitsInMaster) << "master";
    }
    const TempFolder data;
    TilesGame game(data, file);
    const double start = runtime::secondsNow();
    EXPECT_TRUE(game.playToWin(frames)) << "tiles";
    endOf("tiles", start);
    return ends;
}

struct Tempo {
    const char* name;
    int microsecondsAQuarter;
    int tick = 0;  ///< of the tempo record; the song starts at 120 beats a minute
};

class ExtremeTempos : public testing::TestWithParam<Tempo> {};

TEST_P(ExtremeTempos, EndInEveryMode) {
    const std::vector<int> notes{60, 62, 64, 65};
    const int time = GetParam().microsecondsAQuarter;
    const std::string tune =
        midiFile({Track()
                      .event(GetParam().tick, {0xFF, 0x51, 3, time >> 16, (time >> 8) & 0xFF, time & 0xFF})
                      .melody(notes, 480)});
    expectEndInEveryMode(tune, notes, static_cast<int>(notes.size()), static_cast<int>(notes.size()));
}

INSTANTIATE_TEST_SUITE_P(, ExtremeTempos,
                         testing::Values(Tempo{"fastest", 1}, Tempo{"slowest", 0xFFFFFF},
                                         Tempo{"fastestAfterTwoBeats", 1, 960}),
                         [](const auto& tempo) { return std::string(tempo.param.name); });

/// A note of a tune: when it starts and how long it lasts, in fileTicks of a 480-tick quarter.
struct Struck {
    int tick;
    int note;
    int ticks;
};

std::string tuneOf(const std::vector<Struck>& notes) {
    Track track;
    for (const auto& [tick, note, ticks] : notes) track.note(tick, note, ticks);
    return midiFile({track});
}

std::vector<int> keysOf(const std::vector<Struck>& notes) {
    std::vector<int> keys;
    for (const Struck& struck : notes) keys.push_back(struck.note);
    return keys;
}

struct ShortTune {
    const char* name;
    std::vector<Struck> notes;
};

void PrintTo(const ShortTune& tune, std::ostream* out) {
    *out << tune.name;
}

class ShortNotes : public testing::TestWithParam<ShortTune> {};

// The grid of the falling-note game rounds a note shorter than 8 ticks to no time at all; the tune's last
// tile then has no height, and the strip keeps its scale.
TEST_P(ShortNotes, EndInEveryMode) {
    const std::vector<Struck>& notes = GetParam().notes;
    const std::vector<int> keys = keysOf(notes);
    const auto lit = static_cast<int>(std::set(keys.begin(), keys.end()).size());
    expectEndInEveryMode(tuneOf(notes), keys, lit, static_cast<int>(notes.size()));
}

constexpr int tenSeconds = 20 * 480;

INSTANTIATE_TEST_SUITE_P(
    , ShortNotes,
    testing::Values(ShortTune{"chordOfATick", {{0, 60, 1}, {0, 64, 1}, {0, 67, 1}}},
                    ShortTune{"noteOfATick", {{0, 60, 1}}},
                    ShortTune{"chordOfNoTime", {{0, 60, 0}, {0, 64, 0}, {0, 67, 0}}},
                    ShortTune{"ticksTenSecondsApart", {{0, 60, 1}, {tenSeconds, 62, 1}}},
                    ShortTune{"sevenTicksTenSecondsApart", {{0, 60, 7}, {tenSeconds, 62, 7}}},
                    ShortTune{"eightTicksTenSecondsApart", {{0, 60, 8}, {tenSeconds, 62, 8}}},
                    ShortTune{"quarterThenChordOfATick", {{0, 60, 480}, {480, 64, 1}, {480, 67, 1}}},
                    ShortTune{"melodyEndingInATick",
                              {{0, 60, 480}, {480, 62, 480}, {960, 64, 480}, {1440, 65, 1}}}),
    [](const auto& tune) { return std::string(tune.param.name); });

/// Whether the last frame drew the key lit: its picture, tinted, over the keyboard.
bool drawsLit(const FallingGame& game, int note) {
    const keyboard::oKey& key = game.scene().keys()[note];
    return std::ranges::any_of(game.lastFrame().room, [&](const runtime::Command& command) {
        const auto* sprite = std::get_if<runtime::SpriteCommand>(&command.what);
        return sprite && sprite->at == key.box.topLeft() && sprite->options.tint != runtime::colour::white &&
               sprite->options.alpha > 0;
    });
}

/// The notes whose keys were drawn lit in some frame, from the start to the end of the game. A watch only
/// looks on; a practice presses each key that waits once the strip stands for it; the master level lets
/// its tiles pass.
std::set<int> litToTheEnd(const std::string& mode, const std::string& file, const std::vector<int>& notes) {
    const TempFolder data;
    FallingGame game(data, mode, file);
    game.start();
    const bool isWatch = mode.ends_with("watch");
    const auto hasEnded = [&] { return isWatch ? game.scene().state.watchModeFinished : game.has("oScore"); };
    std::set<int> lit;
    for (int frame = 0; frame < mostFrames && !hasEnded(); ++frame) {
        const std::vector<int> waiting = game.waitingNotes();
        if (mode.ends_with("practice") && !waiting.empty() && game.scene().state.flowDisabled_isPaused)
            game.tapKey(waiting.front());
        game.run();
        for (const int note : notes) {
            if (drawsLit(game, note)) lit.insert(note);
        }
    }
    EXPECT_TRUE(hasEnded()) << mode << " never ended";
    return lit;
}

class TickLongLastNotes : public testing::TestWithParam<int> {};

// A tick-long note has next to no height, and the song's end comes with it when it is the last: its key
// lights all the same, as an earlier one's does, in every mode that lights the keys of its tiles.
TEST_P(TickLongLastNotes, LightTheirKeysAsEarlierOnesDo) {
    const int ticks = GetParam();
    const std::vector<std::vector<Struck>> tunes{
        {{0, 60, 480}, {480, 62, ticks}, {960, 64, 480}, {1440, 65, ticks}},
        {{0, 60, ticks}, {tenSeconds, 62, ticks}},
        {{0, 60, 480}, {480, 64, ticks}, {480, 67, ticks}},
        {{0, 60, ticks}}};
    for (const std::vector<Struck>& tune : tunes) {
        const std::vector<int> notes = keysOf(tune);
        for (const char* mode : {"watch", "sheet-watch", "practice", "sheet-practice", "master"}) {
            SCOPED_TRACE(testing::Message()
                         << mode << ", " << tune.size() << " notes ending on " << notes.back());
            EXPECT_THAT(litToTheEnd(mode, tuneOf(tune), notes),
                        testing::ElementsAreArray(std::set(notes.begin(), notes.end())));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ticks, TickLongLastNotes, testing::Range(1, 9));

/// Two notes that last `ticks` each, the second `apart` ticks after the first.
std::string twoNotes(int ticks, int apart) {
    return tuneOf({{0, 60, ticks}, {apart, 62, ticks}});
}

/// A watch, frame by frame from the start tap: the frames in which a sound begins out of silence, and
/// those in which a tile's bottom reaches the keyboard.
struct Watched {
    std::vector<int> sounds;
    std::vector<int> arrivals;
};

Watched watch(const std::string& file) {
    const TempFolder data;
    FallingGame game(data, "watch", file);
    game.start();
    const auto audible = [](const std::vector<std::int16_t>& samples) {
        return std::ranges::any_of(samples, [](int sample) { return std::abs(sample) > 100; });
    };
    Watched watched;
    const std::span<const game::Tile> tiles = game.scene().strip.tiles();
    bool sounded = true;  // the click of the start button dies away first
    for (int frame = 0; frame < mostFrames && !game.scene().state.watchModeFinished; ++frame) {
        const bool sounds = audible(game.record(1));
        if (sounds && !sounded) watched.sounds.push_back(frame);
        sounded = sounds;
        for (auto tile = tiles.begin() + static_cast<std::ptrdiff_t>(watched.arrivals.size());
             tile != tiles.end() && tile->y() >= game::octave_y; ++tile)
            watched.arrivals.push_back(frame);
    }
    return watched;
}

/// The keys that wait together, in turn, for a player who presses each once the strip stands for it.
std::vector<std::vector<int>> waitsInPractice(const std::string& file) {
    const TempFolder data;
    FallingGame game(data, "practice", file);
    game.start();
    std::vector<std::vector<int>> waits;
    for (int frame = 0; frame < mostFrames && !game.has("oScore"); ++frame) {
        const std::vector<int> notes = game.waitingNotes();
        if (!notes.empty() && (waits.empty() || waits.back() != notes)) waits.push_back(notes);
        if (!notes.empty() && game.scene().state.flowDisabled_isPaused) game.tapKey(notes.front());
        game.run();
    }
    EXPECT_TRUE(game.has("oScore"));
    return waits;
}

class FarApartNotes : public testing::TestWithParam<int> {};

// The grid rounds a note of fewer than 8 ticks to none. Each note still reaches the keyboard and sounds
// as far after the other as its quarter-note twin does, and no later from the start; the strip keeps its
// scale, so it falls the start line's distance a little sooner than the twin's, shrunk to fit its quarters.
TEST_P(FarApartNotes, SoundInTheFramesOfTheirQuarterTwinsAndWaitOneAtATime) {
    const Watched twins = watch(twoNotes(480, tenSeconds));
    const Watched ticks = watch(twoNotes(GetParam(), tenSeconds));
    ASSERT_EQ(twins.sounds.size(), 2);
    ASSERT_EQ(ticks.sounds.size(), 2);
    ASSERT_EQ(ticks.arrivals.size(), 2);
    EXPECT_NEAR(ticks.sounds[1] - ticks.sounds[0], twins.sounds[1] - twins.sounds[0], 1);
    EXPECT_LE(ticks.sounds[0], twins.sounds[0]);
    for (std::size_t note = 0; note < ticks.sounds.size(); ++note)
        EXPECT_EQ(ticks.sounds[note], ticks.arrivals[note] + 1) << note;

    EXPECT_THAT(waitsInPractice(twoNotes(GetParam(), tenSeconds)),
                testing::ElementsAre(std::vector{60}, std::vector{62}));
}

INSTANTIATE_TEST_SUITE_P(Ticks, FarApartNotes, testing::Range(1, 9));

// Long silences between them make the sections long, but the scale follows the notes.
TEST(FarApartNotes, ALongLastNoteAfterSilencesStartsAsTheQuartersDo) {
    const Watched twins = watch(twoNotes(480, tenSeconds));
    const Watched tune =
        watch(tuneOf({{0, 60, 480}, {tenSeconds, 62, 480}, {2 * tenSeconds, 64, tenSeconds}}));
    ASSERT_GE(tune.sounds.size(), 2);  // the long note fades in and out of hearing as it rings
    EXPECT_EQ(tune.sounds[0], twins.sounds[0]);
    EXPECT_EQ(tune.sounds[1], twins.sounds[1]);
}

TEST(FarApartNotes, AChordOfATickAfterAQuarterWaitsAfterIt) {
    EXPECT_THAT(waitsInPractice(tuneOf({{0, 60, 480}, {480, 64, 1}, {480, 67, 1}})),
                testing::ElementsAre(std::vector{60}, std::vector{64, 67}));
}

// Ten minutes of silence pass in their own time in every mode, tick-long notes or quarters.
TEST(FarApartNotes, TenMinutesApartEndInEveryModeInTheTimeOfTheirQuarterTwins) {
    constexpr int tenMinutes = 60 * tenSeconds;
    constexpr int frames = 100'000;
    const EndTimes twins = expectEndInEveryMode(twoNotes(480, tenMinutes), {60, 62}, 2, 2, frames);
    const EndTimes ticks = expectEndInEveryMode(twoNotes(1, tenMinutes), {60, 62}, 2, 2, frames);
    for (const auto& [mode, seconds] : twins) {
        EXPECT_NEAR(ticks.at(mode), seconds, 0.01 * seconds) << mode;
    }
}

}  // namespace
}  // namespace test
