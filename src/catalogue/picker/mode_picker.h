// The modal panel on which the player chooses how to play a song: with falling notes, or with sheet music.
#pragma once

#include "app/text/fitted_name.h"
#include "catalogue/picker/modes.h"
#include "runtime/objects/object.h"

namespace catalogue {

class ModePicker : public runtime::Object {
public:
    ModePicker(const ListedSong& song, bool withSheet);

    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override { return panel(); }

private:
    runtime::Rect panel() const;
    /// The part of the panel that belongs to a mode.
    runtime::Rect band(size_t mode) const;
    std::optional<size_t> modeAt(runtime::Point point) const;
    void take(const Mode& mode);
    void close();

    app::ShownName songName_;
    app::FittedNameCache fittedName_;
    bool withSheet_;
    std::vector<Mode> modes_;
    std::optional<size_t> touched_type;
    /// A frame after the press, which would otherwise reach the menu beneath.
    runtime::Alarm closing_{*this, [this] { close(); }};
};

}  // namespace catalogue
