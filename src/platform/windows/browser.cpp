// The browser through the shell of Windows, which answers at once whether it took the address.
#include "platform/browser.h"

#include <SDL.h>

namespace platform {

bool openInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace platform
