/*
 * Builds the static list of instrument banks that the registry indexes and loads from. Small
 * helpers compose each row's playing rules from a loop type, a release time and a volume, so a row
 * reads as one expression. The registry maps programs and bank ids to row positions, and start-up
 * loads the notes in the same row order, so one position serves both the rules and the loaded
 * notes. Voices then read the rules on each start and release, while pathOf turns a row's sample
 * entry into a file path.
 */
#include "sound/banks/bank_table.h"

namespace sound {
namespace {

// VoiceMap::start sets no fade on such a voice. Under the sustain pedal a note-off still fades it,
// because SongVoices::releaseNote holds back only decaying banks.
constexpr general_programInfo oneShot{LoopType::oneShot};
// A sustained voice keeps its gain until something fades it, so each note needs its note-off or a
// lifted finger to end. The pedal does not prolong it.
constexpr general_programInfo sustained{LoopType::sustained};

// The time counts from the start of the note, not from its release: VoiceMap::start begins the
// fade to zero at once. A piano note at 5000 is therefore silent after five seconds even while its
// key is held. The values are given by position, so they depend on the order of the members in
// general_programInfo.
constexpr general_programInfo decaying(double milliseconds) {
    return {LoopType::decaying, milliseconds};
}

// Sets how long a note of the free keyboard takes to fade once the finger lifts; song notes get
// their release time from the caller of releaseNote instead. The rules come in by value, so the
// shared constants stay unchanged and the helpers can be nested: released(decaying(1500), 200)
// keeps the decay of 1500 and adds a release of 200.
constexpr general_programInfo released(general_programInfo rules, double milliseconds) {
    rules.decayTime_free_practice = milliseconds;
    return rules;
}

// SongVoices::gainOf multiplies a song note's loudness by this factor. The free keyboard and
// playNote_manual pass their own gain and are not scaled by it.
constexpr general_programInfo atVolume(general_programInfo rules, double channelVolume) {
    rules.channelVolume = channelVolume;
    return rules;
}

}  // namespace

// The name is built from fileNote, never from baseNote. The glockenspiel entry {86, 128, 94} gives
// "Sounds/p10_glockenspiel/glockenspiel_86.WAV", although its base note is 94. The number is
// written without padding, so folder, stem and fileNote must match the file on disk exactly.
std::string BankRow::pathOf(const SampleRange& sample) const {
    return "Sounds/" + std::string(folder) + "/" + std::string(stem) + "_" + std::to_string(sample.fileNote) +
           ".WAV";
}

// The table is built on the first call and lives until the program ends, so references to its rows
// and rules stay valid. In each sample list lastNote must ascend, since a file begins where the
// one before it stopped: in the piano row, {29, 32} after {26, 27} serves notes 28 to 32. The last
// entry of every melodic list ends at 128, which leaves no gap at the top. A program belongs to
// one row at most; if two claimed it, the later row would win in the registry. The silence row
// must stay, as unknown banks resolve to it.
const std::vector<BankRow>& bankTable() {
    // clang-format off
    static const std::vector<BankRow> table = {
        {1, "Piano", "p1_piano", "piano", {1, 2, 3, 4, 5, 6}, atVolume(decaying(5000), 0.6),
         {{26, 27}, {29, 32}, {34, 36}, {38, 42}, {44, 46}, {48, 51}, {53, 56}, {58, 59}, {60, 62},
          {63, 70}, {75, 79}, {81, 84}, {86, 89}, {91, 94}, {96, 128}}},
        {7, "harpsichord", "p7_harpsichord", "harpsichord", {7}, decaying(4000),
         {{37, 41}, {45, 50}, {53, 60}, {65, 84}, {93, 128}}},
        {9, "Celesta", "p9_celesta", "celesta", {9, 11}, decaying(4000),
         {{63, 65}, {69, 74}, {78, 83}, {87, 93}, {99, 128}}},
        {10, "Glockenspiel", "p10_glockenspiel", "glockenspiel", {10}, decaying(4000),
         {{68, 80}, {86, 128, 94}}},
        {12, "Vibraphone", "p12_vibraphone", "vibraphone", {12, 13, 14, 15, 16}, decaying(2000),
         {{46, 50}, {53, 58}, {62, 67}, {70, 77}, {83, 85}, {84, 128}}},
        {19, "Organ", "p19_churchOrgan", "pipeOrgan", {17, 18, 19, 20, 21}, sustained,
         {{36, 50}, {58, 64}, {70, 80}, {90, 95, 82}, {106, 128, 94}}},
        {22, "Accordion", "p22_accordion", "accordion", {22, 24}, sustained,
         {{54, 56}, {58, 60}, {62, 64}, {66, 68}, {70, 72}, {74, 76}, {78, 80}, {82, 84}, {86, 88},
          {90, 92}, {94, 96}, {98, 128}}},
        {23, "Harmonica", "p23_harmonica", "harmonica", {23}, sustained,
         {{64, 66}, {69, 73}, {76, 78}, {81, 84}, {88, 91}, {95, 128}}},
        {25, "Acoustic Guitar", "p25_guitar_steel", "guitar_steel", {8, 25}, decaying(1500),
         {{40, 43}, {45, 47}, {50, 53}, {55, 57}, {59, 62}, {64, 65}, {67, 68}, {70, 71}, {73, 74},
          {76, 128}}},
        {26, "Guitar (jazz)", "p26_guitar_jazz", "guitar_jazz", {26, 27, 28, 29}, decaying(2200),
         {{40, 40}, {42, 43}, {45, 46}, {48, 49}, {50, 51}, {53, 54}, {55, 57}, {58, 59}, {60, 62},
          {63, 64}, {66, 66}, {67, 69}, {71, 72}, {73, 74}, {76, 128}}},
        {30, "Overdriven Guitar", "p30_Overdriven_Guitar", "overdrivenGuitar", {30}, sustained,
         {{40, 42}, {45, 46}, {48, 50}, {52, 55}, {57, 65}, {69, 128}}},
        {31, "Distortion Guitar", "p31_guitarDistortion", "guitarDistortion", {31}, sustained,
         {{40, 42}, {45, 46}, {50, 52}, {55, 56}, {59, 61}, {64, 64}, {67, 69}, {71, 73}, {76, 78},
          {81, 128}}},
        {32, "Guitar Harmonics", "p32_Guitar_Harmonics", "guitar_Harmonics", {32}, sustained,
         {{58, 71}, {72, 128}}},
        {33, "Acoustic Bass", "p33_acoustic_bass", "acoustic_bass", {33, 34, 35}, atVolume(decaying(1500), 1),
         {{36, 47}, {52, 60}, {64, 75}, {80, 128}}},
        {36, "Fretless Bass", "p36_Fretless_Bass", "fretless_Bass", {36, 39, 40}, decaying(1500),
         {{44, 51}, {56, 59}, {62, 64}, {68, 128}}},
        {37, "Slap Bass", "p37_slapBass1", "slapBass1", {37, 38}, released(decaying(1500), 200),
         {{28, 29}, {31, 35}, {40, 44}, {48, 53}, {57, 79}, {69, 128}}},
        {41, "Violin", "p41_violin", "violin", {41, 42, 45, 46}, released(sustained, 200),
         {{55, 56}, {58, 61}, {63, 64}, {66, 68}, {70, 71}, {73, 74}, {76, 77}, {78, 81}, {83, 85},
          {87, 88}, {90, 128}}},
        {43, "Cello", "p43_cello", "cello", {43, 44}, released(sustained, 200),
         {{37, 37}, {39, 39}, {41, 42}, {44, 47}, {51, 51}, {54, 56}, {59, 60}, {64, 64}, {65, 66},
          {69, 69}, {71, 72}, {75, 78}, {87, 92}, {99, 128}}},
        {47, "Harp", "p47_Orchestral_Harp", "orchestral_Harp", {47}, decaying(1200),
         {{52, 55}, {60, 72}, {78, 88}, {93, 128}}},
        {48, "Timpani", "p48_Timpani", "timpani", {48}, oneShot,
         {{58, 128}}},
        {52, "Synth Strings", "p52_Synth_Strings_2", "synth_Strings", {49, 50, 51, 52},
         released(sustained, 200),
         {{57, 60}, {69, 75}, {81, 128}}},
        {53, "Choir Aahs", "p53_choir_Aahs", "aahhs_voice", {53, 54, 55}, sustained,
         {{60, 128}}},
        {56, "Orchestra Hit", "p56_Orchestra_Hit", "orchestra_Hit", {56}, oneShot,
         {{56, 128}}},
        {57, "Trumpet", "p57_trumpet", "trumpet", {57, 60, 61, 62, 63, 64}, sustained,
         {{58, 61}, {64, 66}, {69, 71}, {74, 75}, {78, 82}, {85, 86}, {89, 128}}},
        {58, "Trombone", "p58_Trombone", "trombone", {58}, sustained,
         {{37, 42}, {47, 50}, {52, 54}, {57, 60}, {62, 65}, {67, 70}, {72, 128}}},
        {59, "Tuba", "p59_Tuba", "tuba", {59}, sustained,
         {{30, 33}, {38, 40}, {42, 44}, {46, 128}}},
        {65, "Saxophone", "p65_sax_alto", "sax_alto", {65, 66, 67, 68}, sustained,
         {{53, 53}, {55, 56}, {58, 61}, {67, 67}, {69, 71}, {76, 128}}},
        {69, "Oboe", "p69_oboe", "oboe", {69}, sustained,
         {{61, 64}, {66, 68}, {70, 73}, {76, 79}, {81, 83}, {84, 95}, {96, 128}}},
        {70, "English Horn", "p70_englishHorn", "englishHorn", {70}, sustained,
         {{58, 59}, {61, 63}, {66, 68}, {70, 71}, {73, 75}, {78, 78}, {80, 92}, {92, 128}}},
        {71, "Bassoon", "p71_bassoon", "bassoon", {71}, sustained,
         {{36, 39}, {40, 45}, {48, 48}, {50, 50}, {52, 55}, {58, 58}, {60, 60}, {62, 63}, {66, 67},
          {68, 70}, {71, 73}, {74, 128}}},
        {72, "Clarinet", "p72_clarinet", "clarinet", {72, 73, 79, 80}, sustained,
         {{53, 54}, {58, 61}, {64, 67}, {70, 73}, {76, 79}, {82, 128}}},
        {74, "Flute", "p74_flute", "flute", {74, 76}, released(sustained, 50),
         {{61, 61}, {63, 63}, {67, 67}, {70, 70}, {73, 73}, {76, 76}, {79, 79}, {82, 82}, {85, 85},
          {88, 88}, {91, 91}, {94, 128}}},
        {75, "Recorder", "p75_Recorder", "recorder", {75}, sustained,
         {{62, 65}, {69, 69}, {71, 72}, {74, 77}, {80, 128}}},
        {77, "Blown bottle", "p77_Blown_bottle", "bottle_Blow", {77, 78}, sustained,
         {{42, 128}}},
        {82, "Sawtooth", "p82_Lead2_sawtooth", "sawtooth", {82}, atVolume(sustained, 0.6),
         {{60, 83}, {84, 128}}},
        {84, "Chiff", "p84_Lead4_chiff", "chiff_Flute", {84}, sustained,
         {{62, 128}}},
        {106, "Banjo", "p106_banjo", "banjo", {106, 119}, oneShot,
         {{54, 60}, {66, 74}, {78, 128}}},
        {percussionBank, "Percussion", "", "", {0}, oneShot, {}},
        {silenceBank, "Error=silence", "", "", {}, oneShot, {}},
    };
    // clang-format on
    return table;
}

}  // namespace sound
