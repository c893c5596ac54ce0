#include "song/import/imported_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/text/translation.h"
#include "runtime/engine.h"

namespace song {
namespace {

using nlohmann::json;

constexpr std::string_view listFile = "userMidiSongs.save";
constexpr std::string_view pathPrefix = "userSongs/song";
constexpr std::string_view pathSuffix = ".sav";

bool writeList(const json& list) {
    return runtime::files().write(listFile, list.dump() + '\0');
}

bool setListAside() {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.damaged{}", listFile, number);
        if (!runtime::files().exists(name)) return runtime::files().rename(listFile, name);
    }
}

/// Anything but an array when the text is no list. Lists are flat, and deep nesting would exhaust the stack.
json parseList(const std::string& text) {
    constexpr int deepest = 8;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, const json&) {
        tooDeep |= depth > deepest;
        return !tooDeep;
    };
    json list = json::parse(text.c_str(), watchDepth, false);
    return tooDeep ? json() : list;
}

/// Empty when a damaged list is in the way of a new one.
std::optional<json> readList() {
    if (runtime::files().exists(listFile)) {
        json list = parseList(runtime::files().readData(listFile).value_or(""));
        if (list.is_array()) return list;
        if (!setListAside()) return std::nullopt;
    }
    writeList(json::array());
    return json::array();
}

std::string textOf(const json& element, const char* key, std::string_view otherwise = "") {
    const auto value = element.find(key);
    return value != element.end() && value->is_string() ? value->get<std::string>() : std::string(otherwise);
}

SongEntry entryOf(const json& element) {
    const auto split = element.find("splitted_to_piano");
    // Older lists wrote the flag as 1, newer ones as true.
    const bool isSplit = split != element.end() && (split->is_boolean() ? split->get<bool>() : *split == 1);
    return {.composer = app::getTranslation("Local Midi File"),
            .songName = textOf(element, "songName", "too early info"),
            .fileName_Text = std::string(isSplit ? splitted_to_piano : noText),
            .fileName = textOf(element, "fileName")};
}

}  // namespace

std::string importedSongPath(std::uint64_t number) {
    return fmt::format("{}{}{}", pathPrefix, number, pathSuffix);
}

bool isImportedSongPath(std::string_view path) {
    if (!path.starts_with(pathPrefix) || !path.ends_with(pathSuffix)) return false;
    path.remove_prefix(pathPrefix.size());
    path.remove_suffix(pathSuffix.size());
    return !path.empty() && path.find_first_not_of("0123456789") == std::string_view::npos;
}

std::vector<SongEntry> load_existing_arrayfrom_local_file() {
    std::vector<SongEntry> entries;
    for (const json& element : readList().value_or(json::array())) {
        if (isImportedSongPath(textOf(element, "fileName"))) entries.push_back(entryOf(element));
    }
    std::ranges::reverse(entries);
    return entries;
}

bool listImportedSong(const ImportedSong& song) {
    auto list = readList();
    if (!list) return false;
    list->push_back({{"songName", song.songName},
                     {"fileName", song.fileName},
                     {"splitted_to_piano", song.splitted_to_piano}});
    return writeList(*list);
}

bool unlistImportedSong(std::string_view fileName) {
    auto list = readList();
    if (!list) return false;
    std::erase_if(list->get_ref<json::array_t&>(),
                  [&](const json& element) { return textOf(element, "fileName") == fileName; });
    return writeList(*list);
}

}  // namespace song
