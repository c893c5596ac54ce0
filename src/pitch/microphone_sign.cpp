/*
 * Draws one of two signs at the same spot and opens a notice for either state.
 */
#include "pitch/microphone_sign.h"

#include <cmath>
#include <numbers>

#include "app/global.h"
#include "app/message_box.h"
#include "app/text/translation.h"

namespace pitch {
namespace {

constexpr runtime::Sprite s_mic{"s_mic"};
constexpr runtime::Sprite s_mic_missing{"s_mic_missing"};
constexpr runtime::Point signPlace{1770, 3};

/// The top of a sine wave, from half strength to full and back.
double pulse(int frame) {
    constexpr int firstDegree = 30;
    constexpr int pulseFrames = 120;
    // Runs from 30 to 149 degrees: strength 0.5 at frame 0, 1 at frame 60 and about 0.52 at frame
    // 119, so the restart at 30 shows no jump.
    const int timer_sine = firstDegree + frame % pulseFrames;
    return std::sin(timer_sine * std::numbers::pi / 180);
}

void openNotice(std::string title, std::string body) {
    app::new_message_create({std::move(title), std::move(body), {{"btn_got_it_thanks"}}});
}

}  // namespace

void drawListeningSign(runtime::Canvas& canvas, int frame) {
    canvas.sprite(s_mic, signPlace, {.alpha = pulse(frame)});
}

void drawMissingSign(runtime::Canvas& canvas) {
    canvas.sprite(s_mic_missing, signPlace);
}

void openListeningNotice() {
    // This body is translated here, while the title and the other notice's texts are passed on by
    // name.
    openNotice("we_listen_piano_title", app::getWholeTranslation("we_listen_piano_body"));
}

void openMissingNotice() {
    openNotice("mic_missing_title", "mic_missing_body");
}

}  // namespace pitch
