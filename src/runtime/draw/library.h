// The fonts and pictures among the included files, each read when it is first asked for.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/draw/typeface.h"
#include "runtime/files.h"
#include "runtime/geometry.h"

namespace runtime {

/// A file that is missing is logged once, and then draws as nothing.
class Library {
public:
    explicit Library(const Files& files);

    Typeface& typeface(std::string_view file);
    /// In units; the file may have more pixels.
    Size pictureSize(std::string_view name);
    std::string picturePng(std::string_view name) const;

private:
    std::string readOrLog(const std::string& path) const;

    const Files& files_;
    std::map<std::string, Typeface, std::less<>> typefaces_;
    std::map<std::string, Size, std::less<>> pictureSizes_;
};

}  // namespace runtime
