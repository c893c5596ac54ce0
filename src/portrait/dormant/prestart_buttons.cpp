/*
 * Draws the waiting hint and the three buttons and handles their presses in the same calls, so
 * nothing works unless it is also drawn. PreStart::preventStart decides which part shows: while it
 * is above zero draw_prevent_start counts it down and the buttons return at once. After that the
 * buttons stand until the game has been started once. Each button paints its box and label first
 * and acts on a press last, so its new label or picture appears on the next draw. The label
 * strings are empty until setLabels has run.
 */
#include "portrait/dormant/prestart_buttons.h"

#include <fmt/format.h>

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "app/storage/settings.h"
#include "app/text/translation.h"
#include "portrait/backgrounds.h"
#include "portrait/global.h"
#include "runtime/engine.h"

namespace portrait {
namespace {

using runtime::Canvas;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr runtime::Sprite tiltPicture{"s_tilt_phone", runtime::origin::centre};
constexpr std::array<runtime::Sprite, 2> modePictures{
    runtime::Sprite{"bomb_Suggest_0", runtime::origin::centre},
    runtime::Sprite{"bomb_Suggest_1", runtime::origin::centre}};
// Shared by the button labels and the "Wait..." text, so both change together.
constexpr double labelSize = 0.8;

// Every button asks this before it draws or reads input, so a hidden button cannot be pressed.
bool buttonsShow(const oGame_Portrait& game, const PreStart& state) {
    return state.preventStart <= 0 && !game.isGameStartedEver;
}

/// Draws the grey box, and tells whether it was pressed.
bool button(Canvas& canvas, const Rect& box) {
    canvas.rectangle(box, {colour::grey});
    canvas.rectangle(box, runtime::Paint::outline(colour::black, 3));
    // On the desktop the O key counts as a press wherever the pointer is.
    const bool key = runtime::isDesktop() && runtime::input().keyPressed(runtime::Key::O);
    return runtime::input().pointer().pressedIn(box) || key;
}

void label(Canvas& canvas, runtime::Point at, const std::string& text) {
    app::drawSet(canvas, app::fn_bold_120, colour::black, runtime::HAlign::centre, runtime::VAlign::middle);
    app::drawOutline(canvas, at, text, colour::white, {}, labelSize);
}

}  // namespace

// The strings are kept and not looked up at each draw, so this has to run again when the language
// changes.
void PreStart::setLabels() {
    txt_skin = app::getTranslation("Background");
    txt_columns = columnsLabel(app::global.rows);
    txt_switch_bombs = app::getTranslation("game_mode");
}

int nextColumns(int rows) {
    return rows == 4 ? 5 : rows == 5 ? 6 : 4;
}

int nextSkin(int skin) {
    // With six backgrounds 5 leads back to 0, the cross-fading one.
    return (skin + 1) % skins;
}

std::string columnsLabel(int rows) {
    const std::string word = app::getTranslation("Columns");
    return app::semiticLanguage() ? fmt::format("{} {}", rows, word) : fmt::format("{} {}", word, rows);
}

void draw_prevent_start(Canvas& canvas, const oGame_Portrait& game, PreStart& state) {
    constexpr double wordAbove = 80;
    if (state.preventStart <= 0) return;
    const bool portrait = app::global.portrait;
    const runtime::Orientation side = runtime::display().orientation();
    // Every orientation other than the two landscape ones counts as upright.
    const bool lying = side == runtime::Orientation::landscapeA || side == runtime::Orientation::landscapeB;
    // The lock is asked for only while the device is held the other way from the layout.
    if (portrait && lying) runtime::display().lockOrientation(runtime::OrientationLock::portrait);
    if (!portrait && !lying) runtime::display().lockOrientation(runtime::OrientationLock::landscape);

    // The picture turns one degree a frame, and d mirrors it and reverses the turn. From 120 down
    // to 1 the angle runs from -20 to 99 in portrait and from 110 to -9 in landscape, while the
    // alpha falls from 1 to 1/120. A longer wait than 120 would start with an alpha above 1.
    const double d = portrait ? -1 : 1;
    const double a = portrait ? 100 : -10;
    canvas.sprite(
        tiltPicture, {app::global.ww / 2, app::global.hh - 130},
        {.scale = {-0.6 * d, 0.6}, .angle = d * state.preventStart + a, .alpha = state.preventStart / 120.0});
    --state.preventStart;

    // A tile's y is its bottom edge, so the text stands 80 above the bottom of the tile to be
    // tapped.
    const ob& tile = game.activeTile();
    app::drawSet(canvas, app::fn_bold_120, colour::white, runtime::HAlign::centre, runtime::VAlign::middle);
    app::drawOutline(canvas, {tile.x + tile.width / 2, tile.y - wordAbove}, app::getTranslation("Wait..."),
                     colour::red, {.colour = colour::white}, labelSize);
}

void draw_and_check_button_skin(Canvas& canvas, oGame_Portrait& game, const PreStart& state) {
    if (!buttonsShow(game, state)) return;
    // Upper half of the left column; the columns button below starts 15 further down, the same gap
    // as at the screen's edge.
    const Rect box =
        Rect::fromCorners(15, app::global.hh - 320, app::global.ww / 2 - 15, app::global.hh - 167.5);
    const bool pressed = button(canvas, box);
    label(canvas, box.centre(), state.txt_skin);
    if (!pressed) return;
    global.skinTiles = nextSkin(global.skinTiles);
    game.restartCrossFade();
    app::Settings{}.setNumber(app::playerSection, "skinTiles", global.skinTiles);
}

void draw_and_check_button_rows_number(Canvas& canvas, oGame_Portrait& game, PreStart& state) {
    if (!buttonsShow(game, state)) return;
    const Rect box =
        Rect::fromCorners(15, app::global.hh - 152.5, app::global.ww / 2 - 15, app::global.hh - 15);
    const bool pressed = button(canvas, box);
    label(canvas, box.centre(), state.txt_columns);
    if (!pressed) return;
    // The number changes first, because the label and the saved setting are both made from it.
    app::global.rows = nextColumns(app::global.rows);
    state.txt_columns = columnsLabel(app::global.rows);
    app::Settings{}.setNumber(app::playerSection, "number_of_rows", app::global.rows);
    game.layOutTiles();
}

void draw_and_check_button_game_mode(Canvas& canvas, oGame_Portrait& game, const PreStart& state) {
    constexpr double pictureScale = 1.5;
    constexpr double labelAbove = 215;
    if (!buttonsShow(game, state)) return;
    // The right column, as tall as both left buttons with the gap between them.
    const Rect box = Rect::fromCorners(app::global.ww / 2 + 15, app::global.hh - 320, app::global.ww - 15,
                                       app::global.hh - 15);
    const bool pressed = button(canvas, box);
    // The origin is the picture's centre, so half its scaled height is taken off to rest its lower
    // edge 30 above the screen's bottom. The first picture's height serves for both, which keeps
    // the place and the label still when the look changes.
    const runtime::Point picture{box.centre().x,
                                 app::global.hh - 30 - modePictures[0].height() * pictureScale / 2};
    canvas.sprite(modePictures[global.isToCircle ? 0 : 1], picture, {.scale = pictureScale});
    label(canvas, {picture.x, picture.y - labelAbove + 60}, state.txt_switch_bombs);
    if (!pressed) return;
    // Unlike the other two choices, this one is not written to the settings here.
    global.isToCircle = !global.isToCircle;
    game.layOutTiles();
}

}  // namespace portrait
