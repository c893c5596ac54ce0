// The heart on a song's row. A tap makes the song a favourite, and another takes that back.
#pragma once

#include "catalogue/list/listed_song.h"
#include "catalogue/screen/menu.h"
#include "catalogue/widgets/tap.h"
#include "runtime/objects/object.h"

namespace catalogue {

class oLike : public runtime::Object {
public:
    /// The row destroys its heart when it goes itself.
    oLike(const Menu& menu, const Object& row, ListedSong& song)
        : Object("oLike"), handler(menu), fatherID(row), song_(song) {}

    void step() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    const Menu& handler;
    const Object& fatherID;
    ListedSong& song_;
    Tap tap_;
};

}  // namespace catalogue
