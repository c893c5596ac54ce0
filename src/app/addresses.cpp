/*
 * Looks addresses up in the included settings, which are read and parsed anew on every call.
 */
#include "app/addresses.h"

#include "app/global.h"
#include "app/storage/ini_document.h"
#include "runtime/engine.h"

namespace app {

std::string address(std::string_view section, std::string_view key) {
    return IniDocument(runtime::files().readIncluded("settings/addresses.ini").value_or(""))
        .text(section, key);
}

std::string getUrlStore() {
    // Nothing is put between the two parts.
    return address("store", "page") + address("store", "edition" + std::to_string(global.executedApp));
}

}  // namespace app
