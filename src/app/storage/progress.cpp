#include "app/storage/progress.h"

#include <algorithm>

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

/// Empty for a level without medals.
std::string medalKey(GameLevel level, Mode mode = {}) {
    const std::string ending = mode.sheet ? "_sheet" : "";
    switch (level) {
        case levelWatch: return "medalsEasy" + ending;
        case levelPractice: return (mode.realPiano ? "medalsRealP" : "medalsMedium") + ending;
        case levelMaster: return "medalsHard" + ending;
        case levelTilesEasy: return "medalsEasy_4";
        case levelTilesMedium: return "medalsMedium_5";
        case levelTilesHard: return "medalsHard_6";
        default: return "";
    }
}

}  // namespace

SongProgress read_item_info_achievements_ini(const Settings& settings, std::string_view song) {
    const auto count = [&](GameLevel level, Mode mode = {}) {
        return settings.integer(song, medalKey(level, mode));
    };
    const auto medals = [&](bool sheet) {
        return Medals{.easy = count(levelWatch, {sheet}),
                      .medium = count(levelPractice, {sheet}),
                      .hard = count(levelMaster, {sheet}),
                      .realPiano = count(levelPractice, {.sheet = sheet, .realPiano = true})};
    };
    return {.medals = medals(false),
            .medals_sheet = medals(true),
            .medalsEasy_4 = count(levelTilesEasy),
            .medalsMedium_5 = count(levelTilesMedium),
            .medalsHard_6 = count(levelTilesHard),
            .highscore = settings.number(song, pointsKey),
            .percentageScore = settings.number(song, percentageKey),
            .isLiked = settings.number(song, likeKey) == 1};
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
    global.playerCoins =
        std::clamp(Settings{}.number(playerSection, coinsKey, startingCoins), 0.0, mostCoins);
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
