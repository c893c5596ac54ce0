// The system's own dialog for choosing a file.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class FileDialogKind { open, save };

struct FileChoice {
    bool dialogWorks;
    std::string path;  ///< empty when nothing was chosen
};

/// Waits for the player. May be called on any thread. Patterns are separated by blanks: "*.mid *.midi".
FileChoice chooseFile(FileDialogKind kind, std::string_view patterns);

}  // namespace platform
