/*
 * Moves the keyboard camera by note ranges, by its plan and by touch, and checks which part of the
 * keyboard it frames. Each test starts from the range 48 to 72 with the shared globals reset.
 * Stretches and pans are entered in the camera's plan and take effect only as frames run, whereas
 * a range set by notes can be checked at once. A drag by the user takes the camera away from the
 * automatic ranges until its button is tapped.
 */
#include "keyboard/camera/game_camera.h"

#include <gtest/gtest.h>

#include "app/global.h"
#include "keyboard/global.h"
#include "keyboard/input_detect.h"
#include "song/global.h"
#include "support/game.h"

namespace keyboard {
namespace {

class GameCameraTest : public testing::Test {
protected:
    void setUpScreen() {
        // These globals outlive a test, so they are reset before the objects that work with them
        // are created.
        app::global = {};
        song::global = {};
        global = {};
        runtime::create<oInputDetect>(0, oInputDetect::Host{});
        runtime::create<cam_zub>(0, cam_zub::Host{.takesGestures = [] { return true; }});
        camera().updateRangeNotes_simple(48, 72);
    }
    void SetUp() override { game.run(2); }

    static cam_zub& camera() { return *runtime::find<cam_zub>(); }
    // The frame runs from the left edge of the first key to 2 beyond the right edge of the last.
    static void expectKeysFramed(int from, int to) {
        EXPECT_DOUBLE_EQ(camera().range().left(), keyBox(from).x);
        EXPECT_DOUBLE_EQ(camera().range().right(), keyBox(to).right() + 2);
    }
    // The spreads are horizontal distances around 960: from 600 to 300 the fingers go from 660 and
    // 1260 to 810 and 1110. The frame between touching and moving lets the starting spread
    // register.
    void pinch(double fromSpread, double toSpread) {
        game.down(0, {960 - fromSpread / 2, 300});
        game.down(1, {960 + fromSpread / 2, 400});
        game.run();
        game.move(0, {960 - toSpread / 2, 300});
        game.move(1, {960 + toSpread / 2, 400});
        game.run(3);
        game.up(0);
        game.up(1);
        game.run();
    }

    test::TempFolder data;
    test::Game game{data, [this] { setUpScreen(); }};
};

TEST_F(GameCameraTest, ARangeShowsOneKeyMoreAtEachSideButStaysOnTheKeyboard) {
    // Fractions are dropped before the extra key is added: 60.9 becomes 60 and then 59, 72.9
    // becomes 72 and then 73.
    camera().updateRangeNotes_simple(60.9, 72.9);
    expectKeysFramed(59, 73);
    EXPECT_EQ(global.CameraLowestNote, 59);
    EXPECT_EQ(global.CameraHighestNote, 73);

    app::global.currentGameLevel = app::levelMaster;
    camera().updateRangeNotes_simple(15, 115);
    expectKeysFramed(21, 107);
    // The lowest note on record need not be the first key framed: here it is 23 while the frame
    // begins at 21.
    EXPECT_EQ(global.CameraLowestNote, 23);
}

TEST_F(GameCameraTest, TheWholeSongIsShownOverAtLeast21Notes) {
    song::global.noteLowest = 60;
    song::global.noteHighest = 62;
    camera().set_range_max_size();
    // The three notes 60 to 62 are widened about their middle, 61, to the 21 notes 51 to 71, and
    // two more keys at each side give 49 to 73. The wider song below needs no widening: 40 to 80
    // becomes 38 to 82.
    expectKeysFramed(49, 73);

    song::global.channelForGame = song::allChannels;
    song::global.noteLowest_allChannels = 40;
    song::global.noteHighest_allChannels = 80;
    camera().set_range_max_size();
    expectKeysFramed(38, 82);
}

TEST_F(GameCameraTest, APanSlowsDownAndTakesTheViewAlong) {
    const double start = camera().centerX();
    const int lowest = global.CameraLowestNote;
    camera().plan.addX = 150;
    game.run();
    // The first frame covers a fifteenth of the 150. Later steps shrink, so the end is checked
    // only to within 1.
    EXPECT_DOUBLE_EQ(camera().centerX(), start + 10);

    game.run(120);
    EXPECT_NEAR(camera().centerX(), start + 150, 1);
    EXPECT_GT(global.CameraLowestNote, lowest + 5);
    EXPECT_GT(global.most_left_key, lowest + 5);

    const runtime::Point room = runtime::stage().toRoom({100, 200});
    EXPECT_NEAR(camera().guiX_to_x(100), room.x, 1e-6);
    EXPECT_NEAR(camera().guiY_to_y(200), room.y, 1e-6);
    EXPECT_NEAR(camera().y_to_guiY(room.y), 200, 1e-6);
}

TEST_F(GameCameraTest, AStretchMovesOnlyItsOwnEdges) {
    const struct {
        double CameraPlan::*stretch;
        double left, right;
    } cases[] = {{&CameraPlan::stretch_center, -50, 50},
                 {&CameraPlan::stretch_right, 0, 100},
                 {&CameraPlan::stretch_left, -100, 0}};
    for (const auto& [stretch, left, right] : cases) {
        // The range is taken afresh for each case, since every stretch starts from where the last
        // one ended.
        const RangeBox before = camera().range();
        camera().plan.*stretch = 100;
        game.run(100);
        EXPECT_NEAR(camera().range().left(), before.left() + left, 0.1);
        EXPECT_NEAR(camera().range().right(), before.right() + right, 0.1);
    }
}

TEST_F(GameCameraTest, ALongFrameMovesTheViewAsFarAsTheShortFramesItStandsFor) {
    const auto moved = [&](int frames, double secondsEach) {
        // Every run starts again from the same range, and the assigned plan puts the fields not
        // named here back to their defaults.
        camera().updateRangeNotes_simple(48, 72);
        camera().plan = {.addX = 300, .stretch_right = 100};
        game.run(frames, secondsEach);
        return camera().range();
    };
    const RangeBox shortFrames = moved(4, 1.0 / 60);
    const RangeBox longFrame = moved(1, 4.0 / 60);
    EXPECT_NEAR(longFrame.left(), shortFrames.left(), 1e-6);
    EXPECT_NEAR(longFrame.right(), shortFrames.right(), 1e-6);
    // Guards against a long frame that moves no further than a single short one.
    EXPECT_GT(longFrame.left(), moved(1, 1.0 / 60).left());
}

TEST_F(GameCameraTest, AWiderViewShowsMoreAboveTheKeys) {
    for (const auto& [width, above] : {std::pair{590, 180}, {900, 270}, {1500, 360}}) {
        // With a speed of 1 the stretch is done at once, so the width is settled before the height
        // is adjusted. The camera clears the flag itself when it has finished.
        camera().plan = {.stretch_center = width - camera().range().width, .speed_of_stretch = 1};
        game.run(2);
        camera().should_adjust_height = true;
        game.run(80);
        EXPECT_FALSE(camera().should_adjust_height);
        EXPECT_NEAR(octave_y - camera().topLeftY(), above, 1) << width;
        EXPECT_DOUBLE_EQ(camera().view().bottom(), 1177);
    }
}

TEST_F(GameCameraTest, ADragTakesTheCameraOverUntilTheButtonHandsItBack) {
    // Drags at heights 50 and 1000 lie outside the zone that grips the view; the one at 300 is
    // inside it.
    game.drag({500, 50}, {900, 50});
    game.drag({500, 1000}, {900, 1000});
    EXPECT_EQ(global.camera_type, CameraType::cameraAutomatic);

    const double gripped = camera().guiX_to_x(500);
    game.drag({500, 300}, {900, 300});
    // The spot of the keyboard first under the finger must still be under it at the end.
    EXPECT_NEAR(camera().guiX_to_x(900), gripped, 1e-6);

    for (int drags = 0; drags < 3; ++drags) game.drag({100, 300}, {1800, 300});
    // An automatic range is ignored while the user has the camera, so the view stays at the left
    // end where the drags pushed it.
    camera().updateRangeNotes_simple(60, 72);
    EXPECT_DOUBLE_EQ(camera().range().left(), most_left_x_possible);

    song::global.noteLowest = 50;
    song::global.noteHighest = 80;
    game.tapObject("cam_zub");
    expectKeysFramed(49, 81);
}

TEST_F(GameCameraTest, APinchZoomsWithinBoundsAndNeedsASpread) {
    const double width = camera().cameraWidth();
    // A spread of zero at either end gives no usable ratio, so neither pinch may change the width.
    pinch(0, 300);
    pinch(300, 0);
    EXPECT_DOUBLE_EQ(camera().cameraWidth(), width);

    pinch(600, 300);
    // The width grows by the old spread over the new one, 600 / 300 = 2. The next pinch asks for
    // 15 times as much and stops at the whole keyboard; the last stops at 350.
    EXPECT_DOUBLE_EQ(camera().cameraWidth(), 2 * width);
    pinch(1500, 100);
    EXPECT_DOUBLE_EQ(camera().range().left(), most_left_x_possible);
    EXPECT_DOUBLE_EQ(camera().range().right(), most_right_x_possible);
    pinch(100, 1500);
    EXPECT_DOUBLE_EQ(camera().cameraWidth(), 350);
}

}  // namespace
}  // namespace keyboard
