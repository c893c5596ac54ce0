#include "platform/folders.h"

#include <SDL.h>

#include "runtime/files.h"

namespace platform {
namespace {

/// Takes over a path that SDL has made; the working folder stands in for none.
std::string adopt(char* path) {
    std::string copy = path ? path : "./";
    SDL_free(path);
    return copy;
}

}  // namespace

std::string includedFolder() {
    const std::string home = adopt(SDL_GetBasePath());
    const std::string installed = home + "../share/quorvel/assets";
    const bool isInstalled = !runtime::isFolder(home + "assets") && runtime::isFolder(installed);
    return isInstalled ? installed : home + "assets";
}

std::string playerDataFolder() {
    return adopt(SDL_GetPrefPath("", "quorvel"));
}

}  // namespace platform
