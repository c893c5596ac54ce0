/*
 * Reads and writes whole files. The filesystem calls take an error code, so their failures come
 * back as an empty optional or false. Files puts one of its two folders before a relative path and
 * passes the result on; it changes things only in the data folder. Failed reads are silent, while
 * failed writes, renames and removals are logged.
 */
#include "runtime/files.h"

#include <filesystem>
#include <fstream>

#include "runtime/log.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

fs::path nativePath(std::string_view utf8) {
    // A path made from char8_t is read as UTF-8 on every platform; one made from plain char would
    // follow the system's own encoding, which on Windows may differ.
    return std::u8string(utf8.begin(), utf8.end());
}

// Answers false so that a caller can log and return in one expression.
bool logFailure(std::string_view verb, std::string_view path) {
    logLine("Cannot " + std::string(verb) + " " + std::string(path));
    return false;
}

}  // namespace

bool isFolder(std::string_view fullPath) {
    std::error_code error;
    return fs::is_directory(nativePath(fullPath), error);
}

std::optional<std::string> readFile(std::string_view fullPath) {
    const fs::path path = nativePath(fullPath);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank after its size was taken fails here instead of giving a tail of zeros. An
    // empty file succeeds and gives an empty string, which differs from no result.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool writeFile(std::string_view fullPath, std::string_view bytes) {
    const fs::path path = nativePath(fullPath);
    // "a.txt" becomes "a.txt.part" in the same folder, so the rename stays within one file system.
    const fs::path temporary = fs::path(path) += ".part";
    std::error_code error;
    // The error is not looked at here: without the folder the stream cannot open, and the test
    // after closing catches that.
    fs::create_directories(path.parent_path(), error);

    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename.
    file.close();
    if (file) {
        fs::rename(temporary, path, error);
        if (!error) return true;
    }
    fs::remove(temporary, error);
    return logFailure("write", fullPath);
}

Files::Files(std::string includedFolder, std::string dataFolder)
    : includedFolder_(std::move(includedFolder)), dataFolder_(std::move(dataFolder)) {}

std::optional<std::string> Files::readIncluded(std::string_view path) const {
    return readFile(includedFolder_ + "/" + std::string(path));
}

std::optional<std::string> Files::readData(std::string_view path) const {
    return readFile(dataPath(path));
}

std::optional<std::string> Files::read(std::string_view path) const {
    auto included = readIncluded(path);
    return included ? std::move(included) : readData(path);
}

bool Files::isIncluded(std::string_view path) const {
    std::error_code error;
    return fs::exists(nativePath(includedFolder_ + "/" + std::string(path)), error);
}

bool Files::exists(std::string_view path) const {
    std::error_code error;
    return fs::exists(nativePath(dataPath(path)), error);
}

bool Files::write(std::string_view path, std::string_view bytes) const {
    return writeFile(dataPath(path), bytes);
}

bool Files::rename(std::string_view from, std::string_view to) const {
    std::error_code error;
    fs::rename(nativePath(dataPath(from)), nativePath(dataPath(to)), error);
    return !error || logFailure("rename", dataPath(from));
}

bool Files::remove(std::string_view path) const {
    std::error_code error;
    fs::remove(nativePath(dataPath(path)), error);
    // Removing a file that does not exist sets no error and so counts as success.
    return !error || logFailure("delete", dataPath(path));
}

std::string Files::dataPath(std::string_view path) const {
    return dataFolder_ + "/" + std::string(path);
}

}  // namespace runtime
