// The update's server on the loopback address: a version above the built-in catalogue's, a list of new
// songs, the songs themselves and a catalogue that names one of them.
#pragma once

#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace test {

class UpdateServer : public LoopbackServer {
public:
    static constexpr const char* newSong = "songs/new/scale.mid";
    /// That of the catalogue that the server gives; the built-in one is older.
    static constexpr double newerVersion = 4;

    /// A song of the list: its file name, its name on the server and its version.
    struct Listed {
        std::string fileName;
        std::string name;
        double version = 1;
    };

    /// Serves a list of one new song, and points the game's updater here. After the game has started,
    /// since it reads its own addresses and its catalogue then.
    void serveAnUpdate();

    std::string listOf(const std::vector<Listed>& files) const;
    /// Songs of these many names, all served as the same file.
    static std::vector<Listed> songsNamed(size_t count, const std::string& name);
    /// The built-in catalogue with one more song, of this file name.
    static std::string catalogueWith(const std::string& fileName);
};

}  // namespace test
