/*
 * Presents an SDL window as the game's screen in one of two modes. On a desktop the game sets size
 * and position, and orientation locks leave the window alone. Otherwise a lock asks turn_ for a
 * new size, reshape fits that to the monitor, and turn_ is told the size that came out.
 */
#include "platform/sdl/window_display.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/screen_shape.h"

namespace platform {

using runtime::Orientation;
using runtime::OrientationLock;
using runtime::Rect;
using runtime::Size;

namespace {

Rect roomFor(SDL_Window* window) {
    constexpr double frameMargin = 32;
    // These values stand if SDL cannot tell the usable bounds. They give a room from y 32 to 1048.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable);
    return {1.0 * usable.x, usable.y + frameMargin, 1.0 * usable.w, usable.h - 2 * frameMargin};
}

}  // namespace

WindowDisplay::WindowDisplay(GlWindow& window, bool isDesktop) : window_(window), isDesktop_(isDesktop) {
    SDL_SetWindowMinimumSize(window_.handle(), 240, 240);
    if (!isDesktop_) reshape(window_.size());
}

Size WindowDisplay::pixels() const {
    const Size lying = screenOfWindow(window_.pixels());
    return orientation() == Orientation::portraitA ? Size{lying.height, lying.width} : lying;
}

Orientation WindowDisplay::orientation() const {
    const OrientationLock lock = turn_.lock();
    // A lock outranks the window's shape, so a maximized window that could not turn still reports
    // the locked orientation. Unlocked, a square window counts as landscape.
    const bool upright =
        lock == OrientationLock::none ? isWindowUpright() : lock == OrientationLock::portrait;
    return upright ? Orientation::portraitA : Orientation::landscapeA;
}

void WindowDisplay::lockOrientation(OrientationLock lock) {
    if (isDesktop_) return;
    // The fitted size may be smaller than asked; without given(), turn_ would later take the
    // difference for a resize by the player.
    if (const auto size = turn_.lock(lock, window_.size())) turn_.given(reshape(*size));
}

void WindowDisplay::setWindowSize(Size size) {
    // Compares with the last size asked for, not the window's own, so repeating a request does not
    // undo a manual resize.
    if (isDesktop_ && std::exchange(askedSize_, size) != size) {
        SDL_SetWindowSize(window_.handle(), static_cast<int>(size.width), static_cast<int>(size.height));
    }
}

void WindowDisplay::setWindowPosition(runtime::Point at) {
    if (isDesktop_) SDL_SetWindowPosition(window_.handle(), static_cast<int>(at.x), static_cast<int>(at.y));
}

void WindowDisplay::allowPowerSaving(bool allow) {
    allow ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

bool WindowDisplay::isWindowUpright() const {
    return window_.size().height > window_.size().width;
}

Size WindowDisplay::reshape(Size size) {
    SDL_Window* window = window_.handle();
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) return window_.size();

    const Rect room = roomFor(window);
    if (size.width > room.width || size.height > room.height)
        size = runtime::letterboxed(size, room.size()).size();
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    // Worked out before the resize, while the window still has its old size and centre.
    const Rect wanted = Rect::around(Rect::ofSize(window_.size()).moved({1.0 * x, 1.0 * y}).centre(), size);
    SDL_SetWindowSize(window, static_cast<int>(size.width), static_cast<int>(size.height));
    // With a room 1920 wide from 0, a window 400 wide wanted at 1700 is put at 1520.
    SDL_SetWindowPosition(
        window, static_cast<int>(std::max(room.x, std::min(wanted.x, room.right() - size.width))),
        static_cast<int>(std::max(room.y, std::min(wanted.y, room.bottom() - size.height))));
    return size;
}

}  // namespace platform
