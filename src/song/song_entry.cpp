/*
 * Converts song entries to and from a flat JSON array, with one table of member pointers serving
 * both directions. A member's place in that table is its place in the JSON, so reordering the
 * table changes the format. The member's type picks the `take` overload that checks and stores its
 * value.
 */
#include "song/song_entry.h"

#include <array>
#include <nlohmann/json.hpp>
#include <variant>

namespace song {
namespace {

using nlohmann::json;
using E = SongEntry;
using Field = std::variant<std::string E::*, double E::*, bool E::*, int E::*>;

// clang-format off
constexpr auto fields = std::to_array<Field>({
    &E::composer, &E::songName, &E::fullAutomaticMidi, &E::songSpeed1, &E::songSpeed2,
    &E::songSpeed3, &E::blockLength123, &E::songSpeed456, &E::blockLength456, &E::decayTime,
    &E::useTempo, &E::tempoFactor, &E::allowPedal, &E::maxPedalNotes, &E::maxChan,
    &E::unused15, &E::fileName_Text, &E::fileName, &E::onlyRightHand, &E::rangeRightHand,
    &E::rangeLeftHand, &E::unused21, &E::show_two_hands, &E::enableWatch, &E::enablePractice,
    &E::enableMaster, &E::enableTileGame, &E::finalAddAcceleration, &E::addDifficulty, &E::instrument_hand_left,
    &E::instrument_hand_right, &E::instrument_hand_decoration, &E::channel_3_is_decoration, &E::accurate_blocks,
    &E::empty9,
});
// clang-format on

constexpr int lastProgram = 128;

// Text is taken from a JSON string only; a number is refused, not converted. Like the other
// overloads, it leaves the target alone when it refuses.
bool take(const json& value, std::string& text) {
    if (value.is_string()) text = value.get<std::string>();
    return value.is_string();
}

bool take(const json& value, double& number) {
    if (value.is_boolean()) number = value.get<bool>();
    if (value.is_number()) number = value.get<double>();
    return value.is_boolean() || value.is_number();
}

bool take(const json& value, bool& flag) {
    double number = 0;
    if (!take(value, number)) return false;
    // Any number but 0 is true, so 0.5 is as well.
    flag = number != 0;
    return true;
}

bool take(const json& value, int& program) {
    double number = 0;
    // This overload serves instrument programs, so another int member in the table would also be
    // held to 0 to 128. A fraction is cut off: 4.7 becomes 4.
    if (!take(value, number) || number < 0 || number > lastProgram) return false;
    program = static_cast<int>(number);
    return true;
}

}  // namespace

json toFlatJson(const std::vector<SongEntry>& entries) {
    json values = json::array();
    for (const SongEntry& entry : entries) {
        for (const Field& field : fields)
            std::visit([&](auto member) { values.push_back(entry.*member); }, field);
        // The table has 35 members, so five zeros fill the row up to 40.
        values.insert(values.end(), songNumberOfDetails - fields.size(), 0);
    }
    return values;
}

std::optional<std::vector<SongEntry>> fromFlatJson(const json& values) {
    // An empty array passes and gives an empty list, which is not the same as no list.
    if (!values.is_array() || values.size() % songNumberOfDetails != 0) return std::nullopt;
    std::vector<SongEntry> entries(values.size() / songNumberOfDetails);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The file name has index 17, so in row 2 it is value 97. The five filler values at
            // the end of a row are not looked at.
            const json& value = values[row * songNumberOfDetails + i];
            const auto takeInto = [&](auto member) { return take(value, entries[row].*member); };
            // One unfit value rejects the whole list, not just its row.
            if (!std::visit(takeInto, fields[i])) return std::nullopt;
        }
    }
    return entries;
}

}  // namespace song
