// Loads the chosen song into the song globals when a game starts. The falling-note game reads, quantises
// and cuts by channel; the tiles game reads, finds the first speed and cuts in steps.
#pragma once

#include "song/channels.h"

namespace song {

struct Song;

/// Why the games would refuse the song, by the rules of an imported song or of the built-in one chosen.
/// Every game and the import ask this one rule.
Refusal refusalOf(const Song& song, bool imported);

/// The reader's result for a song that cannot be played; the game then goes back to the menu.
constexpr int unplayableSong = -1;

/// Reads `global.fileName`, and returns the number of its records. It also settles the song's key, its
/// playable channels with their instruments, the game channel and the controls for choosing another, and
/// scales `global.blockLength` to the file's ticks.
int create_Arr_clean_fives_From_Midi();

/// Tells the player that the song cannot be played, unless the read that refused it has said why already:
/// either way the player hears of it once.
void tellSongCannotBePlayed();

/// The grid is in appTicks.
void quantize_clean_fives_by_duration(double grid);

/// Sets the speed to the tempo of the first note.
void findFirstSpeed();

// Both cuts fill `global.arr`, the ranges and the opening, set the speed to the opening tempo, and return
// the length of the smallest section in room units, or this when no section takes time.
constexpr double noSmallestSection = 1'000'000;

/// A section for each group of notes of the channel, or of `allChannels`.
double cutArrCleanByChannel_new(int channel);
/// Sections of at least this fraction of a quarter note.
double cutArrCleanInSteps(double cut_ratio_to_quarters);

/// The length of the cut song with its leading silence, in appTicks.
double get_total_time_song();

}  // namespace song
