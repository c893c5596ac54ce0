#include "platform/folders.h"

#include <SDL.h>

namespace platform {
namespace {

/// Takes over a path that SDL has made; the working folder stands in for none.
std::string adopt(char* path) {
    const std::string copy = path ? path : "./";
    SDL_free(path);
    return copy;
}

}  // namespace

std::string includedFolder() {
    return adopt(SDL_GetBasePath()) + "assets";
}

std::string playerDataFolder() {
    return adopt(SDL_GetPrefPath("", "quorvel"));
}

}  // namespace platform
