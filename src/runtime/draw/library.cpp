/*
 * Keeps typefaces and picture sizes by name for the library's whole life. Sizes come from an index
 * read at construction, typefaces are loaded on first request, and PNG bytes are read anew on each
 * call.
 */
#include "runtime/draw/library.h"

#include <sstream>

#include "runtime/log.h"

namespace runtime {

Library::Library(const Files& files) : files_(files) {
    std::istringstream index(readOrLog("pictures/index.txt"));
    std::string name;
    for (Size size; index >> name >> size.width >> size.height;) pictureSizes_[name] = size;
}

Typeface& Library::typeface(std::string_view file) {
    const auto found = typefaces_.find(file);
    if (found != typefaces_.end()) return found->second;
    const std::string path(file);
    // A missing file is stored too, as a typeface of no bytes. Map entries stay in place, so
    // references handed out survive later insertions.
    return typefaces_.try_emplace(path, readOrLog(path)).first->second;
}

Size Library::pictureSize(std::string_view name) {
    const auto found = pictureSizes_.find(name);
    if (found != pictureSizes_.end()) return found->second;
    logLine("Missing picture: " + std::string(name));
    // Inserts an empty size, so the next request finds it and logs nothing.
    return pictureSizes_[std::string(name)];
}

std::string Library::picturePng(std::string_view name) const {
    return readOrLog("pictures/" + std::string(name) + ".png");
}

std::string Library::readOrLog(const std::string& path) const {
    auto bytes = files_.readIncluded(path);
    if (!bytes) logLine("Missing included file: " + path);
    return std::move(bytes).value_or("");
}

}  // namespace runtime
