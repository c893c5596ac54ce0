// Where a game stands: before its start, running, waiting, paused in one of two stages, or over.
#pragma once

namespace game {

struct PlayState {
    /// The start button is still on the screen.
    bool awaitsStart = true;
    /// The frames left of the master level's 3-2-1, which runs between the button and the start.
    int blink_accuracy = 0;
    bool isGameStarted = false;

    /// The first pause stage: the strip stands, and its tiles stay in sight.
    bool isGamePaused_show_tiles = false;
    /// The second stage, which shows the options. It is also on before the start.
    bool isGamePaused = true;
    /// The app has just left for the background, or come back from it.
    bool noFocus = false;
    /// The player is dragging the progress bar.
    bool scrollingNow = false;

    /// The practice level waits at the keyboard for a press, and has done so for this many frames.
    bool flowDisabled_isPaused = false;
    int time_since_reached_keep = 0;

    /// The last tile has been played, and has gone by.
    bool hasRunOut = false;
    bool isGameFinished = false;
    /// The song has rung out but for the sheet's last measure, which plays on as the end.
    bool awaitsSheetEnd = false;
    /// The song has rung out, and nobody has opened the options since.
    bool watchModeFinished = false;
    /// Too many notes of the master level were missed.
    bool hasFailed = false;

    /// The tiles are round note heads.
    bool isToCircle = false;

    bool isInEitherPause() const { return isGamePaused || isGamePaused_show_tiles; }
    /// The exit and restart icons are in sight; they take a press only in a pause.
    bool showsWayOut() const { return isInEitherPause() || awaitsSheetEnd; }
    bool isCountingDown() const { return blink_accuracy > 0; }
    /// Started, not over, and not hidden behind the options.
    bool isOnShow() const { return isGameStarted && !isGamePaused && !isGameFinished; }
    bool isMoving() const {
        return isGameStarted && !isInEitherPause() && !flowDisabled_isPaused && !scrollingNow;
    }
    /// The hands, the channel and the key can be changed now.
    bool offersOptions() const { return isGamePaused && !isGameFinished && !scrollingNow; }
};

}  // namespace game
