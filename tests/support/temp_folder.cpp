/*
 * Ties a uniquely named folder under the system's temporary directory to an object's lifetime, and
 * reads and writes files by names relative to it.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "runtime/files.h"

namespace test {

TempFolder::TempFolder() : path_((std::filesystem::temp_directory_path() / "quorvel-XXXXXX").string()) {
    // mkdtemp replaces the X's inside path_ itself, so path_ holds the real name afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
    std::string file = path_ + "/" + name;
    if (!runtime::writeFile(file, bytes)) throw std::runtime_error("cannot write " + file);
    return file;
}

std::string TempFolder::read(const std::string& name) const {
    return runtime::readFile(path_ + "/" + name).value_or("");
}

}  // namespace test
