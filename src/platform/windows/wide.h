// Windows speaks UTF-16, and the game UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline std::wstring toWide(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

/// With forward slashes, like the game's own paths.
inline std::string toGamePath(const wchar_t* path) {
    const std::u8string utf8 = std::filesystem::path(path).generic_u8string();
    return {utf8.begin(), utf8.end()};
}

}  // namespace platform
