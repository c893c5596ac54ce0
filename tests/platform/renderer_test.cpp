// The real renderer, judged by its pixels.
#include "platform/render/renderer.h"

#include <gmock/gmock.h>

#include "platform/sdl/gl_window.h"
#include "runtime/draw/canvas.h"
#include "support/game.h"

namespace platform {
namespace {

using namespace runtime;

// Allows three levels of rounding in each of red, green and blue, and ignores alpha.
MATCHER_P(Is, colour, "") {
    const auto near = [](int level, int wanted) { return std::abs(level - wanted) <= 3; };
    return near(arg[0], redOf(colour)) && near(arg[1], greenOf(colour)) && near(arg[2], blueOf(colour));
}

struct RendererTest : testing::Test {
    Image photograph() { return renderer.photograph(frame); }

    test::TempFolder data;
    test::Game game{data, [] {}};
    // The window stands before the renderer, so it is built first and destroyed last, and its GL
    // context outlasts the renderer.
    GlWindow window{GlWindow::Kind::offscreen, {16, 16}};
    Renderer renderer;
    Frame frame{.stage = {.surface = {200, 100}, .background = colour::navy}};
    // The canvases write into the lists of frame, which must therefore be declared before them.
    Canvas room{frame.room};
    Canvas gui{frame.gui};
};

TEST_F(RendererTest, AViewMagnifiesTheRoomIntoItsPortOnlyAndTheGuiLiesOnTop) {
    // Ten room units fill 100 by 50 pixels, so the view magnifies ten times across and five times
    // down. The red ends at room x 1005, halfway through the view, which is pixel 150: 149 is red
    // and 150 is not. Pixels 99 across and 50 down lie outside the port, though the rectangle
    // extends beyond it.
    frame.stage.views[1] = {true, {1000, 0, 10, 10}, {100, 0, 100, 50}};
    room.rectangle({900, -100, 105, 300}, {colour::red});
    gui.rectangle({110, 0, 10, 10}, {colour::lime, 7});
    const Image image = photograph();
    EXPECT_THAT(image.at(149, 49), Is(colour::red));
    EXPECT_THAT(image.at(115, 5), Is(colour::lime));
    for (const auto& [x, y] : {std::pair{150, 20}, {99, 20}, {120, 50}})
        EXPECT_THAT(image.at(x, y), Is(colour::navy));
}

TEST_F(RendererTest, BlendsAndGradients) {
    gui.rectangle({0, 0, 10, 10}, {colour::red, 0.5});
    gui.rectangle({0, 50, 200, 10}, Paint::horizontal(colour::black, colour::white));
    gui.blend = Blend::add;
    gui.rectangle({10, 0, 10, 10}, {colour::red});
    const Image image = photograph();
    // Half red over navy (0, 0, 128) gives (128, 0, 64); added at full strength, red leaves the
    // blue at 128.
    EXPECT_THAT(image.at(5, 5), Is(rgb(128, 0, 64)));
    EXPECT_THAT(image.at(15, 5), Is(rgb(255, 0, 128)));
    // Pixel 50 of 200 is a quarter of the way from black to white, about level 64.
    EXPECT_THAT(image.at(50, 55), Is(colour::darkGrey));
}

TEST_F(RendererTest, AMaskSubtractedInASurfaceCutsItsCorners) {
    Surface mask, card;
    mask.paint({50, 50}, {colour::black}, [](Canvas& canvas) {
        // Subtracting the disc empties the middle of the mask and leaves its corners. Subtracting
        // that mask from the card then removes the card's corners and keeps its middle.
        canvas.blend = Blend::subtract;
        canvas.circle({25, 25}, 25, {colour::white});
    });
    card.paint({50, 50}, {colour::red}, [&](Canvas& canvas) {
        canvas.rectangle({0, 0, 50, 10}, {colour::lime});
        // Set after the lime stripe is drawn; earlier, the stripe itself would be subtracted from
        // the red.
        canvas.blend = Blend::subtract;
        canvas.surface(mask, {0, 0, 50, 50});
    });
    // The card is drawn at twice its size, so the stripe of 10 covers 20 pixels and (5, 95) falls
    // in a corner that was cut off.
    gui.surface(card, {0, 0, 100, 100}, {.antialiasStrength = 10});
    const Image image = photograph();
    EXPECT_THAT(image.at(50, 10), Is(colour::lime));
    EXPECT_THAT(image.at(50, 90), Is(colour::red));
    EXPECT_THAT(image.at(5, 95)[2], testing::Gt(120)) << "the background shows";
}

TEST_F(RendererTest, TextStaysSharpUnderAMagnifyingCamera) {
    // The camera magnifies five times. Letters drawn at size 18 and then stretched would smear
    // each edge over several pixels.
    frame.stage.views[0] = {true, {0, 0, 40, 20}, {0, 0, 200, 100}};
    room.pen = {{"fonts/bold.ttf", 18}};
    room.text({10, 0}, "H");
    const Image image = photograph();
    int solid = 0;
    int blurred = 0;
    for (int x = 0; x < image.width; ++x) {
        // Navy has no red, so the red channel alone tells the letter from the background: above
        // 240 is solid, 16 to 240 is an edge.
        solid += image.at(x, 35)[0] > 240;
        blurred += image.at(x, 35)[0] > 15 && image.at(x, 35)[0] <= 240;
    }
    EXPECT_GT(solid, 20);
    EXPECT_LE(blurred, 8) << "at most two pixels for each of the four edges";
}

}  // namespace
}  // namespace platform
