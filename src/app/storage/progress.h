// What the player has achieved: coins, and for each song medals, a best score and a like. A song's
// section of the settings is named by its path.
#pragma once

#include <string_view>

#include "app/game_level.h"
#include "app/storage/settings.h"

namespace app {

/// How often each level of the keyboard game was played, with falling notes or with sheet music.
struct Medals {
    int easy = 0;    ///< watch
    int medium = 0;  ///< practice
    int hard = 0;    ///< master
    int realPiano = 0;
};

struct SongProgress {
    Medals medals;
    Medals medals_sheet;
    int medalsEasy_4 = 0;  ///< the three levels of the tiles game
    int medalsMedium_5 = 0;
    int medalsHard_6 = 0;
    double highscore = 0;
    double percentageScore = 0;  ///< of the game that set the high score
    bool isLiked = false;
};

/// It takes the open settings, so that a whole list of songs costs one reading of the file.
SongProgress read_item_info_achievements_ini(const Settings& settings, std::string_view song);
/// The medals of a level played with falling notes, or of a level of the tiles game; 0 for a level
/// without medals.
int medalsOf(const SongProgress& progress, GameLevel level);

/// Counts a medal for the level and mode of the game being played.
void update_ini_MEDALS();
/// Counts a watch medal of the falling notes, whatever is being played.
void addWatchMedal(std::string_view song);

/// Keeps the score of the song being played if it beats the best so far, and says whether it did.
bool write_ini_new_highscore(double newFinalScore, double newPercentageScore);

void ini_write_update_like(std::string_view song, bool liked);

/// Both move the coins between the settings and `global.playerCoins`.
void read_ini_score();
void write_ini_score();

/// Forgets every setting and all progress, and leaves the player these coins.
void eraseProgress(double coins);
/// The developer's reset: a fresh installation's settings, and the menu built anew from them.
void deleteAllAcheivements_zub();

}  // namespace app
