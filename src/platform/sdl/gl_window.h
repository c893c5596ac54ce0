// A window with a GL context.
#pragma once

#include "platform/render/image.h"
#include "runtime/geometry.h"

struct SDL_Window;

namespace platform {

class GlWindow {
public:
    enum class Kind { resizable, fixed, offscreen };

    /// Throws, with a line for the player, when there is no display or no GL. Offscreen needs no display.
    GlWindow(Kind kind, runtime::Size size);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window_; }
    /// In the units of the window system, in which the mouse is reported.
    runtime::Size size() const;
    runtime::Size pixels() const;
    void setIcon(Image icon);
    void present();

private:
    bool open(Kind kind, runtime::Size size, bool embedded);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
