// Medals, scores and likes in the settings file.
#include "app/storage/progress.h"

#include <fmt/format.h>

#include <filesystem>

#include "app/frame_fixture.h"

namespace app {
namespace {

using Progress = FrameFixture;
// Spaces, dots, a comma and above all brackets, which also mark the sections of an ini file: the
// name must still lead back to the same entry.
constexpr std::string_view song = "songs/chopin/Op. 9, No. 2 [live].mid";

TEST_F(Progress, EachLevelAndModeCountsItsOwnMedal) {
    struct Case {
        GameLevel level;
        bool sheet, realPiano;
        std::string stored;
    };
    // The sheet mode adds a suffix to the medal's key but not to song_was_practiced, which the
    // practice level alone writes. The real piano has a count of its own only in practice: at the
    // master level its medal goes to medalsHard_sheet like any other. Free piano stores nothing.
    for (const Case& played :
         std::vector<Case>{{levelWatch, false, false, "[s]\nmedalsEasy=2\n"},
                           {levelWatch, true, false, "[s]\nmedalsEasy_sheet=2\n"},
                           {levelPractice, false, false, "[s]\nmedalsMedium=2\nsong_was_practiced=2\n"},
                           {levelPractice, false, true, "[s]\nmedalsRealP=2\nsong_was_practiced=2\n"},
                           {levelPractice, true, true, "[s]\nmedalsRealP_sheet=2\nsong_was_practiced=2\n"},
                           {levelMaster, true, true, "[s]\nmedalsHard_sheet=2\n"},
                           {levelTilesEasy, false, false, "[s]\nmedalsEasy_4=2\n"},
                           {levelFreePiano, false, false, ""}}) {
        // Starts each row from an empty file, since the counts add up and the whole content is
        // compared.
        data.write("achievements.ini", "");
        global.currentMidiFile = "s";
        global.currentGameLevel = played.level;
        global.sheet_merged_app_mode = played.sheet;
        global.pitchDetection = played.realPiano;
        // Two calls must give 2, which shows that the stored count is read and raised, not just
        // set to 1.
        update_ini_MEDALS();
        update_ini_MEDALS();
        EXPECT_EQ(data.read("achievements.ini"), played.stored);
    }
}

// A score has to be higher than the stored one: 0 does not beat an empty entry, and a second 1000
// is refused although its percentage is 99. The percentage goes with its score, so 70 replaces 80
// when 1000 replaces 900.
TEST_F(Progress, OnlyABetterScoreIsKeptAndARowReadsItBack) {
    global.currentMidiFile = song;
    EXPECT_FALSE(write_ini_new_highscore(0, 10));
    EXPECT_TRUE(write_ini_new_highscore(900, 80));
    EXPECT_TRUE(write_ini_new_highscore(1000, 70));
    EXPECT_FALSE(write_ini_new_highscore(1000, 99));
    ini_write_update_like(song, true);
    addWatchMedal(song);

    // A newly made Settings reads the values back from what was stored. The watch medal must show
    // among the falling notes' medals and leave the sheet's count at 0.
    const SongProgress progress = read_item_info_achievements_ini(Settings{}, song);
    EXPECT_EQ(progress.highscore, 1000);
    EXPECT_EQ(progress.percentageScore, 70);
    EXPECT_TRUE(progress.isLiked);
    EXPECT_EQ(progress.medals.easy, 1);
    EXPECT_EQ(progress.medals_sheet.easy, 0);
}

TEST_F(Progress, TheStoredCoinsAreReadWhole) {
    // Amounts of six digits and more, an exponent and a negative number are kept as they are. What
    // is no finite number gives 50, the same amount as when nothing is stored.
    const struct {
        std::string_view stored;
        double coins;
    } cases[] = {{"1234", 1234}, {"99999", 99'999}, {"100000", 100'000}, {"1234567", 1'234'567},
                 {"1e19", 1e19}, {"-5", -5},        {"nan", 50},         {"inf", 50},
                 {"many", 50}};
    for (const auto& [stored, coins] : cases) {
        data.write("achievements.ini", fmt::format("[player1]\nscore={}\n", stored));
        read_ini_score();
        EXPECT_EQ(global.playerCoins, coins) << stored;
    }
}

TEST_F(Progress, EachMedalIsReadBackIntoItsOwnCount) {
    using Count = int (*)(const SongProgress&);
    // Each row pairs a way of playing with the one field that its medal must reach. The lambdas
    // capture nothing, so they convert to the plain function pointer Count.
    const struct {
        GameLevel level;
        bool sheet, realPiano;
        Count count;
    } cases[] = {
        {levelWatch, false, false, [](const SongProgress& p) { return p.medals.easy; }},
        {levelPractice, false, false, [](const SongProgress& p) { return p.medals.medium; }},
        {levelPractice, false, true, [](const SongProgress& p) { return p.medals.realPiano; }},
        {levelMaster, false, false, [](const SongProgress& p) { return p.medals.hard; }},
        {levelWatch, true, false, [](const SongProgress& p) { return p.medals_sheet.easy; }},
        {levelPractice, true, false, [](const SongProgress& p) { return p.medals_sheet.medium; }},
        {levelPractice, true, true, [](const SongProgress& p) { return p.medals_sheet.realPiano; }},
        {levelMaster, true, true, [](const SongProgress& p) { return p.medals_sheet.hard; }},
        {levelTilesEasy, true, false, [](const SongProgress& p) { return p.medalsEasy_4; }},
        {levelTilesMedium, false, false, [](const SongProgress& p) { return p.medalsMedium_5; }},
        {levelTilesHard, false, false, [](const SongProgress& p) { return p.medalsHard_6; }},
    };
    // The sum of the eleven counts. If it is 1 while the expected count is also 1, the medal has
    // not been counted in a second field as well.
    const auto all = [](const SongProgress& p) {
        const auto sum = [](const Medals& m) { return m.easy + m.medium + m.hard + m.realPiano; };
        return sum(p.medals) + sum(p.medals_sheet) + p.medalsEasy_4 + p.medalsMedium_5 + p.medalsHard_6;
    };
    for (const auto& [level, sheet, realPiano, count] : cases) {
        data.write("achievements.ini", "");
        global.currentMidiFile = song;
        global.currentGameLevel = level;
        global.sheet_merged_app_mode = sheet;
        global.pitchDetection = realPiano;
        update_ini_MEDALS();
        const SongProgress progress = read_item_info_achievements_ini(Settings{}, song);
        EXPECT_EQ(count(progress), 1) << static_cast<int>(level) << sheet << realPiano;
        EXPECT_EQ(all(progress), 1) << static_cast<int>(level) << sheet << realPiano;
        // What a level's button wears counts falling notes on the screen's keys; the tiles game has no other.
        const bool onFallingNotes = (!sheet && !realPiano) || level >= levelTilesEasy;
        // A practice medal won on the real piano therefore gives 0 here, though it is stored. The
        // easy tiles row gives 1 even with the sheet mode on, because the tiles levels keep one
        // count for both modes.
        EXPECT_EQ(medalsOf(progress, level), onFallingNotes ? 1 : 0);
    }
}

// The starting 50 coins come from the reader alone; asking for them must not write them down.
TEST_F(Progress, ReadingCreatesNoFile) {
    read_ini_score();
    EXPECT_EQ(global.playerCoins, 50);
    EXPECT_FALSE(std::filesystem::exists(data.path() + "/achievements.ini"));
}

}  // namespace
}  // namespace app
