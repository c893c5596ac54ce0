#include "game/song_set_up.h"

#include <utility>

#include "game/mode.h"
#include "game/strip/tile_colours.h"
#include "song/cutter.h"
#include "song/loading.h"
#include "song/selection.h"

namespace game {
namespace {

/// Lets a developer open the screen without going through the menu.
void chooseStandInSong() {
    const song::SongEntry entry{.songName = "Twinkle, Twinkle, Little Star",
                                .fileName = "songs/kids/twinkle-twinkle.mid"};
    song::selectSongGlobals(
        entry, isPracticeLevel() || isMasterLevel() ? app::global.currentGameLevel : app::levelWatch);
    app::global.currentMidiFile = entry.fileName;
}

/// A restart finds the values as the last game left them.
void resetPlayback() {
    constexpr double releaseMilliseconds = 100;
    constexpr double watchScale = 0.6;
    song::Globals& song = song::global;
    song.useTempo = true;
    song.decayTime = releaseMilliseconds;
    song.transpose_shift = 0;
    song.blockLength = song.blockLength_origin * (isWatchLevel() ? watchScale : 1);
    if (!app::global.room_game_re_entering) song.acceleration = song.sliderFactor = 1;
}

/// An imported song has no entry that says how fast and how large it is to be.
void scaleImportedSong() {
    constexpr double usualQuarterTicks = 480;
    const double ticksAFrame = isWatchLevel() ? 15 : isPracticeLevel() ? 12 : 9;
    const double quarterHeight = isWatchLevel() ? 100 : 160;
    song::Globals& song = song::global;
    song.songSpeed_origin = ticksAFrame * song.quarterTicks / usualQuarterTicks;
    song.blockLength = song.blockLength_origin = quarterHeight / song.quarterTicks;
}

/// A song of long notes only would show few of them at a time. Its sections are measured by how long they
/// sound: shrunk to the silences between far-apart notes, the strip would take longer to fall to its first
/// note than they take to pass. A song with notes that the grid rounds to no time has nothing shorter to
/// fit, and keeps its scale.
void shrinkToFit(double smallestSection) {
    constexpr double tallestSmallest = 80;
    if (smallestSection >= song::noSmallestSection) return;
    if (smallestSection > tallestSmallest) song::global.blockLength *= tallestSmallest / smallestSection;
}

}  // namespace

bool loadSong() {
    if (!app::global.fromMenuRoom) chooseStandInSong();
    resetPlayback();
    if (song::create_Arr_clean_fives_From_Midi() == song::unplayableSong) return false;

    song::quantize_clean_fives_by_duration(quantiserGrid);
    if (song::isImported()) scaleImportedSong();
    shrinkToFit(song::cutArrCleanByChannel_new(song::global.channelForGame));
    return true;
}

Strip buildStrip() {
    const song::Globals& song = song::global;
    TileStack stack = SectionSearch_ZUB(
        song.arr, {.played = song::fallingNoteRule(song.channel_statistics, song.channelForGame, 0).channels,
                   .blockLength = song.blockLength,
                   .topScreen = isMasterLevel() ? masterStartLine : startLine});
    colourTiles(stack.tiles);
    return Strip(std::move(stack));
}

}  // namespace game
