#include "ads/network/server_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>

#include "ads/network/server.h"

namespace ads {
namespace {

using nlohmann::json;

/// Null unless the value is an object that has this key.
json member(const json& value, const char* key) {
    return value.is_object() ? value.value(key, json()) : json();
}

std::optional<NewFile> parseEntry(const json& entry) {
    const json name = member(entry, "fileName");
    const json version = member(entry, "fileVersion");
    const json url = member(entry, "url");
    if (!name.is_string() || !version.is_number() || !url.is_string()) return std::nullopt;
    NewFile file{name.get<std::string>(), version.get<double>(), url.get<std::string>()};
    // A song of version 0 or below would count as up to date before it ever came, and hold the
    // catalogue back for good.
    const bool hasVersion = std::isfinite(file.fileVersion) && file.fileVersion > 0;
    if (!hasVersion || !isServerSongPath(file.fileName) || !isTrustedAddress(file.url)) return std::nullopt;
    return file;
}

bool contains(std::string_view text, const std::regex& pattern) {
    return std::regex_search(text.begin(), text.end(), pattern);
}

}  // namespace

std::optional<double> parseVersion(std::string_view text) {
    const json version = member(json::parse(text, nullptr, false), "version");
    return version.is_number() ? std::optional(version.get<double>()) : std::nullopt;
}

std::optional<std::vector<NewFile>> parseNewFiles(std::string_view text) {
    const json entries = member(json::parse(text, nullptr, false), "addTo_IncludedFiles");
    if (!entries.is_array()) return std::nullopt;
    std::vector<NewFile> files;
    for (const json& entry : entries) {
        auto file = parseEntry(entry);
        if (!file) return std::nullopt;
        files.push_back(std::move(*file));
    }
    return files;
}

bool isServerSongPath(std::string_view path) {
    constexpr size_t longestPath = 200;
    constexpr auto flags = std::regex::icase | std::regex::optimize;
    // Made once: a list may name thousands of songs. A folder's name has no dot, so it can neither climb
    // out nor take the place of a file of the game.
    static const std::regex foldersAndSong(R"(^([^/.]*[^/. ]/)*[^/]+\.midi?$)", flags);
    static const std::array<std::regex, 3> refused{
        std::regex(R"([\x00-\x1f\\:*?"<>|~])", flags),                     // a special character
        std::regex(R"((^|/)(con|prn|aux|nul|com\d|lpt\d) *[./])", flags),  // a Windows device
        std::regex("^userSongs/", flags),                                  // the imported songs
    };
    return path.size() <= longestPath && contains(path, foldersAndSong) &&
           std::ranges::none_of(refused, [&](const std::regex& pattern) { return contains(path, pattern); });
}

}  // namespace ads
