/*
 * Collects songs for tests from two sources: the catalogue, which needs a running game, and a
 * folder searched on disk.
 */
#include "support/song_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "catalogue/global.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace test {

std::vector<std::string> songsOfTab(int tab) {
    // The catalogue is built at the start of a game.
    const TempFolder data;
    Game game(data);
    game.reachMenu();
    std::vector<std::string> paths;
    // The names are copied out while the game still lives; at throws for a tab that does not
    // exist.
    for (const auto& entry : catalogue::global.structCategories.categories.at(tab).songs)
        paths.push_back(entry.fileName);
    return paths;
}

std::vector<std::filesystem::path> midiFilesIn(const char* folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".mid" || extension == ".midi"))
            files.push_back(entry.path());
    }
    // Directory iteration has no set order, so sorting keeps test runs alike.
    std::ranges::sort(files);
    return files;
}

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    // A file that cannot be opened gives an empty string, not an exception.
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace test
