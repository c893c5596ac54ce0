/*
 * Paints the master level's result from a finished Result, and keeps no state of its own. The
 * points and three labelled bars come from drawScores_master, while the button and its caption are
 * drawn by separate calls, so that the caller can hold them back. For a Semitic language the texts
 * swap sides and the bars move left. Touches are the caller's business, within collectArea.
 */
#include "game/score/score_panel.h"

#include <algorithm>
#include <string>

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/text/translation.h"
#include "game/controls/widgets.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::HAlign;
using runtime::Paint;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr runtime::Sprite sCoins{"sScoreCoin", runtime::origin::centre};
constexpr runtime::Colour lightGreen = runtime::rgb(95, 230, 127);
constexpr runtime::Colour deepGreen = runtime::rgb(15, 165, 82);

// The percentage is held beside the share because the rows do not round alike.
struct Row {
    std::string_view key;
    double share;
    long percentage;
    runtime::Colour outline;
};

// The blanks keep the word clear of the number or the bar that it is set against.
std::string padded(std::string_view key) {
    return " " + app::getTranslation(key) + " ";
}

void setPen(Canvas& canvas, HAlign halign) {
    app::drawSet(canvas, app::displayFont, colour::white, halign, runtime::VAlign::middle);
}

void drawPoints(Canvas& canvas, int points) {
    const std::string number = std::to_string(points);
    const std::string word = padded("points_practice_score");
    setPen(canvas, HAlign::centre);
    writeFitted(canvas, {410, 140}, app::semiticLanguage() ? word + number : number + word, 1.6, 640);
}

void drawBar(Canvas& canvas, const Rect& bar, const Row& row) {
    const double radius = bar.height / 2;
    canvas.roundedRectangle(bar, radius, {colour::grey});
    // A short fill is a dot, so that it stays inside the bar's round end.
    const double width = row.share * bar.width;
    // In a bar of 200 by 40, a share of 0.1 gives a dot 20 wide and 20 high, and a share of 0.5 a
    // fill of 100 by 40. A share of 0 draws no fill.
    const double height = std::min(width, bar.height);
    if (width > 0) {
        canvas.roundedRectangle({bar.x, bar.centre().y - height / 2, width, height}, height / 2,
                                Paint::vertical(lightGreen, deepGreen));
    }
    // Drawn last, so that the fill does not cover the outline.
    canvas.roundedRectangle(bar, radius, Paint::outline(row.outline, 2));
}

void drawRow(Canvas& canvas, int number, const Row& row) {
    constexpr double scale = 0.6;
    constexpr double widestText = 330;
    const bool mirrored = app::semiticLanguage();
    // Rows count from 1, which puts the tops of the three bars at 250, 350 and 450.
    const Rect bar{mirrored ? 260.0 : 410.0, 150.0 + 100 * number, 200, 40};
    const std::string label = padded(row.key);
    const std::string percentage = std::to_string(row.percentage) + "%";

    drawBar(canvas, bar, row);
    // Right-aligned text ends at the bar's left edge, and left-aligned text starts at its right
    // edge, so neither runs into the bar however long it is.
    setPen(canvas, HAlign::right);
    writeFitted(canvas, {bar.x, bar.centre().y}, mirrored ? percentage + " " : label, scale, widestText);
    setPen(canvas, HAlign::left);
    writeFitted(canvas, {bar.right(), bar.centre().y}, mirrored ? label : " " + percentage, scale,
                widestText);
}

}  // namespace

void drawScores_master(Canvas& canvas, const Result& result) {
    const auto rounded = [](double share) { return std::lround(share * 100); };
    drawPoints(canvas, result.points);
    drawRow(canvas, 1, {"success_master_score", result.success, rounded(result.success), colour::darkGrey});
    drawRow(canvas, 2,
            {"accuracy_practice_score", result.accuracy, rounded(result.accuracy), colour::darkGrey});
    // The final row takes the rounded-down percentage. A success of 1 and an accuracy of 1/3
    // average 0.667, which shows as 66% here, where the rounding of the other rows would make it
    // 67%.
    drawRow(
        canvas, 3,
        {"final_achievement_master_score", result.finalAchievement(), result.finalPercentage(), colour::red});
}

void drawCollectButton(Canvas& canvas, int coins, bool isCollected) {
    // The button fills the upper 140 of collectArea's 290, down to y 340. The caption at y 420
    // stands in the rest, so a press on it counts as well.
    constexpr Rect button{collectArea.x, collectArea.y, collectArea.width, 140};
    constexpr double radius = 40;
    canvas.roundedRectangle(
        button, radius,
        isCollected ? Paint::radial(colour::black, deepGreen) : Paint::vertical(lightGreen, deepGreen));
    canvas.roundedRectangle(button, radius, Paint::outline(colour::white, 5));
    canvas.sprite(sCoins, {button.x + button.width * 2 / 3, button.centre().y});
    // The count ends at x 1570, to the left of the coins, whose centre lies at about 1673.
    setPen(canvas, HAlign::right);
    canvas.text({1570, button.centre().y}, std::to_string(coins) + " x");
}

void drawCollectCaption(Canvas& canvas, int frame) {
    constexpr int cycle = 501;
    constexpr int blinking = 120;
    constexpr int blink = 20;
    const int blink_collect = frame % cycle;
    // In the first 120 frames of each cycle the caption is hidden for frames 20 to 39, 60 to 79
    // and 100 to 119. It then stays on for the other 381.
    if (blink_collect < blinking && blink_collect / blink % 2 != 0) return;

    setPen(canvas, HAlign::centre);
    writeFitted(canvas, {collectArea.centre().x, 420}, app::getTranslation("Collect_practice_score"), 1,
                collectArea.width);
}

}  // namespace game
