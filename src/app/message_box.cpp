/*
 * Shows a modal box and runs the script of the button that is tapped. Opening one creates an
 * object that translates its texts once and lays them out for the logical screen. While it is
 * drawn, it follows changes of that screen, paints itself and then handles a finished tap. A
 * shared flag is raised on creation and lowered by end_general_message, which also removes the
 * boxes.
 */
#include "app/message_box.h"

#include <algorithm>

#include "app/global.h"
#include "app/helpers.h"
#include "app/logical_screen.h"
#include "app/message_layout.h"
#include "app/rooms.h"
#include "app/text/translation.h"
#include "runtime/engine.h"

namespace app {
namespace {

using runtime::Canvas;
using runtime::HAlign;
using runtime::VAlign;
namespace colour = runtime::colour;

constexpr double dimming = 0.8;
constexpr double cornerRadius = 10;

MessageTexts translated(const Message& message) {
    MessageTexts texts{getTranslation(message.titleKey), getWholeTranslation(message.bodyKey)};
    // The order of the buttons is kept, since painting and tapping pair each laid-out button with
    // its colour and script by index.
    for (const MessageButton& button : message.buttons) texts.buttons.push_back(getTranslation(button.key));
    return texts;
}

void write(Canvas& canvas, const MessageLayout::Text& text, runtime::Colour colour, HAlign halign,
           VAlign valign) {
    drawSet(canvas, messageFont, colour, halign, valign);
    canvas.text(text.at, text.text, text.options);
}

class o_message_general : public runtime::Object {
public:
    explicit o_message_general(Message message)
        : Object("o_message_general"), message_(std::move(message)), texts_(translated(message_)) {}

    void create() override {
        global.exitingMode = true;
        followScreen();
    }

    // Once set, this stays set for the life of the box, so a release counts only after a press
    // that the box itself has seen.
    void beginStep() override { pressedSinceOpening_ |= runtime::input().pointer().pressed; }

    // The menu draws everything in the room; the games have their controls on the GUI layer.
    void draw(Canvas& canvas) override {
        if (inRoom(rm_MENU_LANDSCAPE)) run(canvas);
    }
    void drawGui(Canvas& canvas) override {
        if (!inRoom(rm_MENU_LANDSCAPE)) run(canvas);
    }

    std::optional<runtime::Rect> box() const override { return layout_.box; }

private:
    void run(Canvas& canvas) {
        followScreen();
        paint(canvas);
        // A finger that was down before the box opened was meant for something else: a key, say.
        const runtime::Finger& pointer = runtime::input().pointer();
        if (pointer.released && pressedSinceOpening_) takeTap(pointer.gui);
    }

    void followScreen() {
        // Measuring the texts is repeated only when the logical screen changes, as this is called
        // on every draw. A change of language alone does not lay the box out again.
        if (screen_ == logicalScreen()) return;
        screen_ = logicalScreen();
        layout_ = layOutMessage(texts_, screen_, global.lang_index);
    }

    void paint(Canvas& canvas) const {
        // A square of the longer side covers the screen whichever way it is turned.
        const double longSide = std::max(screen_.width, screen_.height);
        canvas.rectangle({0, 0, longSide, longSide}, {colour::black, dimming});
        canvas.roundedRectangle(layout_.box, cornerRadius, {colour::white});
        write(canvas, layout_.title, colour::black, layout_.alignment, VAlign::top);
        write(canvas, layout_.body, colour::grey, layout_.alignment, VAlign::top);
        for (size_t i = 0; i < layout_.buttons.size(); ++i) {
            write(canvas, layout_.buttons[i].label, message_.buttons[i].colour, HAlign::centre,
                  VAlign::middle);
        }
    }

    void takeTap(runtime::Point at) {
        for (size_t i = 0; i < layout_.buttons.size(); ++i) {
            // The script may close this box, so nothing of the object is used after the call.
            if (layout_.buttons[i].area.contains(at)) return message_.buttons[i].script();
        }
        if (layout_.box.contains(at)) return;
        // A lone button is pressed even if force_to_choose is set; that flag matters only for
        // other numbers of buttons.
        if (message_.buttons.size() == 1) return message_.buttons.front().script();
        if (!message_.force_to_choose) end_general_message();
    }

    // Declared before texts_, because members are initialised in this order and the texts are
    // translated from this member, after the constructor's parameter has been moved from.
    Message message_;
    MessageTexts texts_;
    runtime::Size screen_;
    MessageLayout layout_{};
    bool pressedSinceOpening_ = false;
};

}  // namespace

void new_message_create(Message message) {
    runtime::create<o_message_general>(runtime::layer::onCoverAll, std::move(message));
}

void end_general_message() {
    // All boxes close together, so one flag is enough and no count of open boxes is needed.
    global.exitingMode = false;
    runtime::destroyAll<o_message_general>();
}

}  // namespace app
