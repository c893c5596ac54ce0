// The controller of the tiles game, the one object of its screen. It reads and cuts the song, builds the
// tiles, scrolls them, takes the player's taps, and draws the background and what lies over the tiles.
//
//   tile_stack   the tiles and their lanes          taps         hits, misses, hearts and the bring-up
//   painting     background, tiles and overlays     game_over    the panel that a third miss brings
//   win_screen   applause and confetti              status       hearts, progress, pause and markers
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "portrait/speed_bar.h"
#include "portrait/tile_stack.h"
#include "runtime/draw/particles.h"
#include "runtime/engine.h"
#include "runtime/objects/object.h"
#include "song/dispatch.h"
#include "sound/song_voices.h"

namespace portrait {

class oStatusBar;
class buttonFailed;

enum class MissKind { missPassedBottom = 1, missWrongTile = 2, missEmptyLane = 3 };
using enum MissKind;

/// Where the marker of a miss stands: on a tile, or on the place of a tap on empty space.
struct MissPlace {
    int tile = -1;
    runtime::Point at;
};

class oGame_Portrait : public runtime::Object {
public:
    oGame_Portrait();

    void create() override;
    /// Takes its companions along, as they lean on the game.
    void cleanUp() override;
    void audioPlayback(const runtime::BufferPlayed& notice) override;

    /// Creates an object that is handed this game, and goes when the game goes.
    template <typename T, typename... Arguments>
    T& companion(runtime::Depth depth, Arguments&&... arguments) {
        T& made = runtime::create<T>(depth, *this, std::forward<Arguments>(arguments)...);
        std::erase_if(companions_, [](const runtime::Handle<runtime::Object>& gone) { return !gone; });
        companions_.emplace_back(made);
        return made;
    }

    void beginStep() override;
    void step() override;
    void endStep() override;
    void drawBegin(runtime::Canvas& canvas) override;
    void draw(runtime::Canvas& canvas) override;
    void drawEnd(runtime::Canvas& canvas) override;

    ob& activeTile() { return inst[currently_active]; }
    const ob& activeTile() const { return inst[currently_active]; }
    /// The share of the song that has passed the start line, 0 to 1.
    double progress() const;

    /// Re-arms the tiles from the active one on, so that their sections play again from their starts.
    void activate_ob_WhenPaused();
    /// Goes on after the game-over panel, through the bring-up, with every heart full.
    void continueAfterGameOver();
    /// Lays the tiles into their lanes afresh, in the look that is chosen.
    void layOutTiles();
    /// The background fades in from its start again.
    void restartCrossFade() { bck_counter = crossFadeStart; }
    /// A press on a tile other than the one to tap.
    void pressedWrongTile(int tile) { blockMissed(MissKind::missWrongTile, {.tile = tile}); }
    void pauseByPlayer();
    void resumeByPlayer();
    /// Leaves for the menu, as every way out of the game does.
    static void backToMenu();

    Tiles inst;
    int numberOfBlocks = 0;
    int currently_active = 0;
    int minIndexToUpdate = 0;
    int maxIndexToUpdate = 0;
    double FullHeight = 0;
    bool playedTwice = false;

    bool isGameStartedEver = false;
    bool isGameStarted = false;
    bool isGamePaused = true;
    bool isGameFinished = false;
    bool isMissedPause = false;
    bool noFocus = false;
    bool preventStart = true;

    double bringUp = 0;
    double bringUp_original = 0;
    double bringUpAccelerate = 0;

    double songSpeed_first = 0;      ///< at the first note
    double add_to_acceleration = 0;  ///< gained at each hit
    bool shortWire = true;           ///< the bombs look: the bomb to tap shows a burning fuse
    double yStart = 0;               ///< the start line: where the first tile's bottom edge stands
    double time_create = 0;

    // The rising praise.
    double xTextPos = 0;
    double yTextPos = 140;
    double maxSizeTxt = 0.9;
    double ang = 180;
    double slow_down_compliment = 0;
    std::string feedbackTxt;

    SpeedBar speedBar;
    runtime::Handle<runtime::ParticleSystem> sonParticles;
    runtime::Handle<oStatusBar> statusBar;
    runtime::Handle<buttonFailed> sonButtonFailed;

    sound::SongVoices voices;
    song::Dispatch dispatch;

private:
    std::vector<runtime::Handle<runtime::Object>> companions_;

    bool setUp();
    void createCompanions();
    void buildTiles();

    void followTheScreen();
    void scroll();
    void stepTiles();
    void stepTile(ob& tile);
    void triggerMessage(ob& tile);
    void retire(ob& tile);
    void readDeveloperKeys();
    void readParticleKeys();
    void restartWhenTurned();

    // Taps, in taps.cpp.
    void takeInput();
    bool followHeldFingers();
    bool takeNewPresses();
    bool pressOn(int finger);
    bool missOnEmptyLane(runtime::Point at);
    void startHold(ob& tile, int finger, runtime::Point at);
    bool blockPressed(int index);
    void hitTile(ob& tile);
    void blockMissed(MissKind kind, MissPlace place);
    void reviveAfterMiss(MissKind kind, MissPlace place);
    void endAfterMiss(MissKind kind, MissPlace place);
    void markMiss(MissKind kind, MissPlace place);
    void destroyAllMarkers();
    void bringUpStep();
    void endBringUp();
    void win();
    void goOff(ob& tile);

    // Painting, in painting.cpp.
    void drawBackground(runtime::Canvas& canvas);
    void drawTile(runtime::Canvas& canvas, ob& tile);
    void drawLongTile(runtime::Canvas& canvas, ob& tile);
    void praise(const ob& tile);
    void draw_compliments(runtime::Canvas& canvas);
    void draw_go_to_start_bombs(runtime::Canvas& canvas) const;

    std::array<bool, 3> touch{};
    double timer_drag = 0;
    static constexpr int crossFadeStart = 600;
    int bck_counter = crossFadeStart;
    int bckPointer1 = 0;
    int bckPointer2 = 1;
    std::string my_compliment;

    runtime::Alarm bringingUp_{*this, [this] { bringUpStep(); }};
    runtime::Alarm refocusing_{*this, [this] { noFocus = false; }};
};

/// The running tiles game, or null.
oGame_Portrait* handler();

/// The box of the tile to tap next, while one waits to be tapped.
std::optional<runtime::Rect> nextTileBox();

}  // namespace portrait
