/*
 * Lets the whole song fall by changing one shared number: a tile's place is its start plus
 * song::global.totalAddY, so advance touches no tile. The tiles stand in song order, and
 * set_min_max_indexes relies on that to slide a window over them. The window is as of that
 * method's last run, so it has to follow each move; seek runs it itself. A tile's progress through
 * its records lives in its play state, which takeDueRecord advances and seek rebuilds.
 */
#include "game/strip/strip.h"

#include <algorithm>
#include <utility>

#include "keyboard/camera/game_camera.h"
#include "keyboard/global.h"

namespace game {
namespace {

/// The window reaches this far above the narrowest view's top, and this far below the hit line.
constexpr double activationLine = 800;
constexpr double exitLine = octave_y + 40;

bool isGone(const Tile& tile) {
    return tile.isPlayedOut() && tile.top() > exitLine && tile.topOfNote() > exitLine;
}

}  // namespace

Strip::Strip(TileStack stack) : inst_(std::move(stack.tiles)), triggerList_(std::move(stack.triggers)) {
    song::global.totalAddY = song::global.addY = 0;
}

std::span<Tile> Strip::bunchOf(const Tile& tile) {
    return tiles().subspan(tile.id_of_first_in_bunch, tile.number_of_tiles_in_bunch);
}

std::span<Tile> Strip::window() {
    return tiles().subspan(minIndexToUpdate_, maxIndexToUpdate_ - minIndexToUpdate_);
}

// Solves top() == octave_y for totalAddY: a last tile that starts at -200 and is 50 high needs
// octave_y + 250.
double Strip::length() const {
    return octave_y - inst_.back().yOriginal + inst_.back().myOriginalSpriteHeight;
}

double Strip::ratio() const {
    return std::min(song::global.totalAddY / length(), 1.0);
}

bool Strip::hasRunOut() const {
    return hasReached(inst_.back().top(), octave_y) && inst_.back().isPlayedOut();
}

void Strip::advance(double frameFactor) {
    song::Globals& song = song::global;
    addy_fixed_ = song.acceleration * song.speedListen * song.songSpeed * song.blockLength;
    song.addY = addy_fixed_ * std::min(frameFactor, keyboard::longestSongFrame);
    song.totalAddY += song.addY;
}

void Strip::set_min_max_indexes() {
    while (minIndexToUpdate_ < numberOfBlocks() - 1 && isGone(inst_[minIndexToUpdate_])) ++minIndexToUpdate_;

    const double line = activationLine - keyboard::global.capture_more_above_keyb;
    maxIndexToUpdate_ = minIndexToUpdate_;
    while (maxIndexToUpdate_ < numberOfBlocks() && hasReached(inst_[maxIndexToUpdate_].y(), line)) {
        ++maxIndexToUpdate_;
    }
}

const song::SongEvent* Strip::takeDueRecord(Tile& tile, double line) {
    if (!tile.hasRecordsToFire()) return nullptr;
    const Trigger& next = triggerList_[tile.indexStart + tile.play.pointer];
    if (!hasReached(tile.y() - next.offset, line)) return nullptr;
    ++tile.play.pointer;
    return &next.record;
}

void Strip::seek(double position, double firingLine) {
    // The position comes first, since takeDueRecord reads it through y(). Tempo records that are
    // passed over are applied in song order, so the last one wins.
    song::global.totalAddY = position;
    song::setTempo(song::global.opening.tempo);
    int passed = 0;
    for (Tile& tile : inst_) {
        tile.play = {};
        while (const song::SongEvent* record = takeDueRecord(tile, firingLine)) {
            if (record->eventType == song::EventType::eventTempo) song::setTempo(record->beatsPerMinute());
        }
        if (hasReached(tile.top(), octave_y)) {
            tile.play.isTriggered = true;
            tile.play.yHit = octave_y;
            ++passed;
        }
    }
    currently_active = std::min(passed, numberOfBlocks() - 1);
    // The window's start only moves forward, so a jump back has to begin again from the first
    // tile.
    minIndexToUpdate_ = 0;
    set_min_max_indexes();
}

void Strip::transpose(int shift) {
    for (Tile& tile : inst_) {
        // Works from the original note, so shifts don't add up: original 60, now 61, shift 2 gives
        // a change of 1.
        const int change = tile.noteOfSection_original + shift - tile.noteOfSection;
        tile.noteOfSection += change;
        tile.most_left_note_in_bunch += change;
        tile.most_right_note_in_bunch += change;
    }
}

int framesToCover(double distance) {
    constexpr double longestWait = 1e6;
    if (song::global.addY <= 0) return 0;
    // The hair keeps 2.9999999 from being cut to 2, and the clamp keeps the value within an int
    // before the cast.
    return static_cast<int>(std::clamp(distance / song::global.addY + hair, 0.0, longestWait));
}

}  // namespace game
