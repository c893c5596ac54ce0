// The songs that are built into the program as input for the song-data tools.
#pragma once

#include "song/dormant/number_list.h"

namespace song {

/// "Ode to Joy" on channel 1, with pedal and a tempo that broadens at the end.
NumberList arrayMidi_ToBuffer();
/// "Frère Jacques" as a round on channels 1 and 2.
NumberList TestArrayOveritingSong();
/// The empty song.
NumberList arrayTavnit();

}  // namespace song
