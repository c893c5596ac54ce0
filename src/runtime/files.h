// The game's two folders: the included files, which are only read, and the player's data.
// Paths are UTF-8 with forward slashes, relative to their folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

bool isFolder(std::string_view fullPath);
/// The bytes of the file at a full path, such as one that the player picked.
std::optional<std::string> readFile(std::string_view fullPath);
/// Writes under a temporary name and renames, so a kill or a full disk never leaves half a file.
/// Missing folders are created.
[[nodiscard]] bool writeFile(std::string_view fullPath, std::string_view bytes);

class Files {
public:
    Files(std::string includedFolder, std::string dataFolder);

    std::optional<std::string> readIncluded(std::string_view path) const;
    std::optional<std::string> readData(std::string_view path) const;
    /// The included file of this name, or else the player's, such as an imported song or one from the
    /// server. So nothing among the player's data can take the place of a file of the game.
    std::optional<std::string> read(std::string_view path) const;
    bool isIncluded(std::string_view path) const;

    // These act on the player's data. A failure is logged and answered with false.
    bool exists(std::string_view path) const;
    bool write(std::string_view path, std::string_view bytes) const;
    bool rename(std::string_view from, std::string_view to) const;
    bool remove(std::string_view path) const;

private:
    std::string dataPath(std::string_view path) const;

    std::string includedFolder_;
    std::string dataFolder_;
};

}  // namespace runtime
