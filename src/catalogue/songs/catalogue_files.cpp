/*
 * Fills the shared globals with a local catalogue, the server's, and a copy of one of them as the
 * catalogue in use. Because the one in use is a copy, it has to be assigned again after either
 * source is reread.
 */
#include "catalogue/songs/catalogue_files.h"

#include "app/storage/packet.h"
#include "catalogue/global.h"
#include "runtime/engine.h"
#include "runtime/log.h"

namespace catalogue {
namespace {

constexpr std::string_view includedFile = "songs/catalogue.json";
constexpr std::string_view localCopyFile = "CategoriesJson_Local.json";
constexpr std::string_view serverFile = "CategoriesJson_Server.json";

void get_local_categories_struct() {
    auto builtIn = parseCatalogue(runtime::files().readIncluded(includedFile).value_or(""));
    if (!builtIn)
        runtime::logLine("The song catalogue is missing or damaged, so only imported songs are listed");
    // Two tabs without songs, so that the tab codes 0 and categoryAllSongs stay valid when nothing
    // could be parsed.
    const Catalogue bare{.categories = {{.name = " "}, {.name = "#All Songs"}}};
    global.categoriesStruct_local = std::move(builtIn).value_or(bare);
}

void saveFile_local_categories_struct() {
    runtime::files().write(localCopyFile, toJson(global.categoriesStruct_local));
}

void readServerCatalogue() {
    global.categoriesStruct_server = parseCatalogue(app::get_packet_from_file(serverFile));
}

}  // namespace

void updateFileCategories() {
    get_local_categories_struct();
    saveFile_local_categories_struct();
    readServerCatalogue();
    global.structCategories = global.categoriesStruct_local;
}

void adoptServerCatalogue() {
    readServerCatalogue();
    // The optional is tested before the versions are compared, so a server catalogue that failed
    // to parse loses. An equal version keeps the local one.
    const bool isNewer = global.categoriesStruct_server && global.server_version() > global.local_version();
    global.structCategories = isNewer ? *global.categoriesStruct_server : global.categoriesStruct_local;
}

}  // namespace catalogue
