/*
 * Lays a dialog out once, in the constructor, then draws it and tells which button a point hits.
 * The window's shorter side sets the font size, and the other measures are counted in ems of it.
 * Text is broken into lines before the card's height can be known, and the buttons come last
 * because they are placed from the card's bottom edge. A window of another size needs a new card.
 */
#include "platform/dialog_card.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "runtime/draw/canvas.h"
#include "runtime/draw/text_layout.h"
#include "runtime/utf8.h"

namespace platform {
namespace {

using runtime::Rect;

// In ems of the dialog's font.
constexpr double padding = 1.3;
constexpr double widestCard = 30;
constexpr double buttonHeight = 2.3;
constexpr double buttonWidth = 7;
constexpr double buttonGap = 0.8;

/// How many of the line's first characters fit the width; one at least.
size_t fittingLength(std::u32string_view line, const runtime::Font& font, double width) {
    // Starting at one, even when that character is too wide, makes each cut remove something, so
    // the loop in cutToWidth ends.
    size_t length = 1;
    while (length < line.size() && font.width(runtime::toUtf8(line.substr(0, length + 1))) <= width) ++length;
    return length;
}

/// A word wider than the card, such as an address, is cut where it reaches the edge, or after the last
/// mark of the address before that, so that none of it lies outside the card.
std::vector<std::u32string> cutToWidth(std::u32string_view line, const runtime::Font& font, double width) {
    std::vector<std::u32string> pieces;
    while (line.size() > 1 && font.width(runtime::toUtf8(line)) > width) {
        const size_t fits = fittingLength(line, font, width);
        const size_t mark = line.find_last_of(U"/?&=", fits - 1);
        // A mark counts only in the second half of what fits, so that no very short piece is left.
        // If 20 characters fit, a mark at index 14 cuts after 15 characters, while one at index 6
        // is passed over and the cut falls at 20.
        const size_t cut = mark != line.npos && mark + 1 > fits / 2 ? mark + 1 : fits;
        pieces.emplace_back(line.substr(0, cut));
        line.remove_prefix(cut);
    }
    pieces.emplace_back(line);
    return pieces;
}

/// Wrapped first and ordered after, so that a right-to-left text still begins on the top line.
std::string orderedLines(std::string_view text, const runtime::Font& font, double width,
                         const Wording& wording) {
    std::string lines;
    for (const auto& line : runtime::TextLayout(font, text, {.width = width}).lines) {
        for (const std::u32string& piece : cutToWidth(line.characters, font, width)) {
            lines += wording.drawingOrder(runtime::toUtf8(piece)) + "\n";
        }
    }
    // Each piece brought a newline with it; the last one is dropped so that the text does not end
    // in an empty line.
    return lines.substr(0, lines.size() - 1);
}

}  // namespace

DialogCard::DialogCard(const Dialog& dialog, const Wording& wording, runtime::Size window)
    : window_(window), font_{wording.font.file, std::min(window.width, window.height) / 26} {
    const double em = font_.size;
    // In a window of 1040 by 520 the em is 20, so the card is 600 wide, less than the 1000 that
    // the margins leave, and the text gets 548.
    const double width = std::min(widestCard * em, window.width - 2 * em);
    lines_ = orderedLines(dialog.text, font_, width - 2 * padding * em, wording);
    // The three paddings lie above the text, between text and buttons, and below the buttons.
    const double height = font_.measure(lines_).height + (3 * padding + buttonHeight) * em;
    card_ = Rect::around(Rect::ofSize(window).centre(), {width, height});
    addButtons(dialog.isQuestion, wording);
}

void DialogCard::addButtons(bool isQuestion, const Wording& wording) {
    const double em = font_.size;
    const runtime::Point middle{card_.centre().x, card_.bottom() - (padding + buttonHeight / 2) * em};
    const auto add = [&](std::string_view key, bool answer, double side) {
        // A side of -1 or 1 moves the centre 3.9 ems from the middle, which leaves 0.8 ems between
        // two buttons; 0 keeps a single button centred.
        const runtime::Point centre = middle + runtime::Point{side * (buttonWidth + buttonGap) / 2 * em, 0};
        buttons_.push_back(
            {wording.translate(key), answer, Rect::around(centre, {buttonWidth * em, buttonHeight * em})});
    };
    // An alert has one button, and pressing it counts as a yes.
    if (!isQuestion) return add("dialog_ok", true, 0);
    add("btn_answer_yes", true, -1);
    add("btn_answer_no", false, 1);
}

runtime::DrawList DialogCard::draw() const {
    constexpr runtime::Colour ink = runtime::rgb(28, 30, 48);
    constexpr runtime::Colour accent = runtime::rgb(48, 92, 230);
    constexpr runtime::Colour quiet = runtime::rgb(228, 231, 240);
    namespace colour = runtime::colour;

    runtime::DrawList list;
    runtime::Canvas canvas(list);
    canvas.rectangle(Rect::ofSize(window_), {colour::black, 0.65});
    canvas.roundedRectangle(card_, 0.7 * font_.size, {colour::white});
    canvas.pen = {font_, ink, runtime::HAlign::centre};
    canvas.text({card_.centre().x, card_.y + padding * font_.size}, lines_);
    for (const Button& button : buttons_) {
        canvas.roundedRectangle(button.box, button.box.height / 2, {button.answer ? accent : quiet});
        canvas.pen = {font_, button.answer ? colour::white : ink, runtime::HAlign::centre,
                      runtime::VAlign::middle};
        canvas.text(button.box.centre(), button.label);
    }
    return list;
}

std::optional<bool> DialogCard::answerAt(runtime::Point point) const {
    // A point beside the buttons gives no answer, even on the card itself, which is not the same
    // as answering no.
    for (const Button& button : buttons_) {
        if (button.box.contains(point)) return button.answer;
    }
    return std::nullopt;
}

}  // namespace platform
