#include "app/storage/progress.h"

#include <array>
#include <string>

#include "app/global.h"
#include "app/rooms.h"
#include "runtime/engine.h"

namespace app {
namespace {

constexpr double startingCoins = 50;
constexpr std::string_view coinsKey = "score";
constexpr std::string_view pointsKey = "Points Achieved";
constexpr std::string_view percentageKey = "Percentage Achieved";
constexpr std::string_view likeKey = "isLiked";

struct Mode {
    bool sheet = false;
    bool realPiano = false;
};

/// Where the medals of a level are kept: under a key of the song's section, and in a count of its
/// progress. The keyboard game keeps those won with sheet music apart, under its key with "_sheet".
struct MedalPlace {
    GameLevel level;
    bool realPiano;  ///< won on a real piano
    std::string_view key;
    int Medals::*keyboard;     ///< of `medals`, or of `medals_sheet`
    int SongProgress::*tiles;  ///< in place of that, for the tiles game, which has no sheet music
};

constexpr std::array medalPlaces{
    MedalPlace{levelWatch, false, "medalsEasy", &Medals::easy, nullptr},
    MedalPlace{levelPractice, false, "medalsMedium", &Medals::medium, nullptr},
    MedalPlace{levelPractice, true, "medalsRealP", &Medals::realPiano, nullptr},
    MedalPlace{levelMaster, false, "medalsHard", &Medals::hard, nullptr},
    MedalPlace{levelTilesEasy, false, "medalsEasy_4", nullptr, &SongProgress::medalsEasy_4},
    MedalPlace{levelTilesMedium, false, "medalsMedium_5", nullptr, &SongProgress::medalsMedium_5},
    MedalPlace{levelTilesHard, false, "medalsHard_6", nullptr, &SongProgress::medalsHard_6},
};

/// None for a level without medals. A level that keeps no medals of the real piano apart counts them
/// with the others.
const MedalPlace* placeOf(GameLevel level, bool realPiano = false) {
    for (const bool apart : {realPiano, false}) {
        for (const MedalPlace& place : medalPlaces) {
            if (place.level == level && place.realPiano == apart) return &place;
        }
    }
    return nullptr;
}

std::string keyOf(const MedalPlace& place, bool sheet) {
    return std::string(place.key) + (sheet && place.keyboard ? "_sheet" : "");
}

/// Empty for a level without medals.
std::string medalKey(GameLevel level, Mode mode = {}) {
    const MedalPlace* place = placeOf(level, mode.realPiano);
    return place ? keyOf(*place, mode.sheet) : "";
}

/// Of a SongProgress, or of a const one.
template <typename Progress>
auto& countIn(Progress& progress, const MedalPlace& place, bool sheet) {
    if (place.tiles) return progress.*place.tiles;
    // Named first: GCC 12 applies `.*` to a copy of what a conditional yields.
    auto& medals = sheet ? progress.medals_sheet : progress.medals;
    return medals.*place.keyboard;
}

}  // namespace

SongProgress read_item_info_achievements_ini(const Settings& settings, std::string_view song) {
    SongProgress progress{.highscore = settings.number(song, pointsKey),
                          .percentageScore = settings.number(song, percentageKey),
                          .isLiked = settings.number(song, likeKey) == 1};
    for (const MedalPlace& place : medalPlaces) {
        for (const bool sheet : {false, true}) {
            if (sheet && place.tiles) continue;
            countIn(progress, place, sheet) = settings.integer(song, keyOf(place, sheet));
        }
    }
    return progress;
}

int medalsOf(const SongProgress& progress, GameLevel level) {
    const MedalPlace* place = placeOf(level);
    return place ? countIn(progress, *place, false) : 0;
}

void update_ini_MEDALS() {
    const std::string key =
        medalKey(global.currentGameLevel, {global.sheet_merged_app_mode, global.pitchDetection});
    if (key.empty()) return;
    Settings settings;
    settings.increment(global.currentMidiFile, key);
    if (global.currentGameLevel == levelPractice)
        settings.increment(global.currentMidiFile, "song_was_practiced");
}

void addWatchMedal(std::string_view song) {
    Settings{}.increment(song, medalKey(levelWatch));
}

bool write_ini_new_highscore(double newFinalScore, double newPercentageScore) {
    Settings settings;
    const bool isRecord = newFinalScore > settings.number(global.currentMidiFile, pointsKey);
    if (isRecord) {
        settings.setNumber(global.currentMidiFile, pointsKey, newFinalScore);
        settings.setNumber(global.currentMidiFile, percentageKey, newPercentageScore);
    }
    return isRecord;
}

void ini_write_update_like(std::string_view song, bool liked) {
    Settings{}.setNumber(song, likeKey, liked ? 1 : 0);
}

void read_ini_score() {
    global.playerCoins = Settings{}.number(playerSection, coinsKey, startingCoins);
}

void write_ini_score() {
    Settings{}.setNumber(playerSection, coinsKey, global.playerCoins);
}

void eraseProgress(double coins) {
    runtime::files().remove(settingsFile);
    Settings{}.setNumber(playerSection, coinsKey, coins);
}

void deleteAllAcheivements_zub() {
    eraseProgress(startingCoins);
    global.exitingMode = false;
    runtime::screens().goTo(rm_MENU_LANDSCAPE);
}

}  // namespace app
