/*
 * Turns the current song into notation and hands it to a new oSheet. createSheet makes a score of
 * the song, engraves it, lays it out as a display list and moves the results into the sheet's
 * page. The sheet then follows the game through callbacks that read the scene, so the scene must
 * outlive it. stavesOf settles both which channels are engraved and which colour each tile gets,
 * so the two agree.
 */
#include "game/sheet_set_up.h"

#include <string>
#include <utility>

#include "game/mode.h"
#include "game/song_set_up.h"
#include "keyboard/layout.h"
#include "runtime/engine.h"
#include "runtime/log.h"
#include "sheet/engraver.h"
#include "sheet/layout.h"
#include "sheet/score_of_song.h"
#include "song/global.h"
#include "song/quantiser.h"
#include "song/selection.h"

namespace game {
namespace {

/// The top staff shows the played channel, or with both hands the right one.
std::vector<int> stavesOf() {
    const song::Globals& song = song::global;
    if (song.channelForGame != song::allChannels) return {song.channelForGame};
    const std::vector<int>& slots = song.playable.channels_available;
    // Leaves out the first slot: of the slots {a, b, c} the staves show b and c.
    return {slots.begin() + 1, slots.end()};
}

std::array<runtime::Colour, 2> staffColours() {
    // Two colours are used just for watching both hands together. Otherwise both entries are red,
    // and it does not matter which staff a tile belongs to.
    const bool bothHandsWatched = song::global.twoHands_or_instruments == song::PartControls::twoHands &&
                                  isWatchLevel() && song::global.channelForGame == song::allChannels;
    if (bothHandsWatched) return {runtime::rgb(0, 147, 240), runtime::colour::red};
    return {runtime::colour::red, runtime::colour::red};
}

sheet::Lighting lightingOf() {
    // Asked first, so watching keeps its own lighting even in real piano mode.
    if (isWatchLevel()) return sheet::Lighting::watch;
    return isRealPianoMode() ? sheet::Lighting::realPiano : sheet::Lighting::practice;
}

void complain(const std::string& problem) {
    runtime::logLine("The sheet: " + problem);
}

}  // namespace

double sheetPosition(const Scene& scene) {
    const song::Globals& song = song::global;
    // totalAddY is measured at the start line, so the way from there down to octave_y is taken off
    // to get the place that is at the keyboard now.
    const double atHitLine = song.totalAddY - (keyboard::octave_y - scene.strip.topScreen());
    // time_waste is added before the conversion because it counts in the song's own ticks. A song
    // with twice quarter_ticks_app to the quarter has its position halved.
    return (atHitLine / song.blockLength + song.time_waste) * song::quarter_ticks_app / song.quarterTicks;
}

void createSheet(Scene& scene) {
    const song::Globals& song = song::global;
    const sheet::Score score =
        sheet::scoreOf({.sections = song.arr,
                        .channels = stavesOf(),
                        .quarterTicks = song.quarterTicks,
                        .time_waste = song.time_waste,
                        .barsFrom = song.barsFrom,
                        .barsMayBeginAt = song.barsMayBeginAt,
                        .grid = song::gridStep(quantiserGrid, song.quarterTicks, song::isImported()),
                        .opening = song.opening,
                        .imported = song::isImported()});
    sheet::Engraving engraving = sheet::engrave(score, complain);
    const sheet::Geometry geometry = sheet::measuredGeometry();
    // The list is made while the engraving is still here; both are moved into the page below and
    // must not be used after that.
    sheet::DisplayList list =
        sheet::analyze_print_order(engraving, geometry, {.practice = isPracticeLevel()}, complain);

    sheet::oSheet::Host host;
    // The callbacks are asked anew whenever the sheet needs a value, whereas the lighting and the
    // colours are fixed from here on.
    host.position = [&scene] { return sheetPosition(scene); };
    host.bandBottom = [&scene] { return scene.camera.y_to_guiY(keyboard::octave_y); };
    host.isGamePaused = [&scene] { return scene.state.isGamePaused; };
    host.isGameFinished = [&scene] { return scene.state.isGameFinished; };
    host.hidesNames = [&scene] { return scene.hidesReadingAids; };
    host.keys = &scene.keys();
    host.lighting = lightingOf();
    host.colours = staffColours();
    // A key lights in the colour of its note on the sheet.
    const std::vector<int> channels = stavesOf();
    for (Tile& tile : scene.strip.tiles()) {
        // Tiles of a channel other than the top staff's take the second colour, as do all tiles
        // when there are no staves.
        const bool topStaff = !channels.empty() && tile.channel_of_tile == channels.front();
        tile.blend_of_tile = host.colours[topStaff ? 0 : 1];
    }
    // Comes after the loop, which still reads the colours from the host that is moved away here.
    scene.sheet = runtime::create<sheet::oSheet>(runtime::layer::effectCoverAll,
                                                 sheet::Page(std::move(engraving), std::move(list), geometry),
                                                 std::move(host));
}

}  // namespace game
