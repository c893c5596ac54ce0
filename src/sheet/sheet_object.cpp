/*
 * Draws the band of sheet music in layers and fades it in and out. The engraved items of the
 * measures in view are painted in page units onto a cached surface, which is repainted only when
 * the page asks for it or nothing is painted yet. Every drawn frame stretches that surface onto
 * the canvas, then draws the staves with their clefs, key and time, and last the notes lit at the
 * current position with their names. One Frame, filled in drawGuiBegin, gives all layers the same
 * offsets and item range, so they line up.
 */
#include "sheet/sheet_object.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/fonts.h"
#include "keyboard/layout.h"
#include "runtime/draw/text_layout.h"
#include "runtime/engine.h"
#include "sheet/glyphs.h"
#include "sheet/keys.h"

namespace sheet {
namespace {

using runtime::Canvas;
using runtime::Colour;
using runtime::Paint;
using runtime::Point;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr Colour paper = runtime::rgb(255, 253, 246);
constexpr Colour navy = runtime::rgb(0, 0, 128);
constexpr Colour blue = runtime::rgb(0, 0, 255);
constexpr Colour nextMeasureGrey = runtime::rgb(230, 230, 230);
constexpr Colour clefChange = runtime::rgb(170, 120, 30);
// Added once per drawn frame, so fading in takes about fifty frames; the step down of 1 empties
// the band in a single frame.
constexpr double rate_change_alpha_up = 0.02;
constexpr double rate_change_alpha_down = 1;
constexpr double antialiasStrength = 10;

/// Draws page units onto a canvas, shifted and scaled.
struct Pen {
    Canvas& canvas;
    double scale = 1;
    Point offset;

    // The offset is added after scaling, so it is in canvas units and callers must scale it
    // themselves. With scale 0.5, a page shift of 10 and a top of 4, the offset is 3, and y 100
    // lands on 53, which is (100 + 10 - 4) * 0.5.
    Point at(double x, double y) const { return {x * scale + offset.x, y * scale + offset.y}; }
    void rectangle(double x, double y, double width, double height, const Paint& paint) const {
        const Point corner = at(x, y);
        canvas.rectangle(
            Rect::fromCorners(corner.x, corner.y, corner.x + width * scale, corner.y + height * scale),
            paint);
    }
    // The y given is the middle of the text, not its baseline. The canvas pen is replaced as a
    // whole, so nothing set on it earlier survives this call.
    void glyph(const std::string& character, double x, double y, Colour colour, double alpha = 1,
               runtime::HAlign halign = runtime::HAlign::left, double size = 1) const {
        canvas.pen = {.font = music_notation_font,
                      .colour = colour,
                      .halign = halign,
                      .valign = runtime::VAlign::middle,
                      .alpha = alpha};
        canvas.text(at(x, y), character, {.scale = scale * size});
    }
};

}  // namespace

// Takes the sizes that the layout needs from the fonts themselves, so the spacing follows the
// glyphs that are later drawn.
Geometry measuredGeometry() {
    const runtime::Font font = music_notation_font;
    Geometry geometry;
    geometry.fix_line_width = runtime::isDesktop() ? 3 : 2;
    geometry.note_width = font.width(uni(glyph::mc_note_1o4));
    geometry.flat_width = font.width(uni(glyph::mc_accidental_flat));
    geometry.bar_number_half_height = barNumberScale * app::fn_regular_120.lineHeight() / 2;
    geometry.width = [](std::string_view text) { return music_notation_font.width(text); };
    geometry.ink = [](std::string_view text) {
        // Measured with the same middle alignment that Pen::glyph draws with, so the top and
        // bottom are relative to the y a glyph is given.
        const Rect box =
            runtime::inkBox({.text = std::string(text),
                             .pen = {.font = music_notation_font, .valign = runtime::VAlign::middle}});
        return Ink{box.y, box.bottom()};
    };
    return geometry;
}

/// What one frame's drawing shares.
struct oSheet::Frame {
    int first = 1;
    int last = 1;
    int lastDrawn = 1;  ///< the page's last measure, or the greyed one after it
    bool allow_redundant_bar = false;
    int sig = 0;
    // The first measure brings a new key itself, so drawStaves doesn't repeat the key after the
    // clef.
    bool ownKey = true;
    std::string signGlyph;
    double shift_x_clef_key = 0;
    std::optional<music_time> time;  ///< shown after the clef and the key
    double timeAt = 0;               ///< where its room begins, from the staves' start
    double len = 0;
    double dx = 0;  ///< of every item but the first bar line
    std::size_t from = 0;
    std::size_t to = 0;  ///< included
    double top = 0;      ///< of the band, in page units
};

// done_ holds one flag per draw item. Its size comes from the member page_, which must be
// initialised first, because the parameter has been moved from by then.
oSheet::oSheet(Page page, Host host)
    : Object("sheet"),
      page_(std::move(page)),
      host_(std::move(host)),
      done_(page_.list().objects_to_draw.size()) {}

void oSheet::step() {
    page_.set_measures_range_to_print(host_.position(), host_.bandBottom());
    // A note played before a jump back waits for its key again.
    if (std::exchange(page_.jumped, false)) done_.assign(done_.size(), false);
    if (runtime::isDesktop()) pan();
}

/// On the desktop the arrow keys move the page while they are held.
void oSheet::pan() {
    constexpr double across = 40;
    constexpr double down = 10;
    const runtime::Input& input = runtime::input();
    using runtime::Key;
    // Opposite keys held together cancel out. Left gives a positive shift, which moves the music
    // to the right.
    const double x = (input.keyHeld(Key::Left) ? across : 0) - (input.keyHeld(Key::Right) ? across : 0);
    const double y = (input.keyHeld(Key::Down) ? down : 0) - (input.keyHeld(Key::Up) ? down : 0);
    // Without this return, the flag below would have the surface repainted after every step, even
    // with no key held.
    if (x == 0 && y == 0) return;
    page_.shift_x_all += x;
    page_.shift_y_all += y;
    // The shifts are baked into the cached surface, so a new one shows there only after a repaint.
    page_.replace_content_sheet_surface = true;
}

void oSheet::set_sheet_sur_w_h() {
    page_.set_sheet_sur_w_h(host_.bandBottom());
}

// State 1 raises the alpha in advanceFade, state 2 lowers it, and 0 means that no fade runs. Both
// starters set the alpha to its end value first, so a fade cut short by the other one jumps.
void oSheet::fadeIn() {
    surface_fade_state_ = 1;
    surface_alpha_ = 0;
}

void oSheet::fadeOut() {
    surface_fade_state_ = 2;
    surface_alpha_ = 1;
}

// Works out the frame's shared numbers, refreshes the cached surface if needed, moves the fade on
// and then draws the layers from back to front.
void oSheet::drawGuiBegin(Canvas& canvas) {
    // Cleared before the early returns, so a frame that draws nothing leaves no names from the one
    // before.
    notes_on_black_keys_.clear();
    // While paused, the band is still drawn as long as a fade runs, so the fade can finish.
    if (host_.isGamePaused() && surface_fade_state_ == 0) return;
    if (page_.lastMeasure() < 1) return;

    const Geometry& g = page_.geometry();
    Frame frame;
    frame.first = page_.measure_to_print_first;
    frame.last = page_.measure_to_print_last;
    const Measure& opening = page_.measure(frame.first);
    frame.sig = opening.bar_key;
    frame.ownKey = opening.bar_new_key;
    frame.signGlyph = uni(frame.sig > 0 ? glyph::mc_accidental_sharp : glyph::mc_accidental_flat);
    frame.shift_x_clef_key = g.space_before_clef() + g.clef_width() + 0.2 * g.note_width;
    if (!frame.ownKey) {
        // Signs stand 0.8 of their width apart, so three sharps add 1.6 widths. That reaches the
        // left side of the last sign, whose own width is added to timeAt when a time signature
        // follows.
        frame.shift_x_clef_key +=
            (std::abs(frame.sig) - 1) * 0.8 * g.width(frame.signGlyph) + 0.2 * g.note_width;
    }
    frame.time = page_.timeBeforeMusic(frame.first);
    // After the last sign of the key, when the page repeats it.
    frame.timeAt = frame.shift_x_clef_key + (frame.ownKey || frame.sig == 0 ? 0 : g.width(frame.signGlyph));
    // The music then begins after the room for the digits, while timeAt keeps the place where that
    // room starts.
    if (frame.time) frame.shift_x_clef_key = frame.timeAt + page_.timeRoom(*frame.time);
    // The staves end at the last bar line when the music runs out before the surface does. With a
    // width of 1500, 600 units of music left and 150 for clef and key, they are 750 long.
    frame.len = std::min(page_.width_of_drawn_surface, page_.list().x_of_last_barline - opening.bar_x) +
                frame.shift_x_clef_key;
    frame.dx = page_.shift_x_all + frame.shift_x_clef_key;
    frame.allow_redundant_bar = frame.last < page_.lastMeasure();
    frame.lastDrawn = frame.allow_redundant_bar ? frame.last + 1 : frame.last;
    frame.from = static_cast<std::size_t>(page_.measure(frame.first).bar_draw_index);
    // The range runs up to and including the first item of the measure after the last drawn one,
    // so the bar line that closes the measure is drawn too. The page must therefore answer for a
    // measure one past the song's last.
    frame.to = static_cast<std::size_t>(page_.measure(frame.lastDrawn + 1).bar_draw_index);
    frame.top = page_.list().y_top_note;

    if (page_.replace_content_sheet_surface || !sheet_surface_.isPainted()) paintStatic(frame);
    const double ratio = page_.ratio_stretch_sheet;
    const double height = page_.height_shown_sheet_surface;
    // Advanced once, ahead of all drawing to the canvas, so the surface, the staves and the lit
    // notes share one alpha in this frame.
    advanceFade();
    const Rect band{0, 0, page_.width_of_drawn_surface * ratio, height * ratio};
    canvas.surface(sheet_surface_, band, {.alpha = surface_alpha_, .antialiasStrength = antialiasStrength});

    drawStaves(canvas, frame);
    drawLit(canvas, frame);
}

// The call that reaches the end value leaves the state set, and the next call puts it back to 0. A
// paused band is thus drawn once more at its final alpha before drawGuiBegin starts to return
// early.
void oSheet::advanceFade() {
    if (surface_fade_state_ == 1) {
        if (surface_alpha_ < 1) {
            surface_alpha_ = std::min(1.0, surface_alpha_ + rate_change_alpha_up);
        } else {
            surface_fade_state_ = 0;
        }
    } else if (surface_fade_state_ == 2) {
        if (surface_alpha_ > 0) {
            surface_alpha_ = std::max(0.0, surface_alpha_ - rate_change_alpha_down);
        } else {
            surface_fade_state_ = 0;
        }
    }
}

// Paints at scale 1, since drawGuiBegin stretches the whole surface afterwards. Backgrounds come
// first, because the items must lie on top of them.
void oSheet::paintStatic(const Frame& frame) {
    page_.replace_content_sheet_surface = false;
    const Geometry& g = page_.geometry();
    const double D = g.staff_line_distance();
    const runtime::Size size{page_.width_of_drawn_surface, page_.height_shown_sheet_surface};
    const auto& items = page_.list().objects_to_draw;
    sheet_surface_.paint(size, {paper}, [&](Canvas& canvas) {
        const Pen pen{canvas, 1, {0, page_.shift_y_all - frame.top}};
        for (int staff = 0; staff < page_.engraving().staves; ++staff) {
            const double Y = g.staffY(staff);
            pen.rectangle(g.stave_x, Y - 2 * D, frame.len, 4 * D, {colour::white});
            // The measure after the last one in view is laid on grey.
            if (frame.allow_redundant_bar) {
                const double from = frame.dx + page_.measure(frame.lastDrawn).bar_x;
                const double to = frame.dx + page_.measure(frame.lastDrawn + 1).bar_x;
                pen.rectangle(from, Y - 2 * D, to - from, 4 * D, {nextMeasureGrey});
            }
        }
        // The first item of the second measure in view, held to one past the last measure so that
        // the lookup stays in range.
        const std::size_t nextMeasure = static_cast<std::size_t>(
            page_.measure(std::min(frame.first + 1, page_.lastMeasure() + 1)).bar_draw_index);
        // The upper index is included, so the list's size is checked as well.
        for (std::size_t index = frame.from; index <= frame.to && index < items.size(); ++index) {
            const DrawItem& item = items[index];
            const double lw = g.fix_line_width;
            switch (item.draw_type) {
                case DrawType::draw_type_line:
                    // Both ends are floored before they are subtracted, so an upright line is
                    // exactly one line width wide. From 10.6 to 20.2 with width 3, the line starts
                    // at 10 and is 13 wide. drawLit floors the same way, so its colour covers the
                    // black.
                    pen.rectangle(frame.dx + std::floor(item.x1), item.y1,
                                  lw + std::floor(item.x2) - std::floor(item.x1), lw + item.y2 - item.y1,
                                  {colour::black});
                    break;
                case DrawType::draw_type_glyph:
                case DrawType::draw_type_key_sign:
                    pen.glyph(item.character, frame.dx + item.x_start, item.y_start, colour::black);
                    break;
                case DrawType::draw_type_beam:
                    // Each entry holds the left x and y and the right x and y of a slanted bar
                    // with upright ends. The right end reaches one line width further, to cover
                    // the full width of a stem standing there.
                    for (const auto& [a, b, c, e] : item.list_pairs) {
                        const double h = g.head_hight;
                        canvas.polygon({pen.at(frame.dx + a, b), pen.at(frame.dx + a, b + h),
                                        pen.at(frame.dx + c + lw, e + h), pen.at(frame.dx + c + lw, e)},
                                       {colour::black});
                    }
                    break;
                case DrawType::draw_type_barline: {
                    // The first bar line stays at the start of the staves, so it isn't pushed
                    // right by the room for clef, key and time as the other items are.
                    const double shift = index == frame.from ? page_.shift_x_all : frame.dx;
                    pen.rectangle(shift + item.x1, item.y1, lw, item.y2 - item.y1, {navy});
                    // Measure 1 has no number, and neither has the bar line that ends the song.
                    if (item.measure_number >= 2 && item.measure_number <= page_.lastMeasure()) {
                        canvas.pen = {.font = app::fn_regular_120, .colour = blue, .alpha = 0.4};
                        canvas.pen.valign = runtime::VAlign::middle;
                        canvas.text(pen.at(shift + item.measure_number_x, item.measure_number_y),
                                    std::to_string(item.measure_number), {.scale = barNumberScale});
                    }
                    break;
                }
                case DrawType::draw_type_tie: {
                    if (!item.arc_is_complete) break;
                    // A tie marked as starting a bar is drawn only within the first measure in
                    // view; further right it is left out.
                    if (item.bunch_is_start_of_bar && index >= nextMeasure) break;
                    std::vector<Point> points;
                    points.reserve(item.x_y_of_lerps.size());
                    for (const Point& point : item.x_y_of_lerps)
                        points.push_back(pen.at(frame.dx + point.x, point.y));
                    canvas.polyline(points, 1, {colour::black});
                    // A second, slightly thicker stroke one unit lower gives the arc its weight.
                    for (Point& point : points) point.y += 1;
                    canvas.polyline(std::move(points), 1.5, {colour::black});
                    break;
                }
                case DrawType::draw_type_clef:
                    pen.glyph(item.character, frame.dx + item.x_start, item.y_start, colour::black, 1,
                              runtime::HAlign::left, Geometry::clef_downSize);
                    break;
                case DrawType::draw_type_time_digit:
                    pen.glyph(item.character, frame.dx + item.x_start, item.y_start, colour::black, 1,
                              runtime::HAlign::centre);
                    break;
                case DrawType::draw_type_tuplet:
                    pen.glyph(item.character, frame.dx + item.x_start, item.y_start, blue, 1,
                              runtime::HAlign::centre, tupletSize);
                    break;
                // drawLit draws these on every frame, over the stretched surface.
                case DrawType::draw_type_ledger: break;
            }
        }
    });
}

// Draws straight onto the canvas, so the pen carries the stretch ratio and its offset is scaled by
// it too.
void oSheet::drawStaves(Canvas& canvas, const Frame& frame) const {
    const Geometry& g = page_.geometry();
    const double D = g.staff_line_distance();
    const double alpha = surface_alpha_;
    const Pen pen{
        canvas, page_.ratio_stretch_sheet, {0, (page_.shift_y_all - frame.top) * page_.ratio_stretch_sheet}};
    const int staves = page_.engraving().staves;
    if (staves == 2) {
        canvas.pen = {.font = music_notation_font,
                      .colour = colour::black,
                      .valign = runtime::VAlign::middle,
                      .alpha = alpha};
        canvas.text(pen.at(g.stave_x - 35, (g.staffY(0) + g.staffY(1)) / 2 - 16), uni(glyph::Parenthesis),
                    {.scale = pen.scale});
    }
    const Measure& opening = page_.measure(frame.first);
    for (int staff = 0; staff < staves; ++staff) {
        const double Y = g.staffY(staff);
        for (int line = -2; line <= 2; ++line) {
            pen.rectangle(g.stave_x, Y - line * D, frame.len, g.fix_line_width, {colour::black, alpha});
        }
        // A staff without an entry in the measure's clefs gets the other clef.
        const bool bass =
            staff < static_cast<int>(opening.bar_clefs.size()) && opening.bar_clefs[staff] == Clef::clef_bass;
        pen.glyph(uni(bass ? glyph::mc_clef_fa : glyph::mc_clef_sol), g.stave_x + g.space_before_clef(), Y,
                  colour::black, alpha);
        if (frame.time) {
            const double x = g.stave_x + frame.timeAt + page_.timeDigitsAt(*frame.time);
            pen.glyph(mc_num(frame.time->num_up), x, Y - 4 * g.head_hight, colour::black, alpha,
                      runtime::HAlign::centre);
            pen.glyph(mc_num(frame.time->num_down), x, Y, colour::black, alpha, runtime::HAlign::centre);
        }
        if (frame.ownKey) continue;
        const std::vector<int> steps = map_key_sig_spaces(frame.sig);
        // This must match the start used for shift_x_clef_key in drawGuiBegin, or the signs would
        // run into the music or leave a gap.
        const double x0 = g.stave_x + g.space_before_clef() + g.clef_width() + 0.2 * g.note_width;
        for (std::size_t j = 0; j < steps.size(); ++j) {
            pen.glyph(frame.signGlyph, x0 + static_cast<double>(j) * 0.8 * g.width(frame.signGlyph),
                      Y - g.head_hight * ((bass ? -2 : 0) + steps[j]), colour::black, alpha);
        }
    }
}

// Holds notes back only in the realPiano lighting, where a note on the keyboard is coloured while
// its key is activated and triggered. Items without a key, or outside the keyboard's range, always
// show.
bool oSheet::keyShows(const DrawItem& item) const {
    if (host_.lighting != Lighting::realPiano || item.midi_num < 0 || !host_.keys) return true;
    if (item.midi_num < keyboard::lowestNote || item.midi_num > keyboard::highestNote) return true;
    const keyboard::oKey& key = (*host_.keys)[item.midi_num];
    return key.activatedBy != -1 && (key.isTriggerNow || key.isTriggered_key);
}

// Gives the strength of the last coat of colour: 0 until the key is triggered, then the key's own
// alpha. Items without a key get full strength.
double oSheet::keyAlpha(DrawItem& item) {
    if (item.midi_num < 0 || !host_.keys) return 1;
    if (item.midi_num < keyboard::lowestNote || item.midi_num > keyboard::highestNote) return 1;
    const keyboard::oKey& key = (*host_.keys)[item.midi_num];
    // The position comes from the item's address, so the caller must pass a reference into the
    // page's list, not a copy. The list must also keep the length it had when done_ was sized.
    const auto index = static_cast<std::size_t>(&item - page_.list().objects_to_draw.data());
    if (key.isTriggered_key || done_[index]) {
        // The flag outlasts the key press, so the note goes on following the key's alpha after the
        // release, until step clears the flags on a jump.
        done_[index] = true;
        return key.image_alpha;
    }
    return 0;
}

// Goes over the same item range as paintStatic, so coloured items land on their black
// counterparts. Ledger lines and clefs are drawn whatever the position; lines and glyphs only
// while they are lit.
void oSheet::drawLit(Canvas& canvas, const Frame& frame) {
    const Geometry& g = page_.geometry();
    const double alpha = surface_alpha_;
    const double position = page_.timeLine_game;
    const Pen pen{
        canvas, page_.ratio_stretch_sheet, {0, (page_.shift_y_all - frame.top) * page_.ratio_stretch_sheet}};
    auto& items = page_.list().objects_to_draw;
    std::vector<const DrawItem*> heads;
    const double before = 0.4;  // how strongly a note waits in its colour before its key is pressed
    for (std::size_t index = frame.from; index <= frame.to && index < items.size(); ++index) {
        DrawItem& item = items[index];
        const double lw = g.fix_line_width;
        if (item.draw_type == DrawType::draw_type_ledger) {
            pen.rectangle(frame.dx + std::floor(item.x1), item.y1,
                          lw + std::floor(item.x2) - std::floor(item.x1), lw, {colour::black, alpha});
            continue;
        }
        if (item.draw_type == DrawType::draw_type_clef) {
            pen.glyph(item.character, frame.dx + item.x_start, item.y_start, clefChange, alpha,
                      runtime::HAlign::left, Geometry::clef_downSize);
            continue;
        }
        const bool isLine = item.draw_type == DrawType::draw_type_line;
        const bool isGlyph = item.draw_type == DrawType::draw_type_glyph;
        if ((!isLine && !isGlyph) || !item.isLitAt(position)) continue;
        const Colour staffColour = host_.colours[item.bunch_channel == 0 ? 0 : 1];
        const auto draw = [&](Colour colour, double shade) {
            if (isLine) {
                // One unit wider on each side than the black line, so no dark edge shows beside
                // the colour: a width of 3 becomes 5.
                pen.rectangle(frame.dx + std::floor(item.x1) - 1, item.y1,
                              lw + 2 + std::floor(item.x2) - std::floor(item.x1), lw + item.y2 - item.y1,
                              {colour, shade * alpha});
            } else {
                pen.glyph(item.character, frame.dx + item.x_start, item.y_start, colour, shade * alpha);
            }
        };
        // Nobody's keys are waited for here, so the note takes its full colour at once and no head
        // is gathered for a name.
        if (host_.lighting == Lighting::watch) {
            draw(staffColour, 1);
            continue;
        }
        // Glyphs that aren't notes skip this test and are coloured even when the key doesn't show.
        if ((isLine || item.isNote) && !keyShows(item)) continue;
        // White hides the black glyph below, which would otherwise darken the translucent coats.
        // With the band fully shown, a waiting note has 0.4 of its colour, and a key alpha of 0.5
        // raises that to 0.7, since 1 - 0.6 * 0.5 is 0.7.
        draw(colour::white, 1);
        draw(staffColour, before);
        draw(staffColour, keyAlpha(item));
        if (item.isNote) heads.push_back(&item);
    }
    if (host_.lighting == Lighting::watch) return;
    drawNames(canvas, frame, heads);
    // A veil in the paper colour over the whole band dims the finished song, names included, so it
    // must come after them.
    if (host_.isGameFinished()) {
        canvas.rectangle(
            {0, 0, page_.width_of_drawn_surface * pen.scale, page_.height_shown_sheet_surface * pen.scale},
            {paper, 0.7 * alpha});
    }
}

// Puts a round badge below the staves for a single note whose key is triggered now, and a small
// name under each head that asks for one. It also gathers the names of lit notes on black keys.
void oSheet::drawNames(Canvas& canvas, const Frame& frame, const std::vector<const DrawItem*>& heads) {
    const Geometry& g = page_.geometry();
    const double D = g.staff_line_distance();
    const double alpha = surface_alpha_;
    const Pen pen{
        canvas, page_.ratio_stretch_sheet, {0, (page_.shift_y_all - frame.top) * page_.ratio_stretch_sheet}};
    // In page units, like y and lastLine, so the three can be compared before the pen scales them.
    const double bandBottom = frame.top + page_.height_shown_sheet_surface;
    const double lastLine = g.staffY(page_.engraving().staves - 1) + 2 * D;
    constexpr double radius = 32;
    for (const DrawItem* head : heads) {
        if (head->midi_num < keyboard::lowestNote || head->midi_num > keyboard::highestNote || !host_.keys)
            continue;
        const keyboard::oKey& key = (*host_.keys)[head->midi_num];
        const double x = frame.dx + head->x_start + 0.5 * g.note_width;
        const double y = head->y_start + 1.6 * D;
        if (!host_.hidesNames() && head->isSingleNote && key.isTriggerNow) {
            // Notes below 60 place the badge halfway between their own name and the band's bottom.
            // Higher notes use the lowest staff line instead, which keeps their badges at one
            // height.
            const double centreY = head->midi_num < 60 ? (y + bandBottom) / 2 : (lastLine + bandBottom) / 2;
            // The badge needs three radii, or 96 units, below the name's place. With y at 200 and
            // the bottom at 290 there are just 90, so it is left out.
            if (bandBottom > y + 3 * radius) {
                const Point centre = pen.at(x, centreY);
                const double r = radius * pen.scale;
                canvas.circle(centre, r, {colour::white, alpha});
                // The red lies on a white disc, so its tint stays the same whatever is underneath.
                canvas.circle(centre, r, {colour::red, 0.4 * alpha});
                canvas.circle(centre, r, Paint::outline(colour::white, 2 * pen.scale, alpha));
                canvas.pen = {.font = app::arialSharp,
                              .colour = colour::black,
                              .halign = runtime::HAlign::centre,
                              .valign = runtime::VAlign::middle,
                              .alpha = alpha};
                canvas.text(centre, head->noteName, {.scale = 0.4 * pen.scale});
            }
        }
        if (head->draw_name) {
            canvas.pen = {.font = app::arialSharp,
                          .colour = colour::black,
                          .halign = runtime::HAlign::centre,
                          .valign = runtime::VAlign::middle,
                          .alpha = alpha};
            canvas.text(pen.at(x, y), head->noteName, {.scale = 0.24 * pen.scale});
        }
        // Added per head, so a key that has two lit heads appears twice.
        if (!key.isWhite) notes_on_black_keys_.push_back({head->midi_num, head->noteName});
    }
}

}  // namespace sheet
