/*
 * Sets up a complete update out of small text files and one built MIDI file, all served by the
 * base class. The list and the catalogue name the same new song, and the list's address for it
 * leads back to this server.
 */
#include "support/update_server.h"

#include <fmt/format.h>

#include "ads/global.h"
#include "catalogue/global.h"
#include "support/midi_builder.h"

namespace test {

void UpdateServer::serveAnUpdate() {
    ads::global.server = {address("online"), address("version"), address("list"), address("catalogue")};
    // Replaces every file set before, so a test that wants others must add them after this call.
    files = {{"online", "internet"},
             {"version", fmt::format("// Raise this with every update.\n{{\"version\": {}}}", newerVersion)},
             {"list", listOf({{newSong, "song"}})},
             {"song", midiFile({Track().melody({60, 62, 64, 65, 67, 69}, 480)})},
             {"catalogue", catalogueWith(newSong)}};
}

std::string UpdateServer::listOf(const std::vector<Listed>& files) const {
    std::vector<std::string> entries;
    entries.reserve(files.size());
    for (const auto& [fileName, name, version] : files) {
        // Doubled braces come out as single ones. The names go in unescaped, so they must hold no
        // quotes or backslashes.
        entries.push_back(fmt::format(R"({{"fileName": "{}", "fileVersion": {}, "url": "{}"}})", fileName,
                                      version, address(name)));
    }
    return fmt::format(R"({{"addTo_IncludedFiles": [{}]}})", fmt::join(entries, ","));
}

std::vector<UpdateServer::Listed> UpdateServer::songsNamed(size_t count, const std::string& name) {
    std::vector<Listed> songs;
    songs.reserve(count);
    for (size_t song = 0; song < count; ++song)
        songs.push_back({fmt::format("songs/new/{}.mid", song), name});
    return songs;
}

std::string UpdateServer::catalogueWith(const std::string& fileName) {
    catalogue::Catalogue newer = catalogue::global.categoriesStruct_local;
    newer.version = newerVersion;
    catalogue::Songs& songs = newer.categories.back().songs;
    // The new song copies the first one's other fields and changes only the file name, so the last
    // category must not be empty.
    songs.push_back(songs.front());
    songs.back().fileName = fileName;
    return toJson(newer);
}

}  // namespace test
