// Where the parts of a message box lie on the screen.
#pragma once

#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/text/language.h"
#include "runtime/draw/draw_list.h"

namespace app {

constexpr runtime::Font messageFont = fn_regular_120;

/// Translated, and in drawing order.
struct MessageTexts {
    std::string title;
    std::string body;
    std::vector<std::string> buttons;
};

struct MessageLayout {
    struct Text {
        std::string text;
        runtime::TextOptions options;
        runtime::Size size;
        runtime::Point at;
    };
    struct Button {
        Text label;  ///< placed by its centre
        runtime::Rect area;
    };

    runtime::Rect box;
    runtime::HAlign alignment;  ///< of the title and the body, which are placed by their tops
    Text title;
    Text body;
    std::vector<Button> buttons;  ///< they share the box's width equally
};

MessageLayout layOutMessage(const MessageTexts& texts, runtime::Size screen, Language language);

}  // namespace app
