/*
 * Paints a mode picker in layers, each over the one before. drawPickerPanel has to come first,
 * because it dims the whole screen and fills the panel; the separators, the modes and the plea
 * then go on top. Each call works out its geometry afresh from the panel or the band it is given,
 * and only the caller's name cache lasts from one call to the next. Sizes depend on isWide(), and
 * the buttons' titles and the explanations also grow with scriptScale().
 */
#include "catalogue/picker/picker_look.h"

#include "app/logical_screen.h"
#include "app/palette.h"
#include "app/text/translation.h"
#include "catalogue/widgets/label.h"
#include "catalogue/widgets/layout.h"

namespace catalogue {
namespace {

using app::getTranslation;
using runtime::Canvas;
using runtime::Paint;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr runtime::Font titleFont = app::fn_bold_120;
constexpr double cornerRadius = titleBandHeight / 2;
constexpr double textShare = 0.9;  ///< of the panel's width
constexpr double titleScale = 0.75;
/// At either end of a button, for its tick or its lock.
constexpr double signRoom = 100;

/// Arabic letters are small for their size.
double scriptScale() {
    return app::global.lang_index == app::Language::arabic ? 1.2 : 1;
}

// Centred across and exactly as high as asked: a band 1000 wide gives a room of 900, with 50 free
// on either side.
Rect textRoom(const Rect& across, double top, double bottom) {
    return Rect::around({across.centre().x, (top + bottom) / 2}, {textShare * across.width, bottom - top});
}

Paint paintOf(const GameChoice& choice, double alpha) {
    using runtime::rgb;
    // Tested before the level, so the real piano keeps its violet whatever difficulty the choice
    // carries. A level that matches neither test below gets the orange.
    if (choice.onRealPiano) return Paint::vertical(rgb(140, 104, 238), rgb(104, 72, 208), alpha);
    if (choice.difficultyOfButton == app::levelWatch)
        return Paint::vertical(rgb(58, 156, 245), rgb(30, 118, 220), alpha);
    if (choice.difficultyOfButton == app::levelPractice)
        return Paint::vertical(rgb(20, 186, 150), rgb(0, 150, 122), alpha);
    return Paint::vertical(rgb(255, 146, 56), rgb(244, 100, 52), alpha);
}

/// The three levels' buttons are equally wide. The real piano's is wider if its title asks for that.
Rect buttonOf(const Rect& band, const Mode& mode) {
    constexpr std::string_view levelTitles[] = {"watch_title", "practice_title", "master_title"};
    double widest = titleFont.width(getTranslation(mode.titleKey));
    for (const std::string_view key : levelTitles)
        widest = std::max(widest, titleFont.width(getTranslation(key)));
    // The titles are measured unscaled, so the scales of drawButton are applied here too, and room
    // for a sign is added at both ends. A widest title of 800 gives 200 + 0.75 * 800 = 800, or 920
    // in Arabic, unless 90% of the band is less.
    const double width = std::min(2 * signRoom + titleScale * scriptScale() * widest, textShare * band.width);
    const double height = (isWide() ? 1.45 : 1.65) * titleScale * titleFont.lineHeight();
    // The centre lies a third of the way down, which leaves the lower part of the band to the
    // explanation.
    return Rect::around({band.centre().x, band.y + band.height / 3}, {width, height});
}

void drawButton(Canvas& canvas, const Rect& button, const Mode& mode) {
    constexpr runtime::Sprite lock{"sLock", runtime::origin::centre};
    constexpr runtime::Sprite tick{"sMedalTick", runtime::origin::centre};
    constexpr double lockedAlpha = 0.4;
    // A radius of half the height makes the ends semicircles. The lower alpha of a locked mode
    // goes into this fill only; the title and the sign are drawn without it.
    canvas.roundedRectangle(button, button.height / 2, paintOf(mode.choice, mode.isLocked ? lockedAlpha : 1));
    const Rect room = Rect::around(button.centre(), {button.width - 2 * signRoom, button.height});
    drawLabel(canvas, room, getTranslation(mode.titleKey), {titleFont, titleScale * scriptScale()});
    // The lock wins: a mode that is locked and has a medal shows no tick.
    if (mode.isLocked || mode.hasMedal)
        canvas.sprite(mode.isLocked ? lock : tick, {button.x + signRoom * 0.55, button.centre().y});
}

/// Above the panel. Where there is little room, it is small and overlaps the panel's edge.
void drawIcon(Canvas& canvas, const Rect& panel, const runtime::Sprite& icon) {
    // On a wide screen the place is fixed near the screen's top, and an icon 144 high is drawn at
    // scale 0.5. Otherwise it keeps its own size, since the scale comes out as 1, and ends 24
    // above the panel.
    const double height = isWide() ? 72 : icon.height();
    const double top = isWide() ? 6 : panel.y - height - 24;
    canvas.sprite(icon, {panel.centre().x, top}, {.scale = height / icon.height()});
}

}  // namespace

void drawPickerPanel(Canvas& canvas, const Rect& panel, const app::ShownName& songName,
                     app::FittedNameCache& fitted, const runtime::Sprite& icon) {
    const Rect screen = Rect::ofSize(app::logicalScreen());
    canvas.rectangle(screen, {colour::black, 0.8});
    // The white veil lifts the darkened menu to a flat grey. White falls to 51 under the black and
    // rises to about 92 here, while black rises to 51, so little contrast is left behind the
    // panel.
    canvas.rectangle(screen, {colour::white, 0.2});

    // Each half is rounded all round, and then squared off where it meets the other.
    const double seam = panel.y + titleBandHeight;
    // Twice the band's height, so that the lower round corners fall below the seam, where the
    // white covers them. With the panel's top at 100 the seam is at 250, and both this and the
    // white strip end at 400. The panel must be at least 300 high, or they would stick out below
    // it.
    canvas.roundedRectangle({panel.x, panel.y, panel.width, 2 * titleBandHeight}, cornerRadius,
                            {app::bckColor});
    canvas.roundedRectangle(Rect::fromCorners(panel.x, seam, panel.right(), panel.bottom()), cornerRadius,
                            {colour::white});
    canvas.rectangle({panel.x, seam, panel.width, titleBandHeight}, {colour::white});

    constexpr double titleSize = 0.8;
    const Rect room = textRoom(panel, panel.y, seam);
    const app::FittedName& title =
        fitted.fit(app::fn_regular_120, songName, {titleSize, titleSize / 2, room.width});
    drawLabel(canvas, room, title.text, {.scale = title.scale});
    drawIcon(canvas, panel, icon);
}

void drawBandSeparator(Canvas& canvas, const Rect& band) {
    // Two units high, one on each side of the band's top edge.
    canvas.rectangle(textRoom(band, band.y - 1, band.y + 1), {colour::black, 0.08});
}

void drawMode(Canvas& canvas, const Rect& band, const Mode& mode, bool pressed) {
    constexpr double inset = 8;
    // Painted before the button so that it lies under it. The radius shrinks with the inset, to
    // 67, which keeps the curve parallel to the panel's corner.
    if (pressed) canvas.roundedRectangle(band.grown(-inset), cornerRadius - inset, {app::bckColor, 0.08});
    const Rect button = buttonOf(band, mode);
    drawButton(canvas, button, mode);

    const double scale = 0.39 * (isWide() ? 1 : 1.1) * scriptScale();
    drawParagraph(canvas, textRoom(band, button.bottom(), band.bottom() - inset),
                  getTranslation(mode.explanationKey, 2), {.scale = scale, .paint = {colour::darkGrey}});
}

void drawInternetPlea(Canvas& canvas, const Rect& panel) {
    const double third = (panel.height - titleBandHeight) / 3;
    // The line lies one and a third thirds below the title band. For a panel 1050 high a third is
    // 300, so the text is centred 550 below the panel's top, in a room from 400 to 700.
    const double line = panel.y + titleBandHeight + third + third / 3;
    drawLabel(canvas, textRoom(panel, line - third / 2, line + third / 2),
              getTranslation("KEEP_INTERNET_CONNECTION"), {.scale = 0.65, .paint = {colour::orange}});
}

}  // namespace catalogue
