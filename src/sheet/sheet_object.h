// The sheet of a sheet-mode game: it shows one page of the engraved song in a band above the keyboard,
// turns the pages with the music and lights the notes that sound now.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "keyboard/keys.h"
#include "runtime/colour.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/font.h"
#include "runtime/objects/object.h"
#include "sheet/page.h"

namespace sheet {

/// The notation font, at the size for which the engraver's steps are made.
constexpr runtime::Font music_notation_font{"my_external_fonts/music_notation_font.ttf", 70};

/// The staff geometry, measured in the notation font.
Geometry measuredGeometry();

/// How the lit notes look.
enum class Lighting {
    watch,      ///< in the staff's colour
    practice,   ///< white and tinted, then following the key's light; also the master level
    realPiano,  ///< the same, the heads only while their key waits or is lit
};

class oSheet : public runtime::Object {
public:
    struct Host {
        std::function<double()> position;    ///< appTicks from the song's start
        std::function<double()> bandBottom;  ///< the keyboard's top edge on the GUI layer
        std::function<bool()> isGamePaused;
        std::function<bool()> isGameFinished;
        std::function<bool()> hidesNames;  ///< the eye is shut
        keyboard::Keys* keys = nullptr;
        Lighting lighting = Lighting::watch;
        std::array<runtime::Colour, 2> colours{runtime::colour::red, runtime::colour::red};
    };

    oSheet(Page page, Host host);

    void step() override;
    void drawGuiBegin(runtime::Canvas& canvas) override;

    /// Rescales the band and starts the page again, as the camera and the range buttons need.
    void set_sheet_sur_w_h();
    void fadeIn();
    void fadeOut();

    const Page& page() const { return page_; }
    /// The notes lit on black keys, with their names, for the keyboard to write on the keys.
    const std::vector<std::pair<int, std::string>>& notes_on_black_keys() const {
        return notes_on_black_keys_;
    }
    double surface_alpha() const { return surface_alpha_; }
    bool hasReachedEnd() const { return page_.timeLine_game >= page_.engraving().timeLine_game_END; }

private:
    struct Frame;
    void paintStatic(const Frame& frame);
    void drawStaves(runtime::Canvas& canvas, const Frame& frame) const;
    void drawLit(runtime::Canvas& canvas, const Frame& frame);
    void drawNames(runtime::Canvas& canvas, const Frame& frame, const std::vector<const DrawItem*>& heads);
    double keyAlpha(DrawItem& item);
    bool keyShows(const DrawItem& item) const;
    void advanceFade();
    void pan();

    Page page_;
    Host host_;
    runtime::Surface sheet_surface_;
    std::vector<bool> done_;
    std::vector<std::pair<int, std::string>> notes_on_black_keys_;
    int surface_fade_state_ = 0;
    double surface_alpha_ = 0;
};

}  // namespace sheet
