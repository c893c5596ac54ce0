/*
 * Sets up a song as a stack of tiles, scrolls it and sounds it. Setup cuts the song into sections,
 * settles the scale, builds the tiles upwards from the start line, and goes back to the menu when
 * any of this fails. Each step then adds to song::global.totalAddY, places a sliding window of
 * tiles by it, and sends out the records whose offsets have passed the hit point or the start
 * line. Records follow tile positions and not a clock, so a pause that stops the tiles holds the
 * music too. Speed, scale and scroll offset are shared through song::global.
 */
#include "portrait/tiles_game.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "ads/ads.h"
#include "app/global.h"
#include "app/logical_screen.h"
#include "app/rooms.h"
#include "app/storage/settings.h"
#include "app/text/translation.h"
#include "keyboard/global.h"
#include "portrait/bombs.h"
#include "portrait/cutting_step.h"
#include "portrait/game_over.h"
#include "portrait/global.h"
#include "portrait/layers.h"
#include "portrait/particles.h"
#include "portrait/status.h"
#include "runtime/audio/effects.h"
#include "runtime/audio/mixer.h"
#include "runtime/engine.h"
#include "runtime/log.h"
#include "song/global.h"
#include "song/loading.h"
#include "sound/voice_map.h"

namespace portrait {
namespace {

using runtime::display;

/// 15 fileTicks a frame at 120 beats a minute, for a file of 480 to the quarter note.
constexpr double ticksAFrame = 15;
constexpr double usualQuarterTicks = 480;
/// Room units a frame that the scale aims at, before it is enlarged.
constexpr double unitsAFrame = 27;
// Undone on screen by the starting speedListen of 0.8: 1.25 * 0.8 is 1, so the tiles are longer
// but still move 27 units a frame at the first speed.
constexpr double scaleEnlargement = 1.25;
constexpr double firstBottomShare = 0.65;
constexpr double importedFirstBottomShare = 0.5;
// Compared with a tile's y, its bottom edge, so a tile wakes while it is still 100 units above the
// top of the screen.
constexpr double comesIntoView = -100;
constexpr int updateWindow = 100;

// The sides are swapped if the device still reports a wide screen, so 1920 by 1080 becomes 1080 by
// 1920. This comes before setNewResolution, so that it works from the upright size.
void turnToPortrait() {
    app::global.portrait = true;
    display().lockOrientation(runtime::OrientationLock::portrait);
    app::getDeviceResolution();
    if (app::global.ww > app::global.hh) std::swap(app::global.ww, app::global.hh);
    app::setNewResolution();
    runtime::stage().views[1].visible = false;
}

void prepareDevice() {
    display().allowPowerSaving(false);
    display().showTextKeyboard(false);
    if (app::global.containAds) ads::hide_banner_now();
}

/// Cuts at the step, and once more at a finer or a coarser one when the smallest tile would be too
/// short or too tall. Returns the smallest section in room units.
double cutSong() {
    song::Globals& song = song::global;
    const auto average = calc_avg_note_lengths(song.arrClean, song.quarterTicks);
    double ratio = cutRatioFor(average, song.quarterTicks);
    double smallest = song::cutArrCleanInSteps(ratio);
    if (const auto recut = recutRatio(ratio, smallest)) smallest = song::cutArrCleanInSteps(*recut);
    return smallest;
}

/// Loudness is a note's place between the two, so they must make sense before any note sounds.
void repairVolumes() {
    constexpr int usualSoftest = 10;
    constexpr int usualLoudest = 120;
    song::Globals& song = song::global;
    // Bounds that are crossed or out of range are both replaced. Equal bounds are only spread by
    // one each way, so 64 and 64 become 63 and 65, and a note of 64 lies midway.
    if (song.minVolume > song.maxVolume || song.maxVolume > 127 || song.minVolume < 0) {
        song.minVolume = usualSoftest;
        song.maxVolume = usualLoudest;
    } else if (song.minVolume == song.maxVolume) {
        ++song.maxVolume;
        --song.minVolume;
    }
}

/// Returns the speed at the first note.
double settleSpeedAndScale() {
    song::Globals& song = song::global;
    // A file of 960 ticks to the quarter note gets 30 ticks a frame, twice the usual 15, and so
    // lasts as long.
    song.songSpeed = song.songSpeed_origin = ticksAFrame * song.quarterTicks / usualQuarterTicks;
    song::findFirstSpeed();
    const double firstSpeed = song.songSpeed;
    // Read after findFirstSpeed, so the scale fits the speed at the first note. At 15 ticks a
    // frame it is 27 / 15 * 1.25, or 2.25 units a tick.
    song.blockLength = unitsAFrame / song.songSpeed * scaleEnlargement;
    song.speedListen = 0.8;
    app::global.sheet_merged_app_mode = false;

    const double smallest = cutSong();
    // The cut may find no smallest section to measure, and then the scale stays. Otherwise the
    // factor divides the length and multiplies the listening speed, so their product, and with it
    // the pace on screen, is unchanged.
    const double factor = smallest < song::noSmallestSection ? tileScaleCorrection(smallest) : 1;
    song.blockLength /= factor;
    song.speedListen *= factor;
    repairVolumes();
    return firstSpeed;
}

}  // namespace

oGame_Portrait* handler() {
    return runtime::find<oGame_Portrait>();
}

std::optional<runtime::Rect> nextTileBox() {
    const oGame_Portrait* game = handler();
    // The empty check has to come before activeTile, which indexes inst without a check of its
    // own.
    if (!game || game->inst.empty() || game->isGameFinished || game->bringUp != 0 || game->isMissedPause)
        return std::nullopt;
    return game->activeTile().box();
}

oGame_Portrait::oGame_Portrait()
    : Object("oGame_Portrait"), voices(*this), dispatch(voices, {.playsDrums = false}) {}

// A false return and an exception end alike, with the message and the way to the menu.
// preventStart is then still true, as setUp clears it only at its end.
void oGame_Portrait::create() {
    time_create = timer_drag = runtime::secondsNow();
    app::global.exitingMode = false;
    app::global.firstEnterToMenu = false;
    try {
        if (setUp()) return;
    } catch (const std::exception& error) {
        runtime::logLine("The tiles game could not be set up: " + std::string(error.what()));
    }
    song::tellSongCannotBePlayed();
    app::roomChange(app::roomChangeMenu);
}

// The order matters: the cut and the scale must be settled before buildTiles reads them, and the
// companions are made only once there is at least one tile.
bool oGame_Portrait::setUp() {
    turnToPortrait();
    prepareDevice();
    app::Settings{}.setNumber(app::playerSection, "bombTiles_Portrait", 1);
    song::global.totalAddY = 0;
    song::global.acceleration = 1;
    if (song::create_Arr_clean_fives_From_Midi() == song::unplayableSong) return false;
    songSpeed_first = settleSpeedAndScale();
    buildTiles();
    if (inst.empty()) return false;
    voices.pedal_On = song::global.opening.pedalDown;
    createCompanions();

    // The click is loaded now, so that the first tap does not wait for it.
    runtime::mixer().setGain(runtime::playEffect(runtime::Effect::mouseClick), 0);
    speedBar.setLabels();
    my_compliment = app::getTranslation("compliment_wow");
    preventStart = false;
    return true;
}

void oGame_Portrait::buildTiles() {
    song::Globals& song = song::global;
    // On a screen 1920 units high the start line is at 1248, or at 960 for an imported file.
    const double firstBottom =
        (app::global.category == app::categoryImportedFiles ? importedFirstBottomShare : firstBottomShare) *
        app::global.hh;
    TileStack stack = SectionSearch(song.arr, {.blockLength = song.blockLength, .firstBottom = firstBottom});
    inst = std::move(stack.tiles);
    playedTwice = stack.playedTwice;
    numberOfBlocks = static_cast<int>(inst.size());
    // Everything below divides by the number of tiles or indexes the first one.
    if (inst.empty()) return;
    yStart = inst[0].yOriginal;
    maxIndexToUpdate = std::min(numberOfBlocks, updateWindow);
    // An equal share for each tile: a final gain of 0.5 over 200 tiles adds 0.0025 a hit. Starting
    // at the final speed puts the whole gain in at once, so the share drops to 0.
    add_to_acceleration = song.finalAddAcceleration / numberOfBlocks;
    if (app::global.startFinalSpeed) {
        song.acceleration = 1 + song.finalAddAcceleration;
        add_to_acceleration = 0;
    }
    layOutTiles();
    activate_ob_WhenPaused();
    // The stack grows towards smaller y, so this is positive, and 0 for a single tile. It is the
    // scroll that brings the last tile's bottom edge to the start line, which progress takes as 1.
    FullHeight = inst.front().yOriginal - inst.back().yOriginal;
    xTextPos = app::global.ww / 2;
}

void oGame_Portrait::createCompanions() {
    sonParticles = runtime::create<runtime::ParticleSystem>(layer::effects);
    statusBar = runtime::create<oStatusBar>(layer::status);
    companion<oProgress>(layer::status);
    companion<oPausePortrait>(layer::buttons);
    // On the desktop the game plays itself once the player has hit the first tile.
    app::global.playAutomatic = runtime::isDesktop();
}

void oGame_Portrait::layOutTiles() {
    shiftX_all_ob(inst, app::global.rows, app::global.ww,
                  [](int lanes) { return runtime::chance().integer(0, lanes - 1); });
    layOutBombs(inst, global.isToCircle);
}

void oGame_Portrait::cleanUp() {
    // A companion may make or drop companions as it goes, so the list is taken out before it is walked,
    // and the walk goes on until no companion is left.
    while (!companions_.empty()) {
        for (const runtime::Handle<runtime::Object>& made : std::exchange(companions_, {})) made.destroy();
    }
    runtime::display().allowPowerSaving(true);
    runtime::mixer().stopAll();
}

void oGame_Portrait::audioPlayback(const runtime::BufferPlayed& notice) {
    voices.audioPlayback(notice);
}

double oGame_Portrait::progress() const {
    if (FullHeight <= 0) return 0;
    return std::clamp(song::global.totalAddY / FullHeight, 0.0, 1.0);
}

// Positions are brought up to date before stepTiles compares them with the start line. Turning the
// device restarts the screen only until the game has first been started, so a song under way is
// not lost by it.
void oGame_Portrait::step() {
    const runtime::Input& input = runtime::input();
    if (input.appPaused() || input.inBackground()) {
        // Back from the background the screen holds still for a frame, and turns upright again.
        noFocus = true;
        refocusing_.set(1);
        pauseByPlayer();
        display().lockOrientation(runtime::OrientationLock::portrait);
        return;
    }
    if (noFocus) return;
    followTheScreen();
    if (!isGameStartedEver) restartWhenTurned();
    scroll();
    stepTiles();
}

// A window that stands for a phone may be given another shape at any time. The game takes it, as the menu
// does, and keeps its start line, and all that lies on the strip, at the same share of the height.
void oGame_Portrait::followTheScreen() {
    if (runtime::isDesktop()) return;
    const runtime::Size screen = app::uprightScreen();
    if (screen == app::logicalScreen()) return;
    // Worked out before hh is overwritten. With the line at 1248 of 1920 and a new height of 1600,
    // the shift is 0.65 * -320 = -208, which puts the line at 1040, again 0.65 of the height.
    const double shift = yStart / app::global.hh * (screen.height - app::global.hh);
    app::global.ww = screen.width;
    app::global.hh = screen.height;
    app::setNewResolution();
    for (ob& tile : inst) {
        tile.yOriginal += shift;
        tile.y += shift;
    }
    yStart += shift;
    yTextPos += shift;
}

void oGame_Portrait::scroll() {
    constexpr double shortestFrame = 0.8;
    constexpr double longestFrame = 1.25;
    song::Globals& song = song::global;
    const bool moving = isGameStarted && !isGamePaused && !isMissedPause;
    // A frame that took far too long still scrolls by no more than 1.25 frames, so the tiles do
    // not leap past the player.
    const double dt = std::clamp(runtime::frameFactor(), shortestFrame, longestFrame);
    const double fixed =
        moving ? song.acceleration * song.speedListen * song.songSpeed * song.blockLength : 0;
    song.addY = fixed * dt;
    song.totalAddY += song.addY;
    yTextPos += song.addY;

    for (int i = minIndexToUpdate; i < maxIndexToUpdate; ++i) {
        ob& tile = inst[i];
        // Taken afresh from yOriginal each time and not added up tile by tile, so neighbours stay
        // flush.
        tile.y = tile.yOriginal + song.totalAddY;
        // realActive stays set when retire clears active, so a tile that has been retired is not
        // woken again here.
        if (tile.y > comesIntoView && !tile.realActive) tile.realActive = tile.active = true;
    }
}

void oGame_Portrait::stepTiles() {
    // retire may move both bounds during this loop. The index only goes up, and the upper bound
    // never passes numberOfBlocks.
    for (int i = minIndexToUpdate; i < maxIndexToUpdate; ++i) {
        if (inst[i].active) stepTile(inst[i]);
    }
}

void oGame_Portrait::stepTile(ob& tile) {
    if (isGamePaused) {
        if (tile.isTriggered) tile.hidden = true;
        return;
    }
    // A tile that reaches the start line without a hit is measured from there, and one that was
    // hit is measured from yHit.
    if (tile.y >= yStart) {
        tile.yhit_auto = yStart;
        tile.semi_auto_triggered = tile.toCheckPointArray = true;
    }
    // One step may send several records. With yHit at 1200, a record at offset 50 goes out once y
    // is above 1250, and the loop stops at the first record that is not yet due.
    while (tile.toCheckPointArray && tile.hasRecordsLeft()) {
        const double point = tile.y - tile.triggerArray[tile.pointer];
        if (!(tile.isTriggered && point > tile.yHit) && !(tile.semi_auto_triggered && point > tile.yhit_auto))
            break;
        triggerMessage(tile);
    }
    retire(tile);
}

// The same pointer indexes triggerArray and the section's records, so the two must keep the same
// order and length. It belongs to the tile, so tiles that share a section each play it from the
// start.
void oGame_Portrait::triggerMessage(ob& tile) {
    const song::SongEvent& record = song::global.arr[tile.section].records[tile.pointer];
    dispatch.messageMidi(record, {tile.myID, tile.isOverlapping});
    ++tile.pointer;
}

void oGame_Portrait::retire(ob& tile) {
    constexpr double belowScreen = 40;
    // The last tile has no next one and so never retires. The others wait until their records are
    // sent and the next tile has been hit.
    if (tile.next < 0 || tile.hasRecordsLeft() || !inst[tile.next].isTriggered) return;
    if (tile.y <= app::global.hh + tile.myOriginalSpriteHeight + belowScreen) return;
    // The window slides by one for each retired tile: with 130 tiles it goes from 0-100 to 10-110
    // after ten, and its end stops at 130. Clearing active keeps a tile from sliding it twice.
    minIndexToUpdate = std::min(minIndexToUpdate + 1, numberOfBlocks - 1);
    maxIndexToUpdate = std::min(maxIndexToUpdate + 1, numberOfBlocks);
    tile.active = false;
}

// Needs at least one tile. Tiles still above the view are left with realActive false, so that
// scroll wakes them as they come in.
void oGame_Portrait::activate_ob_WhenPaused() {
    const double activeY = activeTile().y;
    for (int i = currently_active; i < numberOfBlocks; ++i) {
        ob& tile = inst[i];
        tile.pointer = 0;
        tile.yHit = -1;
        tile.toCheckPointArray = tile.semi_auto_triggered = false;
        tile.realActive = tile.active = tile.y >= comesIntoView && tile.y <= activeY;
    }
}

void oGame_Portrait::pauseByPlayer() {
    // step calls this on every frame spent in the background, and the check keeps the fade from
    // being started anew each time.
    if (isGamePaused || !isGameStarted) return;
    isGamePaused = true;
    constexpr double fadeMs = 300;
    sound::fade_all_sounds_of_handler(fadeMs);
}

void oGame_Portrait::resumeByPlayer() {
    isGamePaused = false;
}

void oGame_Portrait::backToMenu() {
    app::global.backFromGame = true;
    app::global.backFromGame_Earn = 0;
    app::globals_init_before_game();
}

namespace {

// Poses read off the tilt. A phone lying flat is in neither, so laying it on a table restarts nothing.
constexpr double flatFace = 0.4;

// Only a positive y counts, so a phone held upside down is not upright, while either side counts
// as on its side. Values of y between 0.3 and 0.9 belong to neither pose, so a slight wobble
// changes nothing.
bool isHeldUpright(const runtime::Tilt& tilt) {
    return std::abs(tilt.z) < flatFace && tilt.y >= 0.9 && tilt.y <= 1;
}

bool isHeldOnItsSide(const runtime::Tilt& tilt) {
    return std::abs(tilt.z) < flatFace && std::abs(tilt.y) <= 0.3;
}

}  // namespace

void oGame_Portrait::restartWhenTurned() {
    constexpr double restartGap = 1.5;
    const runtime::Tilt tilt = display().tilt();
    const bool restPose = app::global.portrait ? isHeldUpright(tilt) : isHeldOnItsSide(tilt);
    const bool turnedPose = app::global.portrait ? isHeldOnItsSide(tilt) : isHeldUpright(tilt);
    // The rest pose must be seen first and is remembered, so a phone already on its side when the
    // screen opens does not restart it. After a turn at 10 seconds, the next can come only after
    // 11.5.
    global.ready_to_rotate = global.ready_to_rotate || restPose;
    const bool readyInTime = runtime::secondsNow() - global.time_rotated > restartGap;
    const bool turned = runtime::isDesktop() ? runtime::input().keyPressed(runtime::Key::P) : turnedPose;
    if (!global.ready_to_rotate || !readyInTime || !turned) return;
    global.time_rotated = runtime::secondsNow();
    global.ready_to_rotate = false;
    app::global.portrait = !app::global.portrait;
    runtime::screens().restartScreen();
}

void oGame_Portrait::beginStep() {
    readParticleKeys();
    if (runtime::isDesktop()) readDeveloperKeys();
}

void oGame_Portrait::readParticleKeys() {
    constexpr int rangeScale = 12;
    const runtime::Input& input = runtime::input();
    runtime::ParticleSystem* particles = sonParticles.get();
    if (!particles) return;
    const runtime::Point at = input.pointer().gui;
    if (input.keyHeld(runtime::Key::B)) {
        const int range = keyboard::global.CameraHighestNote - keyboard::global.CameraLowestNote;
        runtime::ParticleType smoke = pt();
        // A range of 24 notes halves the smoke, and an empty range leaves its size alone instead
        // of dividing by zero. The scaling is done on a local copy, so it does not build up while
        // B is held.
        const double scale = range > 0 ? static_cast<double>(rangeScale) / range : 1;
        smoke.size.least *= scale;
        smoke.size.most *= scale;
        particles->emit(smoke, at);
    }
    if (input.keyPressed(runtime::Key::C)) particles->emit(ptStar(), at, 1, runtime::colour::yellow);
}

void oGame_Portrait::readDeveloperKeys() {
    constexpr double speedStep = 0.25;
    const runtime::Input& input = runtime::input();
    song::Globals& song = song::global;
    // scroll multiplies by speedListen, so these keys change the pace of the tiles and of the
    // music together.
    if (input.keyPressed(runtime::Key::Left)) song.speedListen -= speedStep;
    if (input.keyPressed(runtime::Key::Right)) song.speedListen += speedStep;
    if (input.keyPressed(runtime::Key::A)) app::global.playAutomatic = !app::global.playAutomatic;
    if (input.keyPressed(runtime::Key::S)) {
        constexpr double gain = 0.5;
        constexpr double fadeMs = 500;
        voices.fade(voices.playNote_manual(50, gain, sound::pianoBank), fadeMs);
    }
    // The handle is tested so that repeated presses do not stack one panel on another.
    if (input.keyPressed(runtime::Key::F) && !sonButtonFailed) {
        sonButtonFailed = companion<buttonFailed>(layer::buttons);
    }
}

}  // namespace portrait
