/*
 * Loads an INI file when the object is made, and writes it back in the destructor if it has
 * changed.
 */
#include "app/storage/settings.h"

#include "runtime/engine.h"
#include "runtime/log.h"

namespace app {

IniFile::IniFile(std::string_view path) : path_(path) {
    if (const auto content = runtime::files().readData(path)) {
        static_cast<IniDocument&>(*this) = IniDocument(*content);
    } else {
        // A missing file is no failure: the document starts empty, and its first change creates
        // the file.
        unreadable_ = runtime::files().exists(path);
    }
}

IniFile::~IniFile() {
    if (!changed()) return;
    if (unreadable_) {
        runtime::logLine(path_ + " cannot be read, so it is left as it is");
    } else {
        runtime::files().write(path_, content());
    }
}

}  // namespace app
