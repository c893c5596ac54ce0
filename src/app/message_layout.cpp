#include "app/message_layout.h"

#include <algorithm>

#include "app/text/right_to_left.h"

namespace app {
namespace {

using runtime::Size;
using Text = MessageLayout::Text;

struct Style {
    double scale;
    double spacing;  ///< from line to line, as a share of the font's line
    // The most characters on a right-to-left line.
    int landscapeLine = 0;
    int portraitLine = 0;
};
constexpr Style titleStyle{0.7, 0.7, 45, 30};
constexpr Style bodyStyle{0.5, 0.5, 80, 46};
constexpr Style buttonStyle{0.55, 0.5, 40, 20};

struct Margins {
    double screenEdge;  ///< at least this much between the box and the screen's sides
    double side;        ///< between the box's sides and its texts
};
constexpr Margins usualMargins{80, 60};
constexpr Margins hebrewMargins{60, 30};
constexpr double topMargin = 30;

double lineSpacing(const Style& style) {
    return style.spacing * messageFont.lineHeight();
}

/// Ordinary wrapping would put the end of a right-to-left text on its first line, so the lines are
/// broken beforehand, and shorter than usual if their letters are too wide for the limit.
std::string brokenToFit(const std::string& text, int lineLength, runtime::Wrap wrap) {
    std::string lines = fix_lines_semitic(text, lineLength);
    while (lineLength > 1 && hasRightToLeft(text) && messageFont.width(lines) > wrap.width) {
        lines = fix_lines_semitic(text, --lineLength);
    }
    return lines;
}

Text measured(const std::string& text, const Style& style, double widthLimit, Size screen) {
    const runtime::Wrap wrap{widthLimit / style.scale, lineSpacing(style) / style.scale};
    const int lineLength = screen.height > screen.width ? style.portraitLine : style.landscapeLine;
    std::string lines = brokenToFit(text, lineLength, wrap);
    const Size size = messageFont.measure(lines, wrap);
    return {.text = std::move(lines),
            .options = {.scale = style.scale, .wrap = wrap},
            .size = {size.width * style.scale, size.height * style.scale}};
}

/// The size of the largest label, in either direction.
Size largestLabel(const std::vector<MessageLayout::Button>& buttons) {
    Size largest;
    for (const auto& button : buttons) {
        largest.width = std::max(largest.width, button.label.size.width);
        largest.height = std::max(largest.height, button.label.size.height);
    }
    return largest;
}

void placeButtons(MessageLayout& layout, double rowHeight) {
    const double share = layout.box.width / static_cast<double>(layout.buttons.size());
    runtime::Rect area{layout.box.x, layout.box.bottom() - rowHeight, share, rowHeight};
    for (auto& button : layout.buttons) {
        button.area = area;
        button.label.at = area.centre();
        area.x = area.right();
    }
}

}  // namespace

MessageLayout layOutMessage(const MessageTexts& texts, Size screen, Language language) {
    const Margins margins = language == Language::hebrew ? hebrewMargins : usualMargins;
    const double widthLimit = screen.width - 2 * (margins.side + margins.screenEdge);
    const auto buttonCount = static_cast<double>(texts.buttons.size());

    MessageLayout layout{
        .alignment = isRightToLeft(language) ? runtime::HAlign::right : runtime::HAlign::left,
        .title = measured(texts.title, titleStyle, widthLimit, screen),
        .body = measured(texts.body, bodyStyle, widthLimit, screen)};
    for (const std::string& label : texts.buttons) {
        layout.buttons.push_back({measured(label, buttonStyle, widthLimit / buttonCount, screen)});
    }

    // The labels count towards the width too, or under a short title they would run into each other.
    const Size label = largestLabel(layout.buttons);
    const double textWidth =
        std::max({layout.title.size.width, layout.body.size.width, label.width * buttonCount});
    const double bodyTop = topMargin + layout.title.size.height + lineSpacing(titleStyle);
    const double buttonRow = label.height + 2 * lineSpacing(buttonStyle);
    const double height = bodyTop + layout.body.size.height + lineSpacing(bodyStyle) + buttonRow;
    layout.box =
        runtime::Rect::around({screen.width / 2, screen.height / 2}, {textWidth + 2 * margins.side, height});

    const double textX =
        isRightToLeft(language) ? layout.box.right() - margins.side : layout.box.x + margins.side;
    layout.title.at = {textX, layout.box.y + topMargin};
    layout.body.at = {textX, layout.box.y + bodyTop};
    if (!layout.buttons.empty()) placeButtons(layout, buttonRow);
    return layout;
}

}  // namespace app
