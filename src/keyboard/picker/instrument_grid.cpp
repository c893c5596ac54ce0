/*
 * Lays thirty instruments out in a grid, paints them and finds the cell under a point. The
 * constructor turns the offers table into names and sprites in table order, so one cell number
 * serves for the table, the stored vector and the place on the screen. cellBox() goes from that
 * number to a rectangle, and cellAt() goes back from a point. Both rest on the same corner and
 * cell size, so drawing and touch agree as long as neither is given measures of its own.
 */
#include "keyboard/picker/instrument_grid.h"

#include <algorithm>
#include <array>

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/text/translation.h"
#include "keyboard/layout.h"
#include "sound/registry.h"

namespace keyboard {
namespace {

using runtime::Paint;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr int columns = 3;
constexpr int rows = 10;
constexpr runtime::Point corner{102, 25};
// The columns share what is left of the screen's width after 104 for each side. Ten rows of 100
// from y 25 end at 1025.
constexpr runtime::Size cellSize{(keyboardScreen.width - 2 * 104) / columns, 100};

// An offer's place in the table is its cell number, so moving a row moves the instrument on the
// screen.
struct Offer {
    sound::BankId bank;
    // Several offers share an icon, so an icon does not tell which instrument it stands for.
    std::string_view icon;
};

// clang-format off
constexpr std::array<Offer, columns * rows> offers{{
    {1, "sInstrument_piano"},       {36, "sInstrument_bass"},     {53, "sInstrument_choir"},
    {12, "sInstrument_vibraphone"}, {41, "sInstrument_violin"},   {65, "sInstrument_saxophone"},
    {7, "sInstrument_organ"},       {43, "sInstrument_violin"},   {74, "sInstrument_flute"},
    {19, "sInstrument_organ"},      {57, "sInstrument_brass"},    {31, "sInstrument_electric_guitar"},
    {22, "sInstrument_accordion"},  {69, "sInstrument_woodwind"}, {72, "sInstrument_woodwind"},
    {23, "sInstrument_harmonica"},  {70, "sInstrument_woodwind"}, {47, "sInstrument_harp"},
    {25, "sInstrument_guitar"},     {71, "sInstrument_bassoon"},  {75, "sInstrument_woodwind"},
    {106, "sInstrument_guitar"},    {30, "sInstrument_guitar"},   {59, "sInstrument_brass"},
    {77, "sInstrument_guitar"},     {57, "sInstrument_brass"},    {82, "sInstrument_organ"},
    {26, "sInstrument_guitar"},     {58, "sInstrument_brass"},    {0, "sInstrument_percussion"},
}};
// clang-format on

Rect cellBox(int cell) {
    // Cell 7 is in column 7 % 3 = 1 and row 7 / 3 = 2, so its box starts one cell width right of
    // the corner, at y 25 + 200 = 225.
    const int column = cell % columns;
    const int row = cell / columns;
    return {corner.x + column * cellSize.width, corner.y + row * cellSize.height, cellSize.width,
            cellSize.height};
}

void drawPlate(runtime::Canvas& canvas, const Rect& box, bool highlighted) {
    constexpr double radius = 14;
    const Rect plate = box.grown(-2);
    canvas.roundedRectangle(plate, radius, {colour::silver});
    // The tint is translucent and needs the silver under it. The outline comes last, so that
    // neither fill covers it.
    if (highlighted) canvas.roundedRectangle(plate, radius, {colour::orange, 0.3});
    canvas.roundedRectangle(plate, radius, Paint::outline(colour::black, 2));
}

// Both drawInstrument() and iconBox() place the icon through this, so the reported box is where
// the icon is drawn.
runtime::Point iconCentre(const Rect& box) {
    return {box.right() - 100, box.centre().y};
}

/// A long name is made smaller until it ends as far before its icon as it begins after the cell's edge.
void drawInstrument(runtime::Canvas& canvas, const Rect& box, const programPicker& instrument) {
    constexpr double nameIndent = 20;
    constexpr double nameScale = 0.6;
    const runtime::Point icon = iconCentre(box);
    // With the cell at x 102 and the icon's left edge at 500, the name has 500 - 20 - 122 = 358 to
    // fill.
    const double room = instrument.instrumentImage.box(icon).x - nameIndent - (box.x + nameIndent);

    app::drawSet(canvas, app::fn_regular_120, colour::black, runtime::HAlign::left, runtime::VAlign::middle);
    // The size limit is measured with the font that drawSet() has just chosen; the two must stay
    // the same for the name to fit.
    canvas.text(
        {box.x + nameIndent, icon.y}, instrument.instrumentName,
        {.scale = app::limit_text_size(app::fn_regular_120, nameScale, instrument.instrumentName, room)});
    canvas.sprite(instrument.instrumentImage, icon);
}

}  // namespace

// Names are translated here once and stored, so a grid that already exists keeps its language.
InstrumentGrid::InstrumentGrid() {
    for (const auto& [bank, icon] : offers) {
        programPickArray.push_back(
            {bank, app::getTranslation(sound::getProgram_name(bank)), {icon, runtime::origin::centre}});
    }
}

Rect InstrumentGrid::bounds() {
    return {corner.x, corner.y, columns * cellSize.width, rows * cellSize.height};
}

Rect InstrumentGrid::iconBox(int cell) const {
    return programPickArray.at(cell).instrumentImage.box(iconCentre(cellBox(cell)));
}

// Points outside are turned away first, because the cast cuts towards zero and would count a point
// just left of the grid as column 0. On the bottom edge, (1025 - 25) / 100 gives row 10, which the
// minimum brings back to 9.
std::optional<int> InstrumentGrid::cellAt(runtime::Point at) {
    if (!bounds().contains(at)) return std::nullopt;

    const int column = std::min(static_cast<int>((at.x - corner.x) / cellSize.width), columns - 1);
    const int row = std::min(static_cast<int>((at.y - corner.y) / cellSize.height), rows - 1);
    return row * columns + column;
}

void InstrumentGrid::draw(runtime::Canvas& canvas, std::optional<int> highlighted) const {
    constexpr double backdropAlpha = 0.8;
    canvas.rectangle(Rect::ofSize(keyboardScreen), {colour::black, backdropAlpha});
    for (int cell = 0; cell < columns * rows; ++cell) {
        // An empty `highlighted` equals no cell number, so then no plate is tinted.
        drawPlate(canvas, cellBox(cell), cell == highlighted);
        drawInstrument(canvas, cellBox(cell), programPickArray[cell]);
    }
}

}  // namespace keyboard
