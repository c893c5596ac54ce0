/*
 * Checks which channels a song offers the player, in what order, and with which instruments. Most
 * tests build bare note-ons with recordsOf, and playable sends them through surveyChannels and
 * listPlayable under the given rules. The lists begin with 0, the entry for all channels.
 */
#include "song/channels.h"

#include <gmock/gmock.h>

namespace song {
namespace {

using testing::ElementsAre;

// The defaults make a part that just qualifies: 20 notes, all well inside the keyboard.
struct Part {
    int channel;
    int noteCount = 20;
    int note = 60;
};

Records recordsOf(const std::vector<Part>& parts) {
    Records records;
    for (const Part& part : parts) {
        records.insert(records.end(), part.noteCount,
                       {0, EventType::eventNoteOn, part.channel, part.note, 80});
    }
    return records;
}

std::vector<int> playable(const Records& records, const ChannelRules& rules = {}) {
    return listPlayable(surveyChannels(records, rules)).channels_available;
}

TEST(Channels, BarsSparsePartsDrumsAndPartsThatLeaveTheKeyboard) {
    EXPECT_THAT(playable(recordsOf({{10, 200}, {1, 19}, {2, 20}})), ElementsAre(0, 2));
    // One stray note bars a whole channel: channels 1 and 2 have 20 good notes each, but also a 20
    // and a 109. Channels 3 and 4 sit on the limits, 21 and 108, and pass.
    EXPECT_THAT(playable(recordsOf({{1}, {1, 1, 20}, {2}, {2, 1, 109}, {3, 20, 21}, {4, 20, 108}})),
                ElementsAre(0, 3, 4));
}

TEST(Channels, KeepsTheAccompanimentOfABuiltInSongFromThePlayer) {
    const Records records = recordsOf({{1}, {3}, {5}});
    EXPECT_THAT(playable(records), ElementsAre(0, 1, 3));
    EXPECT_THAT(playable(records, {.channel_3_is_decoration = true}), ElementsAre(0, 1));
    EXPECT_THAT(playable(records, {.imported = true, .channel_3_is_decoration = true}),
                ElementsAre(0, 1, 3, 5));
}

TEST(Channels, GoesByTheLastProgram) {
    Records records = recordsOf({{1}, {2}});
    // The program 126 reaches isSilent as 127. Channel 1 moves on to 40 and stays playable, while
    // channel 2 ends on the silent one.
    for (const auto& [channel, program] : {std::pair{1, 126}, {1, 40}, {2, 126}}) {
        records.push_back({0, EventType::eventProgram, channel, program});
    }
    EXPECT_THAT(playable(records, {.isSilent = [](int program) { return program == 127; }}),
                ElementsAre(0, 1));
}

TEST(Channels, GivesTheHandsTheirInstruments) {
    const auto programs = [](HandInstruments hands) {
        ChannelStatistics channels;
        channels.fill({.originalProgram = 7});
        applyHandInstruments(channels, hands);
        return std::array{channels[1].originalProgram, channels[2].originalProgram,
                          channels[3].originalProgram};
    };
    EXPECT_THAT(programs({}), ElementsAre(7, 7, 1));
    // With no decoration instrument given, channel 3 takes the right hand's.
    EXPECT_THAT(programs({.right = 41}), ElementsAre(41, 7, 41));
    EXPECT_THAT(programs({.left = 47, .right = 41, .decoration = 12}), ElementsAre(41, 47, 12));
}

TEST(Channels, SwapsTheGameChannelIntoTheFirstSlot) {
    PlayableChannels lists = listPlayable(surveyChannels(recordsOf({{1}, {2}, {4}}), {}));
    // Neither 0 nor the absent channel 3 changes anything; 4 then trades places with 1. The
    // reverse table maps a channel to its slot, so channel 4 gives 1 and channel 1 gives 3.
    for (const int channel : {allChannels, 3, 4}) lists.putFirst(channel);
    EXPECT_THAT(lists.channels_available, ElementsAre(0, 4, 2, 1));
    EXPECT_THAT(lists.channels_available_origin, ElementsAre(0, 1, 2, 4));
    EXPECT_EQ(lists.channels_available_reverse, (std::array<int, 17>{0, 3, 2, 0, 1}));
}

}  // namespace
}  // namespace song
