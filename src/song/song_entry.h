// What the menu knows about a song. In the catalogue's JSON a list of songs is flat: 40 values a song.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace song {

constexpr int songNumberOfDetails = 40;

// Two values of `fileName_Text` name no lyrics file.
constexpr std::string_view noText = "noText";
constexpr std::string_view splitted_to_piano = "splitted_to_piano";

/// The members stand in the order of the JSON values, and start as those of an imported song. Speeds are in
/// fileTicks a frame at 120 beats per minute. A member marked "kept" is only carried from file to file.
struct SongEntry {
    std::string composer;
    std::string songName;           ///< a translation key
    bool fullAutomaticMidi = true;  ///< kept
    double songSpeed1 = 16.5;       ///< watch
    double songSpeed2 = 16.5;       ///< practice
    double songSpeed3 = 16.5;       ///< master
    double blockLength123 = 1;      ///< their tile-length factor
    double songSpeed456 = 16.5;     ///< the tiles game
    double blockLength456 = 1;
    double decayTime = 30;  ///< milliseconds over which a released note fades
    bool useTempo = true;   ///< the file's tempo changes act
    double tempoFactor = 1;
    bool allowPedal = true;
    double maxPedalNotes = 3;  ///< kept
    double maxChan = 38;       ///< kept
    double unused15 = 30;      ///< kept
    std::string fileName_Text{noText};
    std::string fileName;  ///< the song file; also names the song's section in the settings file
    bool onlyRightHand = false;
    double rangeRightHand = 0;  ///< kept
    double rangeLeftHand = 0;   ///< kept
    bool unused21 = false;      ///< kept
    bool show_two_hands = false;
    double enableWatch = 1;           ///< kept
    double enablePractice = 1;        ///< kept
    double enableMaster = 1;          ///< kept
    double enableTileGame = 1;        ///< kept
    double finalAddAcceleration = 0;  ///< speed gained over a tiles game; 0 for the usual
    double addDifficulty = 0;         ///< speed step between the tiles levels; 0 for the usual
    int instrument_hand_left = 0;     ///< General MIDI programs from 1; 0 keeps the file's
    int instrument_hand_right = 0;
    int instrument_hand_decoration = 0;
    bool channel_3_is_decoration = false;
    bool accurate_blocks = false;
    double empty9 = 0;  ///< kept; five more unused values follow in the JSON

    bool operator==(const SongEntry&) const = default;
};

nlohmann::json toFlatJson(const std::vector<SongEntry>& entries);
/// Empty when the values are not whole entries. Numbers and booleans may stand for each other.
std::optional<std::vector<SongEntry>> fromFlatJson(const nlohmann::json& values);

}  // namespace song
