/*
 * Saves bytes under a name chosen in a dialog and frames the closing report on the log.
 */
#include "song/dormant/dat_writing.h"

#include <fmt/format.h>

#include "runtime/engine.h"
#include "runtime/log.h"

namespace song {

bool saveDatFile(std::string_view bytes) {
    const std::string path = runtime::dialogs().saveFile("*.dat");
    if (path.empty()) return false;
    const bool saved = runtime::writeFile(path, bytes);
    // Only a failed write is logged; a cancelled dialog returns false without a message.
    if (!saved) runtime::logLine("could not write " + path);
    return saved;
}

void printResults(std::string_view sizeLabel, std::size_t size) {
    printRule();
    runtime::logLine("***finished all, final results:");
    runtime::logLine(fmt::format("***{} size={}", sizeLabel, size));
}

void printRule() {
    runtime::logLine(std::string(28, '*'));
}

}  // namespace song
