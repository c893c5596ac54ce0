/*
 * Copies the chosen entry into the shared song globals, together with the speed and tile length
 * that the level calls for. All of it is set before the file picker may open. The song's title and
 * whether it is imported both follow from its file name.
 */
#include "song/selection.h"

#include <cmath>

#include "app/global.h"
#include "app/text/right_to_left.h"
#include "app/text/translation.h"
#include "runtime/engine.h"
#include "song/global.h"
#include "song/import/imported_list.h"

namespace song {
namespace {

constexpr double usualFinalAcceleration = 0.13;
constexpr double usualDifficultyStep = 0.18;
/// A row with this file name stands for a file that the player is yet to pick.
constexpr std::string_view externalFile = "external";

double orUsual(double value, double usual) {
    // Zero means that the entry gives no value, so an entry cannot ask for a real zero.
    return value != 0 ? value : usual;
}

double speedOf(const SongEntry& entry, app::GameLevel level) {
    if (level == app::levelWatch) return entry.songSpeed1;
    if (level == app::levelPractice) return entry.songSpeed2;
    if (level == app::levelMaster) return entry.songSpeed3;
    // The tiles levels share one base speed and grow by the number of levels above the easiest.
    // Two levels up, at the usual step and a speed of 16.5, 1.36 * 16.5 is 22.44, rounded to 22.
    const int steps = static_cast<int>(level) - static_cast<int>(app::levelTilesEasy);
    return std::round((1 + steps * orUsual(entry.addDifficulty, usualDifficultyStep)) * entry.songSpeed456);
}

double blockLengthOf(const SongEntry& entry, app::GameLevel level) {
    // The comparison needs the watch, practice and master levels to stand before the tiles levels
    // in GameLevel. With a factor of 1 they get 0.4, and the tiles game gets 1.2 in portrait.
    if (level < app::levelTilesEasy) return 1.2 * entry.blockLength123 / 3;
    return 4 * entry.blockLength456 * (app::global.portrait ? 0.9 : 0.8) / 3;
}

void copyEntry(const SongEntry& entry) {
    // The title must be set first, as the drawn name is made from it.
    global.songTitle = titleOf(entry);
    global.songName = app::drawn(global.songTitle);
    global.fileName = entry.fileName;
    global.fileName_Text = entry.fileName_Text;
    global.onlyRightHand = entry.onlyRightHand;
    global.show_two_hands = entry.show_two_hands;
    global.channel_3_is_decoration = entry.channel_3_is_decoration;
    global.accurate_blocks = entry.accurate_blocks;
    global.handInstruments = {entry.instrument_hand_left, entry.instrument_hand_right,
                              entry.instrument_hand_decoration};
    global.finalAddAcceleration = orUsual(entry.finalAddAcceleration, usualFinalAcceleration);
    global.decayTime = entry.decayTime;
    global.useTempo = entry.useTempo;
    global.tempoFactor = entry.tempoFactor;
    global.allowPedal = entry.allowPedal;
    // The entry's old chord flag is not read: no song shows its chords.
    global.hasChords = false;
}

}  // namespace

void selectSongGlobals(const SongEntry& entry, app::GameLevel level, double blockLengthFactor) {
    app::global.currentGameLevel = level;
    app::global.room_game_re_entering = false;
    copyEntry(entry);
    global.songSpeed = global.songSpeed_origin = speedOf(entry, level);
    // The factor stretches the tile length alone; the speed stays as the entry and level give it.
    global.blockLength = global.blockLength_origin = blockLengthFactor * blockLengthOf(entry, level);
    // The file is still unread, so its key is unknown. Until then the song counts as C major,
    // spelled with sharps, and nothing remains of the previous song's key.
    global.song_scale = {};
    global.sharp_or_bemol = getSharpBemol(global.song_scale);
    if (entry.fileName == externalFile) runtime::dialogs().pickFile();
}

app::ShownName titleOf(const SongEntry& entry) {
    // An imported song is called after its file, in whatever language that was named.
    if (isImportedSongPath(entry.fileName)) return {entry.songName};
    return {app::getTranslation(entry.songName), true};
}

std::string shownTitle(const SongEntry& entry) {
    return app::drawn(titleOf(entry));
}

bool isImported() {
    // Looks at the globals, so it answers for the song that selectSongGlobals last set.
    return isImportedSongPath(global.fileName);
}

}  // namespace song
