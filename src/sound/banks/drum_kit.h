// The General MIDI drum kit: the keys that have a sample file, and those that borrow one.
#pragma once

#include <string>
#include <string_view>

namespace sound {

// Both fields go into the file name: {27, "High_Q"} gives
// "Sounds/p_channel_10_percussion/perc_27_High_Q.WAV". Changing a name, even its capitals,
// therefore means renaming the file. Names may repeat, as Ride_Cymbal does at 51 and 59, because
// the key keeps the paths apart.
struct Drum {
    int key = 0;
    std::string_view name;

    std::string path() const {
        return "Sounds/p_channel_10_percussion/perc_" + std::to_string(key) + "_" + std::string(name) +
               ".WAV";
    }
};

inline constexpr Drum drums[] = {
    {27, "High_Q"},          {28, "slap"},
    {29, "Scratch_Push"},    {30, "Scratch_Pull"},
    {31, "Sticks"},          {32, "SquareClick"},
    {33, "metronome_Click"}, {34, "Metronome_Bell"},
    {35, "bass_drum"},       {38, "Standard_snare"},
    {39, "Hand_Clap"},       {40, "Electric_Snare"},
    {41, "Low_Floor_Tom"},   {42, "Closed_Hi_hat"},
    {43, "High_Floor_Tom"},  {44, "Pedal_Hi_hat"},
    {45, "Low_Tom"},         {46, "Open_Hi_hat_my_shortened"},
    {47, "Low_Mid_Tom"},     {48, "High_Mid_Tom"},
    {49, "Crash1_Cymbal"},   {51, "Ride_Cymbal"},
    {52, "Chinese_Cymbal"},  {53, "Ride_Bell"},
    {55, "Splash_Cymbal"},   {56, "Cowbell"},
    {57, "Crash2_Cymbal"},   {58, "Vibra_Slap"},
    {59, "Ride_Cymbal"},     {60, "Bongo_High"},
    {61, "Bongo_Low"},       {62, "Conga_High_Mute"},
    {63, "Conga_High_Open"}, {65, "Timbale_High"},
    {66, "Timbale_Low"},     {67, "High_Agogo"},
    {69, "Cabasa"},          {70, "Maracas"},
    {71, "Short_Whistle"},   {72, "Long_Whistle"},
    {73, "Guiro_Short"},     {74, "Guiro_Long"},
    {75, "Claves"},          {76, "WoodBlock_High"},
    {77, "WoodBlock_Low"},   {78, "Cuica_Mute"},
    {79, "Cuica_Open"},      {80, "Triangle_Mute"},
    {81, "Triangle_Open"},   {82, "Shaker"},
    {83, "Jingle_Bell"},     {84, "Belltree"},
    {85, "Castanets"},       {86, "Surdo_Muted"},
    {87, "Surdo_Open"},
};

// Here `key` has no recording of its own and takes that of `fromKey`, shifted by `semitones`.
struct BorrowedDrum {
    int key = 0;
    int fromKey = 0;
    int semitones = 0;
};

// These six keys are exactly the gaps that `drums` leaves between 27 and 87, so together the two
// lists cover that range once. Every fromKey has its own file in `drums`; none points at another
// borrowed key.
inline constexpr BorrowedDrum borrowedDrums[] = {
    {36, 35, +1}, {37, 38, -4}, {50, 48, +2}, {54, 53, +4}, {64, 35, -5}, {68, 67, -5},
};

}  // namespace sound
