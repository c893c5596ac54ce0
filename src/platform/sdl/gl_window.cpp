/*
 * Opens an SDL window with a GL context, and closes both with the object. The constructor picks
 * the video driver, starts SDL's video and then tries open twice, first for OpenGL 2.1 and then
 * for OpenGL ES 2.0. The context is current on the constructing thread afterwards, so GL objects
 * can be made from then on.
 */
#include "platform/sdl/gl_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

/// Left to itself, SDL without a display would quietly fall back to a driver that shows nothing.
void chooseDriver(GlWindow::Kind kind) {
    if (kind == GlWindow::Kind::offscreen) {
        // The override priority wins even over a driver set in the environment; the plain hints
        // below give way to one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,windows,KMSDRM");
    }
}

Uint32 flagsOf(GlWindow::Kind kind) {
    constexpr Uint32 always = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == GlWindow::Kind::offscreen) return always | SDL_WINDOW_HIDDEN;
    return kind == GlWindow::Kind::resizable ? always | SDL_WINDOW_RESIZABLE : always;
}

}  // namespace

GlWindow::GlWindow(Kind kind, runtime::Size size) {
    // The hints must be set first, because SDL picks its driver while the video subsystem starts.
    chooseDriver(kind);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("there is no display to open a window on");
    if (!open(kind, size, false) && !open(kind, size, true)) {
        throw std::runtime_error(std::string("OpenGL 2.1 or OpenGL ES 2 is needed: ") + SDL_GetError());
    }
    // Makes present wait for the monitor's refresh, where the driver supports it. It applies to
    // the current context, so it follows open.
    SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::open(Kind kind, runtime::Size size, bool embedded) {
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, embedded ? SDL_GL_CONTEXT_PROFILE_ES : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, embedded ? 0 : 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow("Quorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flagsOf(kind));
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    // Leaves no stray window behind when the second attempt opens its own.
    if (!context_) SDL_DestroyWindow(window_);
    return context_ != nullptr;
}

runtime::Size GlWindow::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {1.0 * width, 1.0 * height};
}

// Can exceed size on a high-density screen, where a 1280 by 720 window may have 2560 by 1440
// pixels.
runtime::Size GlWindow::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {1.0 * width, 1.0 * height};
}

void GlWindow::setIcon(Image icon) {
    // The surface borrows the icon's pixels rather than copying them, so icon must outlive it;
    // freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace platform
