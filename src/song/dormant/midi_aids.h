// Small developer aids around song files and their records.
#pragma once

#include "song/section.h"

namespace song {

/// Writes "newFile.MID", a song of two notes, to the player's data.
bool manual_midiFile_create();

/// Dumps the chosen song's file to the debug console.
void printAllMidiBytes();
void printSection(int tileNumber, const Section& section);

/// Moves every pitched note; the drums and all other records stay as they are.
void transposeSongBy(Records& records, int shift);

/// A hook for effects on single notes, which reports the two that it knows.
void messageIsEffect(int note);

}  // namespace song
