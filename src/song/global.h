// The chosen song: what the menu knows of it, what loading made of its file, and how fast it moves.
#pragma once

#include <algorithm>
#include <string>

#include "app/text/fitted_name.h"
#include "song/channels.h"
#include "song/opening.h"
#include "song/scales.h"
#include "song/section.h"
#include "song/song_entry.h"

namespace song {

struct Globals {
    // Set by selectSongGlobals, from the song's entry.
    std::string songName;      ///< translated
    app::ShownName songTitle;  ///< the same, in the form that a long one is cut in
    std::string fileName;
    std::string fileName_Text{noText};
    bool onlyRightHand = false;  ///< the game offers no hand selector
    bool show_two_hands = false;
    bool channel_3_is_decoration = false;
    bool accurate_blocks = false;
    HandInstruments handInstruments;
    double finalAddAcceleration = 0.13;
    double decayTime = 30;  ///< milliseconds over which a released note fades
    bool useTempo = true;
    bool allowPedal = true;
    /// The chord channel is shown on the chord panel, not played. No song asks for it, so it stays false.
    bool hasChords = false;

    // The player's choices.
    int channelForGame = 1;                     ///< the played channel, or allChannels
    int transpose_shift = 0;                    ///< semitones
    Spelling sharp_or_bemol = Spelling::sharp;  ///< of the key in force, which follows the transposition

    // Set by the reader.
    Records arrClean;
    double quarterTicks = quarter_ticks_app;  ///< fileTicks in a quarter note
    double time_waste = 0;                    ///< the silence before the first note, in fileTicks
    double barsFrom = 0;                      ///< where the opening time signature stands, in fileTicks
    std::vector<double> barsMayBeginAt;       ///< where copies of it stand before the first note
    Scale song_scale;                         ///< the song's own key
    ChannelStatistics channel_statistics;     ///< the instrument picker may change the programs
    PlayableChannels playable;
    PartControls twoHands_or_instruments = PartControls::twoHands;
    bool refusalTold = false;  ///< the last read refused its song, and has told the player why

    // Set by the cutter.
    Sections arr;
    Opening opening;
    int noteLowest = highestNote;  ///< of the played channel; 127 and -1 when all channels are played
    int noteHighest = -1;
    int noteLowest_allChannels = highestNote;
    int noteHighest_allChannels = -1;
    int noteLowest_pitched = highestNote;  ///< of every channel but the drums: what a transposition moves
    int noteHighest_pitched = -1;
    int minVolume = 10;  ///< the song's softest and loudest velocity, never equal
    int maxVolume = 120;

    // Each frame the tiles move by songSpeed * blockLength * speedListen * acceleration.
    double songSpeed = -1;               ///< fileTicks a frame, at the tempo in force
    double songSpeed_origin = -1;        ///< the same at 120 beats per minute
    double tempoFactor = standardTempo;  ///< the tempo in force, in beats per minute
    double blockLength = 0.5;            ///< room units a fileTick
    double blockLength_origin = 0.5;     ///< what a restart goes back to
    double speedListen = 0.8;            ///< the player's speed setting
    double acceleration = 1;
    /// The speed slider's track stands for 15 % to 150 % of this share of the song's speed. A slower try
    /// leaves it at the speed factor, or at 1 where the handle must show the speed that the song moves at.
    double sliderFactor = 1;
    double addY = 0;       ///< this frame's move
    double totalAddY = 0;  ///< the sum of the moves
};

inline Globals global;

/// Brings the song's speed to this many beats per minute, within the tempos that a learner can follow.
inline void setTempo(double beatsPerMinute) {
    global.tempoFactor = std::clamp(beatsPerMinute, slowestTempo, fastestTempo);
    global.songSpeed = global.songSpeed_origin / standardTempo * global.tempoFactor;
}

}  // namespace song
