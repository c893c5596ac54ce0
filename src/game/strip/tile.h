// A falling tile: one note of the played part, with the song's records that sound as it falls. The tiles
// of notes that are struck together form a bunch.
#pragma once

#include <optional>

#include "runtime/colour.h"
#include "song/global.h"
#include "song/song_event.h"

namespace game {

/// A record of the song, and the height above its tile's bottom at which it fires.
struct Trigger {
    song::SongEvent record;
    double offset = 0;
};

/// What has happened to a tile so far. A scrub starts it afresh.
struct TilePlay {
    /// How many of the tile's records have fired.
    int pointer = 0;
    /// The tile is done: pressed by the player or by the game, or missed.
    bool isTriggered = false;
    /// Where its bottom was at the press.
    std::optional<double> yHit;
    /// A later tile was pressed while this one still had records to fire.
    bool isOverlapping = false;
    /// The frames that it must still wait before it arms its key, after a chord.
    int previous_automated = 0;

    /// Watch level: its note has gone below the hit line, and has put its key's light out.
    bool reachedKeyboard_completely = false;
    /// Master level: it has reached the line from which its records fire, pressed or not.
    bool isTriggered_other_hand = false;
    /// Master level, on a bunch's first tile: the bunch has been counted as missed.
    bool bunch_count_miss = false;
};

struct oTouch_ZUB {
    int myID = 0;
    /// The unseen first tile of a song that opens with its accompaniment.
    bool is_introduction = false;
    /// The unseen tile of an ornament.
    bool articulation_chan3 = false;

    // Its note, as the song has it.
    int noteOfSection_original = 0;
    int channel_of_tile = 0;
    int whatVolume_leading = 0;
    double time_of_tile = 0;  ///< in fileTicks
    double height_of_leading_note = 0;

    // These three follow the transposition.
    int noteOfSection = 0;
    int most_left_note_in_bunch = 0;
    int most_right_note_in_bunch = 0;

    int id_of_first_in_bunch = 0;
    int number_of_tiles_in_bunch = 1;

    /// Its records are this run of the strip's triggers.
    int indexStart = 0;
    int triggerListSize = 0;

    /// Its bottom edge at the song's start, and its height up to the next bunch.
    double yOriginal = 0;
    double myOriginalSpriteHeight = 0;

    runtime::Colour blend_of_tile = 0;    ///< its channel's colour
    runtime::Colour color_for_chord = 0;  ///< the colour of its bunch's note heads

    TilePlay play;
    /// Master level: its point has been given. A scrub or a skip that lets it pass the line again gives
    /// no second one.
    bool pointsRecieved = false;

    /// Its bottom edge now.
    double y() const { return yOriginal + song::global.totalAddY; }
    double top() const { return y() - myOriginalSpriteHeight; }
    double topOfNote() const { return y() - height_of_leading_note; }

    bool isVisible() const { return !is_introduction && !articulation_chan3; }
    bool hasRecordsToFire() const { return play.pointer < triggerListSize; }
    bool isPlayedOut() const { return play.isTriggered && !hasRecordsToFire(); }
    /// Its bunch needs more than one key.
    bool isInChord() const { return most_left_note_in_bunch != most_right_note_in_bunch; }
    bool isLastOfBunch() const { return myID == idAfterBunch() - 1; }
    int idAfterBunch() const { return id_of_first_in_bunch + number_of_tiles_in_bunch; }
};

using Tile = oTouch_ZUB;

}  // namespace game
