/*
 * Joins the imported songs and the catalogue in use into one list, and gets the favourites and the
 * search results by striking songs from it, so their order is the same. Search and the drawn line
 * split the composer field through the same helper.
 */
#include "catalogue/songs/song_lists.h"

#include "app/global.h"
#include "app/storage/progress.h"
#include "app/text/letter_case.h"
#include "app/text/translation.h"
#include "catalogue/global.h"
#include "song/import/imported_list.h"

namespace catalogue {
namespace {

/// "Chopin (Op. 9)": only the name is translated.
struct Composer {
    std::string_view name;
    std::string_view workNumber;
};

// For "Chopin (Op. 9)" the bracket is at 7, so the name is the first 6 characters and the work
// number is "(Op. 9)". The space before the bracket is dropped. The views point into the entry,
// which must outlive them.
Composer composerOf(const song::SongEntry& entry) {
    if (song::isImportedSongPath(entry.fileName)) return {"Local Midi File"};
    const std::string_view field = entry.composer;
    const size_t bracket = field.find('(');
    if (bracket == field.npos) return {field};
    return {field.substr(0, bracket > 0 ? bracket - 1 : 0), field.substr(bracket)};
}

/// In the current language, but as it is typed: right-to-left text is neither reversed nor shaped.
std::string asTyped(std::string_view key) {
    return std::string(app::global.locData.text(key, app::global.lang_index));
}

bool matches(const song::SongEntry& entry, std::string_view query) {
    // Lowers the text but not the query, which has to arrive in lower case.
    const auto holdsQuery = [&](std::string_view text) {
        return app::lowerCase(text).find(query) != text.npos;
    };
    const auto [name, workNumber] = composerOf(entry);
    // An imported song's name is no translation key, so it is compared as it stands.
    const std::string title =
        song::isImportedSongPath(entry.fileName) ? entry.songName : asTyped(entry.songName);
    if (holdsQuery(title)) return true;
    if (workNumber.empty()) return holdsQuery(asTyped(name));
    // The raw field is tried as well, so a composer with a work number is also found by the
    // untranslated name.
    return holdsQuery(asTyped(name) + ' ' + std::string(workNumber)) || holdsQuery(entry.composer);
}

Songs allSongsThat(auto condition) {
    Songs songs = all_listSongs_zub();
    std::erase_if(songs, std::not_fn(condition));
    return songs;
}

}  // namespace

Songs all_listSongs_zub() {
    Songs songs = song::load_existing_arrayfrom_local_file();
    for (const Category& category : global.structCategories.categories) {
        if (category.holdsSongs()) songs.insert(songs.end(), category.songs.begin(), category.songs.end());
    }
    return songs;
}

Songs listSongs_favorites(const app::Settings& settings) {
    return allSongsThat([&](const song::SongEntry& entry) {
        return app::read_item_info_achievements_ini(settings, entry.fileName).isLiked;
    });
}

Songs listSongs_search(std::string_view typed) {
    if (typed.empty()) return {};
    const std::string query = app::lowerCase(typed);
    return allSongsThat([&](const song::SongEntry& entry) { return matches(entry, query); });
}

std::string composerLine(const song::SongEntry& entry) {
    const Composer composer = composerOf(entry);
    std::string name = app::getTranslation(composer.name);
    const std::string workNumber(composer.workNumber);
    if (workNumber.empty()) return name;
    // The work number goes in front where the line is read from the right.
    return app::semiticLanguage() ? workNumber + ' ' + name : name + ' ' + workNumber;
}

}  // namespace catalogue
