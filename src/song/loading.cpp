/*
 * Moves a song from its file into the shared `global` state and cuts it into the sections that a
 * game plays. The read comes first, since quantising, finding the speed and cutting work on the
 * records and the tick scale that it leaves there. Quantising rewrites those records in place, so
 * it has to precede the cut that should show its effect. A cut replaces `global.arr`, from which
 * the total time is summed.
 */
#include "song/loading.h"

#include <fmt/format.h>

#include <utility>

#include "app/global.h"
#include "app/text/translation.h"
#include "runtime/engine.h"
#include "song/cutter.h"
#include "song/dumps.h"
#include "song/global.h"
#include "song/quantiser.h"
#include "song/ranges.h"
#include "song/reader.h"
#include "song/selection.h"
#include "sound/registry.h"

namespace song {
namespace {

/// In a recorded performance, notes within this part of a quarter note are meant as one chord.
constexpr double chordSpread = 1.0 / 16;

void takeSong(Song song) {
    if (const auto unknown = song.firstUnknownStatus) {
        runtime::dialogs().alert(
            fmt::format("unpredictable at i={}, byte={}. <showing the problem only once>", unknown->position,
                        unknown->value));
    }
    global.arrClean = std::move(song.records);
    global.quarterTicks = song.quarterTicks;
    global.time_waste = song.time_waste;
    global.barsFrom = song.barsFrom;
    global.barsMayBeginAt = song.barsMayBeginAt;
    global.blockLength *= song.quarterTicks / quarter_ticks_app;
    global.song_scale = song.scale;
    global.sharp_or_bemol = getSharpBemol(song.scale);
}

bool isSilent(int program) {
    return sound::getProgram(program) == sound::silenceBank;
}

ChannelRules channelRules(bool imported) {
    return {.imported = imported,
            .channel_3_is_decoration = global.channel_3_is_decoration,
            .isSilent = isSilent};
}

// The playable channels are listed from the statistics as surveyed, before the hand instruments
// are applied. An imported song does not get those.
void takeChannels(const ChannelStatistics& channels, bool imported) {
    global.channel_statistics = channels;
    global.playable = listPlayable(global.channel_statistics);
    if (!imported) applyHandInstruments(global.channel_statistics, global.handInstruments);
    global.twoHands_or_instruments = partControlsFor(global.playable, imported);
}

void settleGameChannel() {
    // A sheet has two staves, too few for all the parts of an ensemble.
    const bool tooManyStaves = global.channelForGame == allChannels && app::global.sheet_merged_app_mode &&
                               app::global.currentGameLevel < app::levelTilesEasy &&
                               global.twoHands_or_instruments == PartControls::channelPicker;
    const bool defaultIsBarred = global.channelForGame == 1 && !global.channel_statistics[1].choosable;
    if (tooManyStaves || defaultIsBarred) global.channelForGame = global.playable.channels_available[1];
    // Comes after both corrections, so that the list is led by the channel the game will really
    // use.
    global.playable.putFirst(global.channelForGame);
}

void takeRanges(const Ranges& ranges) {
    global.noteLowest = ranges.playedNotes.lowest;
    global.noteHighest = ranges.playedNotes.highest;
    global.noteLowest_allChannels = ranges.allNotes.lowest;
    global.noteHighest_allChannels = ranges.allNotes.highest;
    global.noteLowest_pitched = ranges.pitchedNotes.lowest;
    global.noteHighest_pitched = ranges.pitchedNotes.highest;
    // Loudness is a note's place within this range, so a song of one velocity gets a little room.
    const int room = ranges.velocities.lowest == ranges.velocities.highest ? 1 : 0;
    // With every velocity at 64 the range becomes 63 to 65 and 64 lies halfway; without the room
    // it would have no width.
    global.minVolume = ranges.velocities.lowest - room;
    global.maxVolume = ranges.velocities.highest + room;
}

double cutBy(const CutRule& rule, int playedChannel) {
    findFirstSpeed();
    takeRanges(measureRanges(global.arrClean, playedChannel));
    Cut cut = cutSections(global.arrClean, rule);
    global.arr = std::move(cut.sections);
    if (app::global.debug_messages) printArrayValues(global.arr);
    // A smallest length of 0 means that no section takes time, and must not pass for a real
    // length.
    return cut.smallestTicks > 0 ? cut.smallestTicks * global.blockLength : noSmallestSection;
}

}  // namespace

Refusal refusalOf(const Song& song, bool imported) {
    return refusalOf(surveyChannels(song.records, channelRules(imported)));
}

int create_Arr_clean_fives_From_Midi() {
    global.refusalTold = false;
    auto song = readSong(runtime::files().read(global.fileName).value_or(""));
    if (!song) return unplayableSong;
    const bool imported = isImported();
    const ChannelStatistics channels = surveyChannels(song->records, channelRules(imported));
    const Refusal refusal = refusalOf(channels);
    if (refusal == Refusal::noNote) return unplayableSong;
    // Moves the records out of the song, so the survey above has to be finished. A return before
    // this leaves the previous song in the globals, while the refusal for want of a part comes
    // after they have been replaced.
    takeSong(std::move(*song));
    takeChannels(channels, imported);
    if (refusal == Refusal::noPart) {
        runtime::dialogs().alert("Can't play this midi file, it looks like its empty.");
        global.refusalTold = true;
        return unplayableSong;
    }
    settleGameChannel();
    return static_cast<int>(global.arrClean.size());
}

void tellSongCannotBePlayed() {
    // The exchange clears the flag, so a second call without a new read does show the message.
    if (!std::exchange(global.refusalTold, false))
        runtime::dialogs().alert(app::getTranslation("error_load_game"));
}

void quantize_clean_fives_by_duration(double grid) {
    quantise(global.arrClean, gridStep(grid, global.quarterTicks, isImported()));
    if (app::global.debug_messages) printArrayValues_clean_fives(global.arrClean);
}

void findFirstSpeed() {
    global.opening = findOpening(global.arrClean);
    // A pedal held at the start counts only where `allowPedal` permits it. Each cut runs this
    // again, so a change of that setting takes hold at the next cut.
    global.opening.pedalDown &= global.allowPedal;
    setTempo(global.opening.tempo);
}

double cutArrCleanByChannel_new(int channel) {
    const bool joinsChords = isImported() && !app::global.sheet_merged_app_mode;
    // At 480 ticks to a quarter note, notes within 480 / 16 = 30 ticks may join. Built-in songs
    // and merged sheets get 0.
    const double joinedTicks = joinsChords ? global.quarterTicks * chordSpread : 0;
    return cutBy(fallingNoteRule(global.channel_statistics, channel, joinedTicks), channel);
}

double cutArrCleanInSteps(double cut_ratio_to_quarters) {
    const double stepTicks = cut_ratio_to_quarters * global.quarterTicks;
    return cutBy(portraitRule(global.channel_statistics, stepTicks), global.channelForGame);
}

double get_total_time_song() {
    double ticks = global.time_waste;
    for (const Section& section : global.arr) ticks += section.duration();
    // The silence and the sections count in file ticks: 960 of them at 480 to a quarter are two
    // quarters, or twice `quarter_ticks_app`.
    return ticks * quarter_ticks_app / global.quarterTicks;
}

}  // namespace song
