/*
 * Reads a catalogue from JSON and writes it back in the same layout. Reading is all or nothing:
 * one bad tab rejects the whole text, so a caller never gets part of a catalogue.
 */
#include "catalogue/songs/catalogue.h"

#include <nlohmann/json.hpp>

namespace catalogue {
namespace {

using nlohmann::json;

constexpr const char* versionKey = "version";
/// A flat list with three labels a tab: date, name and description.
constexpr const char* labelsKey = "categories_names_and_indices";
constexpr const char* listsKey = "list_categories";
constexpr size_t labelsPerTab = 3;

constexpr std::string_view noDate = "-1";
// A number where a description would be a string, so the type alone tells the reader that there is
// none.
constexpr int noDescription = -1;

std::optional<Category> parseCategory(const json& date, const json& name, const json& description,
                                      const json& list) {
    auto songs = song::fromFlatJson(list);
    // Only the songs and the name are required. A missing date or description leaves its field
    // empty.
    if (!songs || !name.is_string()) return std::nullopt;
    Category category{.name = name.get<std::string>(), .songs = std::move(*songs)};
    if (date.is_string() && date.get<std::string>() != noDate) category.date = date.get<std::string>();
    if (description.is_string()) category.description = description.get<std::string>();
    return category;
}

bool isWhole(const json& version, const json& labels, const json& lists) {
    // Three labels for each list, so 4 lists need exactly 12. This keeps the indexing in
    // parseCatalogue within bounds.
    return version.is_number() && labels.is_array() && lists.is_array() && lists.size() > categoryAllSongs &&
           labels.size() == labelsPerTab * lists.size();
}

}  // namespace

std::optional<Catalogue> parseCatalogue(std::string_view text) {
    // Parsing without exceptions: malformed text gives a discarded value, which is no object and
    // is turned away below.
    json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    // root is not const because [] adds a null for a missing key, and isWhole then rejects that
    // null.
    const json& labels = root[labelsKey];
    const json& lists = root[listsKey];
    if (!isWhole(root[versionKey], labels, lists)) return std::nullopt;

    Catalogue catalogue{.version = root[versionKey].get<double>()};
    for (size_t tab = 0; tab < lists.size(); ++tab) {
        // Tab 2 has its date at 6, its name at 7 and its description at 8.
        const size_t first = labelsPerTab * tab;
        auto category = parseCategory(labels[first], labels[first + 1], labels[first + 2], lists[tab]);
        if (!category) return std::nullopt;
        catalogue.categories.push_back(std::move(*category));
    }
    return catalogue;
}

std::string toJson(const Catalogue& catalogue) {
    json labels = json::array();
    json lists = json::array();
    for (const Category& category : catalogue.categories) {
        // The three labels must be pushed in the order in which parseCatalogue reads them, and for
        // every tab, even where the date or the description is absent.
        labels.push_back(category.date.value_or(std::string(noDate)));
        labels.push_back(category.name);
        labels.push_back(category.description ? json(*category.description) : json(noDescription));
        lists.push_back(song::toFlatJson(category.songs));
    }
    return json{{versionKey, catalogue.version}, {labelsKey, labels}, {listsKey, lists}}.dump();
}

}  // namespace catalogue
