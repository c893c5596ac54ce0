// The plain buttons of the top bar: free practice, share and favourites. The open search bar hides them.
#pragma once

#include "catalogue/screen/menu.h"
#include "catalogue/widgets/tap.h"
#include "runtime/draw/canvas.h"
#include "runtime/objects/object.h"

namespace catalogue {

/// The box of a top-bar button whose centre stands this far from the screen's right edge.
runtime::Rect slotFromTheRight(double distance);
/// The favourites button's box.
runtime::Rect favouritesSlot();

/// A full heart is always red; the options' tint is for an empty one.
void drawHeart(runtime::Canvas& canvas, runtime::Point at, bool full, runtime::SpriteOptions options);

/// Opens the free piano.
class oPractice : public runtime::Object {
public:
    explicit oPractice(const Menu& menu);

    void step() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    const Menu& handler;
    Tap tap_;
    runtime::Alarm leaving_;
};

/// Hands the game's store page to the share sheet.
class oShare : public runtime::Object {
public:
    explicit oShare(const Menu& menu);

    void step() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    const Menu& handler;
    runtime::Alarm sharing_;
};

/// Shows the liked songs, and on the next tap the list before them.
class oLikedSongs : public runtime::Object {
public:
    explicit oLikedSongs(Menu& menu) : Object("oLikedSongs"), handler(menu) {}

    /// One full turn, to show where a song that was just liked has gone.
    void spin() { image_angle = 360; }

    void beginStep() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    Menu& handler;
    Tap tap_;
    double image_angle = 0;
};

}  // namespace catalogue
