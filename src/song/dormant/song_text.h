// Shows the chosen song's lyrics near the top of the screen, one line at a time.
#pragma once

#include "runtime/objects/object.h"
#include "song/dormant/lyrics_file.h"
#include "song/song_event.h"

namespace song {

class oSongText : public runtime::Object {
public:
    oSongText() : Object("oSongText") {}

    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;

    /// The last line stays.
    void advance();

private:
    Lyrics text_;  ///< in drawing order, and never empty
    std::size_t line_ = 0;
    runtime::Point position_;
};

/// The lines of the file that the chosen song names; one empty line when there are none.
Lyrics convertDat_ToText();

/// To follow the dispatch of a record: a note-on moves the lyrics on, where they are shown.
void nextSongLine(const SongEvent& record);

}  // namespace song
