#include "song/import/imported_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/text/translation.h"
#include "runtime/engine.h"
#include "runtime/utf8.h"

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

/// Discarded when the text is no JSON. Lists are flat, and deep nesting would exhaust the stack.
json parseFlat(std::string_view text) {
    constexpr int deepest = 8;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, const json&) {
        tooDeep |= depth > deepest;
        return !tooDeep;
    };
    json value = json::parse(text, watchDepth, false);
    return tooDeep ? json(json::value_t::discarded) : value;
}

/// An element as the writers write it: the path of an imported song, with a title and a split flag of their
/// kinds. Older lists may leave the title out, and wrote the flag as a number.
bool isSongEntry(const json& element) {
    if (!element.is_object()) return false;
    const auto holds = [&](const char* key, const auto& isSound) {
        const auto value = element.find(key);
        return value == element.end() || isSound(*value);
    };
    const auto file = element.find("fileName");
    return file != element.end() && file->is_string() &&
           isImportedSongPath(file->get_ref<const std::string&>()) &&
           holds("songName", [](const json& title) { return title.is_string(); }) &&
           holds("splitted_to_piano", [](const json& flag) {
               return flag.is_boolean() || (flag.is_number() && (flag == 0 || flag == 1));
           });
}

/// Goes through a value, however deeply it nests, and keeps nothing of it.
struct Skimmer {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }
};

/// The element at the start of the text, which runs on to the next element. It is kept only if a list
/// of it alone would load, so that what is kept loads at the next start too.
std::optional<json> elementAt(std::string_view text) {
    std::istringstream stream{std::string(text)};
    Skimmer skimmer;
    // Reading from a stream takes one value and leaves what follows it.
    if (!json::sax_parse(stream, &skimmer, json::input_format_t::json, false)) return std::nullopt;
    const auto end = stream.tellg();
    const std::size_t length = end < 0 ? text.size() : static_cast<std::size_t>(end);
    json alone = parseFlat(fmt::format("[{}]", text.substr(0, length)));
    if (!alone.is_array() || alone.size() != 1 || !isSongEntry(alone[0])) return std::nullopt;
    return std::move(alone[0]);
}

/// Each element of the list opens with a brace and one of the keys that every writer writes.
bool opensElement(std::string_view text) {
    const auto key = text.find_first_not_of(" \t\r\n", 1);
    if (key == std::string_view::npos) return false;
    text.remove_prefix(key);
    return std::ranges::any_of(std::array{R"("songName")", R"("fileName")", R"("splitted_to_piano")"},
                               [&](std::string_view name) { return text.starts_with(name); });
}

/// The elements that a damaged byte has spared: it costs the element that holds it, and a title keeps its
/// other characters.
json salvage(std::string_view damaged) {
    const std::string text = runtime::toUtf8(runtime::toCodePoints(damaged));
    std::vector<std::size_t> starts;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        if (opensElement(std::string_view(text).substr(at))) starts.push_back(at);
    }
    starts.push_back(text.size());
    json list = json::array();
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        if (auto element = elementAt(std::string_view(text).substr(starts[i], starts[i + 1] - starts[i])))
            list.push_back(std::move(*element));
    }
    return list;
}

/// Empty when a damaged list is in the way of a new one. A list that is no list of song entries is damaged,
/// however sound its JSON: it is set aside whole, and the entries that it still holds become the list.
std::optional<json> readList() {
    json list = json::array();
    if (runtime::files().exists(listFile)) {
        std::string text = runtime::files().readData(listFile).value_or("");
        if (text.ends_with('\0')) text.pop_back();
        list = parseFlat(text);
        if (list.is_array() && std::ranges::all_of(list, isSongEntry)) return list;
        if (!setListAside()) return std::nullopt;
        list = salvage(text);
    }
    writeList(list);
    return list;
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
    for (const json& element : readList().value_or(json::array())) entries.push_back(entryOf(element));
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
