// Which of a song's channels the player may play, and with which instrument each one sounds.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "song/song_event.h"

namespace song {

struct Channel {
    int noteCount = 0;
    bool exception = false;   ///< barred: it leaves the keyboard, or has too few notes to be a part
    bool choosable = false;   ///< the player may play it
    int originalProgram = 1;  ///< General MIDI, 1 to 128
};

/// Indexed by channel; slot 0 is not used.
using ChannelStatistics = std::array<Channel, lastChannel + 1>;

struct ChannelRules {
    bool imported = false;
    bool channel_3_is_decoration = false;
    std::function<bool(int program)> isSilent = [](int) { return false; };
};

ChannelStatistics surveyChannels(const Records& records, const ChannelRules& rules);

/// Why no game would take a song, if none would.
enum class Refusal {
    none,
    noNote,  ///< there is nothing to play
    noPart,  ///< there are notes, but on no channel that the player may play: drums alone, or barred ones
};

/// What every game takes: a song with a channel that the player may play. The import refuses the rest,
/// so that no song is listed that every game would turn away.
Refusal refusalOf(const ChannelStatistics& channels);

/// A built-in song's own choice of programs; 0 leaves the choice to the file.
struct HandInstruments {
    int left = 0;
    int right = 0;
    int decoration = 0;
};

void applyHandInstruments(ChannelStatistics& channels, HandInstruments hands);

/// The playable channels, each in a slot. Slots count from 1; slot 0 holds `allChannels`.
struct PlayableChannels {
    /// The game channel stands in slot 1.
    std::vector<int> channels_available{allChannels};
    /// In rising order, so that slot 1 is the right hand and slot 2 the left.
    std::vector<int> channels_available_origin{allChannels};
    /// For each channel its slot in `channels_available`, or 0 when it is not playable.
    std::array<int, lastChannel + 1> channels_available_reverse{};

    int count_active_channels() const { return static_cast<int>(channels_available.size()) - 1; }
    /// Swaps a playable channel into slot 1; any other changes nothing.
    void putFirst(int channel);
};

PlayableChannels listPlayable(const ChannelStatistics& channels);

/// What the falling-note game offers for choosing a part.
enum class PartControls {
    none,           ///< an imported song with one playable channel
    twoHands,       ///< the hand selector and the instrument picker
    channelPicker,  ///< an imported song with more than two
};

PartControls partControlsFor(const PlayableChannels& playable, bool imported);

}  // namespace song
