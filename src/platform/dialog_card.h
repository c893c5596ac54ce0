// An alert or a question, drawn over the game in the window's own units.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/wording.h"
#include "runtime/draw/draw_list.h"

namespace platform {

struct Dialog {
    int id;
    std::string text;
    bool isQuestion;
};

/// A dialog laid out for a window of one size.
class DialogCard {
public:
    DialogCard(const Dialog& dialog, const Wording& wording, runtime::Size window);

    runtime::DrawList draw() const;
    /// The answer of the button at this point, if there is one.
    std::optional<bool> answerAt(runtime::Point point) const;

private:
    struct Button {
        std::string label;
        bool answer;
        runtime::Rect box;
    };

    void addButtons(bool isQuestion, const Wording& wording);

    runtime::Size window_;
    runtime::Font font_;
    std::string lines_;
    runtime::Rect card_;
    std::vector<Button> buttons_;
};

}  // namespace platform
