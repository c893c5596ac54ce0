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

/// In the game's own form, whatever form it was read in: UTF-8 without a byte-order mark, and one 0x00.
bool writeList(const json& list) {
    return runtime::files().write(listFile, list.dump() + '\0');
}

/// The name of the copy, once it is written. The list itself stays until the kept entries replace it, so
/// that a kill in between leaves it whole.
std::optional<std::string> copyListAside(std::string_view bytes) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged{}", listFile, number);
        if (runtime::files().exists(name)) continue;
        if (!runtime::files().write(name, bytes)) return std::nullopt;
        return name;
    }
}

/// A code unit of two bytes, in the order that the byte-order mark gave.
char32_t unitAt(std::string_view bytes, std::size_t at, bool bigEndian) {
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]));
    };
    return bigEndian ? byte(at) << 8 | byte(at + 1) : byte(at + 1) << 8 | byte(at);
}

/// A lone surrogate, or a last odd byte that is not 0, becomes the replacement character.
std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    constexpr char32_t replacement = 0xFFFD;
    const auto isHigh = [](char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLow = [](char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    std::u32string text;
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t unit = unitAt(bytes, at, bigEndian);
        const bool paired = at + 3 < bytes.size() && isHigh(unit) && isLow(unitAt(bytes, at + 2, bigEndian));
        if (paired) {
            at += 2;
            text += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) +
                                          (unitAt(bytes, at, bigEndian) - 0xDC00));
        } else {
            text += isHigh(unit) || isLow(unit) ? replacement : unit;
        }
    }
    if (at < bytes.size() && bytes[at] != '\0') text += replacement;
    return runtime::toUtf8(text);
}

/// The list's JSON as UTF-8, without its closing 0x00. An editor may have saved it as UTF-16, which its
/// byte-order mark tells, or put a mark before UTF-8.
std::string listText(std::string_view bytes) {
    std::string text;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        text = fromUtf16(bytes.substr(2), bytes.front() == '\xFE');
    } else {
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
        text = bytes;
    }
    if (text.ends_with('\0')) text.pop_back();
    return text;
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

/// An element that names an imported song by its path. It is a song's entry, whatever else it holds.
bool namesImportedSong(const json& element) {
    if (!element.is_object()) return false;
    const auto file = element.find("fileName");
    return file != element.end() && file->is_string() &&
           isImportedSongPath(file->get_ref<const std::string&>());
}

bool isTitle(const json& title) {
    return title.is_string() && !title.get_ref<const std::string&>().empty();
}

/// Older lists wrote the flag as a number.
bool isFlag(const json& flag) {
    return flag.is_boolean() || (flag.is_number() && (flag == 0 || flag == 1));
}

/// Where the value of the key is there, it is of its kind. Older lists may leave the title out.
bool holds(const json& element, const char* key, bool (*isOfItsKind)(const json&)) {
    const auto value = element.find(key);
    return value == element.end() || isOfItsKind(*value);
}

/// An element as the writers write it: the path of an imported song, with a title and a split flag of their
/// kinds.
bool isSongEntry(const json& element) {
    return namesImportedSong(element) && holds(element, "songName", isTitle) &&
           holds(element, "splitted_to_piano", isFlag);
}

/// What a new import of the stored song would give in place of a title or a flag that cannot be used: the
/// name of its file, and no split, since the stored song is one track already and a split takes two.
json repaired(json element) {
    if (!holds(element, "songName", isTitle)) {
        std::string_view title = element["fileName"].get_ref<const std::string&>();
        title.remove_prefix(title.rfind('/') + 1);
        element["songName"] = title.substr(0, title.rfind('.'));
    }
    if (!holds(element, "splitted_to_piano", isFlag)) element["splitted_to_piano"] = false;
    return element;
}

/// The song entries of sound JSON of another shape, wherever they stand in it, in their order.
void collectEntries(const json& value, json& entries) {
    if (namesImportedSong(value)) return entries.push_back(repaired(value));
    if (value.is_structured()) {
        for (const json& inner : value) collectEntries(inner, entries);
    }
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
    if (!alone.is_array() || alone.size() != 1 || !namesImportedSong(alone[0])) return std::nullopt;
    return repaired(std::move(alone[0]));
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

/// What the list should hold, to be shown or changed.
enum class Use { toShow, toChange };

/// A list that is no list of song entries is damaged, however sound its JSON: a copy of it is set aside
/// whole, and the entries that it still holds become the list. Where no copy can be written, they are shown
/// all the same, but the list is not changed: nothing of it is lost while it waits for a folder that can be
/// written. Empty when a damaged list is in the way of a change.
std::optional<json> readList(Use use) {
    if (!runtime::files().exists(listFile)) {
        writeList(json::array());
        return json::array();
    }
    const std::string bytes = runtime::files().readData(listFile).value_or("");
    const std::string text = listText(bytes);
    json list = parseFlat(text);
    if (list.is_array() && std::ranges::all_of(list, isSongEntry)) return list;
    json kept = json::array();
    if (list.is_discarded()) {
        kept = salvage(text);
    } else {
        collectEntries(list, kept);
    }
    if (const auto copy = copyListAside(bytes)) {
        if (writeList(kept)) return kept;
        // So that the list is set aside once, when it can be replaced.
        runtime::files().remove(*copy);
    }
    return use == Use::toShow ? std::optional(std::move(kept)) : std::nullopt;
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
    for (const json& element : readList(Use::toShow).value_or(json::array()))
        entries.push_back(entryOf(element));
    std::ranges::reverse(entries);
    return entries;
}

bool listImportedSong(const ImportedSong& song) {
    auto list = readList(Use::toChange);
    if (!list) return false;
    list->push_back({{"songName", song.songName},
                     {"fileName", song.fileName},
                     {"splitted_to_piano", song.splitted_to_piano}});
    return writeList(*list);
}

bool unlistImportedSong(std::string_view fileName) {
    auto list = readList(Use::toChange);
    if (!list) return false;
    std::erase_if(list->get_ref<json::array_t&>(),
                  [&](const json& element) { return textOf(element, "fileName") == fileName; });
    return writeList(*list);
}

}  // namespace song
