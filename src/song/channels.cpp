/*
 * Counts the notes of each channel, bars the channels that are unfit to play, and lists the rest
 * in numbered slots. The survey comes first, since the refusal, the slot list and the choice of
 * controls all build on its choosable flags. Hand instruments change only the programs, so flags
 * set earlier stay as they are.
 */
#include "song/channels.h"

#include <algorithm>

namespace song {
namespace {

constexpr int rightHandChannel = 1;
constexpr int leftHandChannel = 2;
constexpr int decorationChannel = 3;
constexpr int piano = 1;
/// A channel is a part worth playing when the busiest one has at most this many times its notes.
constexpr int sparsestPart = 10;

ChannelStatistics countNotes(const Records& records) {
    ChannelStatistics channels;
    for (const SongEvent& record : records) {
        if (record.isNoteOn()) {
            Channel& channel = channels[record.eventChannel];
            ++channel.noteCount;
            // One note off the keyboard bars the whole channel.
            channel.exception |= !isOnKeyboard(record.note());
        } else if (record.eventType == EventType::eventProgram) {
            // Program numbers in the record count from 0. A later program change on the channel
            // replaces an earlier one.
            channels[record.eventChannel].originalProgram = record.eventData1 + 1;
        }
    }
    return channels;
}

bool isAccompaniment(int channel, const ChannelRules& rules) {
    if (channel == drumChannel) return true;
    if (rules.imported) return false;
    return channel == chordChannel || (channel == decorationChannel && rules.channel_3_is_decoration);
}

}  // namespace

ChannelStatistics surveyChannels(const Records& records, const ChannelRules& rules) {
    ChannelStatistics channels = countNotes(records);
    // Drums count here too. The type is double so that the division below keeps its fraction:
    // against 105 notes the limit is 10.5, which bars a channel of 10 and keeps one of 11.
    const double busiest = std::ranges::max(channels, {}, &Channel::noteCount).noteCount;
    for (int number = 1; number <= lastChannel; ++number) {
        Channel& channel = channels[number];
        channel.exception |= channel.noteCount < busiest / sparsestPart;
        channel.choosable = channel.noteCount > 0 && !channel.exception && !isAccompaniment(number, rules) &&
                            !rules.isSilent(channel.originalProgram);
    }
    return channels;
}

Refusal refusalOf(const ChannelStatistics& channels) {
    if (std::ranges::all_of(channels, [](const Channel& channel) { return channel.noteCount == 0; }))
        return Refusal::noNote;
    return std::ranges::any_of(channels, &Channel::choosable) ? Refusal::none : Refusal::noPart;
}

void applyHandInstruments(ChannelStatistics& channels, HandInstruments hands) {
    if (hands.right > 0) channels[rightHandChannel].originalProgram = hands.right;
    if (hands.left > 0) channels[leftHandChannel].originalProgram = hands.left;
    // Unlike the hands, this channel is always overwritten: with no choice of its own it follows
    // the right hand, or the piano when that is 0 too.
    channels[decorationChannel].originalProgram =
        hands.decoration > 0 ? hands.decoration : std::max(hands.right, piano);
}

void PlayableChannels::putFirst(int channel) {
    const int slot = channels_available_reverse[channel];
    if (slot <= 1) return;
    // Must precede the other swap, because it looks up the channel that still stands in slot 1.
    // With channels 1, 2 and 4, putting 4 first leaves the slots as 4, 2, 1.
    std::swap(channels_available_reverse[channel], channels_available_reverse[channels_available[1]]);
    std::swap(channels_available[slot], channels_available[1]);
}

PlayableChannels listPlayable(const ChannelStatistics& channels) {
    PlayableChannels playable;
    for (int channel = 1; channel <= lastChannel; ++channel) {
        if (!channels[channel].choosable) continue;
        playable.channels_available.push_back(channel);
        // Slot 0 is not counted, so the count after the push is the new channel's slot.
        playable.channels_available_reverse[channel] = playable.count_active_channels();
    }
    playable.channels_available_origin = playable.channels_available;
    return playable;
}

PartControls partControlsFor(const PlayableChannels& playable, bool imported) {
    const int parts = playable.count_active_channels();
    if (!imported || parts == 2) return PartControls::twoHands;
    return parts > 2 ? PartControls::channelPicker : PartControls::none;
}

}  // namespace song
