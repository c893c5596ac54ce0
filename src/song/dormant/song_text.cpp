/*
 * Loads the chosen song's lyrics when the display object is created, and draws the current line
 * until something moves it on. Both the N key and nextSongLine go through advance(), which keeps
 * the index inside the text.
 */
#include "song/dormant/song_text.h"

#include "app/fonts.h"
#include "app/global.h"
#include "app/outlined.h"
#include "app/text/right_to_left.h"
#include "runtime/engine.h"
#include "runtime/log.h"
#include "song/global.h"

namespace song {

Lyrics convertDat_ToText() {
    // These two values stand in the field without naming a file to read.
    if (global.fileName_Text == noText || global.fileName_Text == splitted_to_piano) return {""};
    const Lyrics lines = unpackLyrics(runtime::files().read(global.fileName_Text).value_or(""));
    for (const std::string& line : lines) runtime::logLine(line);
    // At least one line must come back, because draw() indexes the text without checking that it
    // has any.
    return lines.empty() ? Lyrics{""} : lines;
}

void oSongText::create() {
    constexpr double yTextPos = 150;
    // Reordering for right-to-left text is done once here, not in each frame.
    for (const std::string& line : convertDat_ToText()) text_.push_back(app::drawingOrder(line));
    position_ = {app::global.ww / 2, yTextPos};
}

void oSongText::step() {
    if (runtime::input().keyPressed(runtime::Key::N)) advance();
}

void oSongText::draw(runtime::Canvas& canvas) {
    constexpr double scaleFactor = 1.08;
    constexpr app::Outline outline{runtime::colour::black, 4, app::Outline::Pattern::circle};
    if (text_[line_].empty()) return;
    canvas.pen.font = app::fn_bold_120;
    app::drawOutline(canvas, position_, text_[line_], runtime::colour::white, outline,
                     {scaleFactor, scaleFactor});
}

void oSongText::advance() {
    // Adding on the left keeps the comparison right for unsigned sizes.
    if (line_ + 1 < text_.size()) ++line_;
}

void nextSongLine(const SongEvent& record) {
    oSongText* display = runtime::find<oSongText>();
    // Without a display object the record is ignored.
    if (display && record.isNoteOn()) display->advance();
}

}  // namespace song
