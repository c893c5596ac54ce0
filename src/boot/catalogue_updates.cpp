/*
 * Gives the updater its access to the catalogue in use: the version, a check for new data and the
 * function that adopts it.
 */
#include "boot/catalogue_updates.h"

#include <algorithm>

#include "ads/network/updater.h"
#include "catalogue/global.h"
#include "catalogue/songs/catalogue_files.h"
#include "runtime/engine.h"

namespace boot {
namespace {

// A category that holds no songs passes, and so does an empty song list.
bool hasSoundPaths(const catalogue::Category& category) {
    return !category.holdsSongs() ||
           std::ranges::all_of(category.songs, ads::isServerSongPath, &song::SongEntry::fileName);
}

bool isCatalogue(std::string_view json) {
    const auto parsed = catalogue::parseCatalogue(json);
    return parsed && std::ranges::all_of(parsed->categories, hasSoundPaths);
}

}  // namespace

void startCatalogueUpdates() {
    // This is called on each return to the menu, and the persistent updater from an earlier call
    // is kept.
    if (runtime::find<ads::oUpdateLocal>()) return;
    const ads::oUpdateLocal::Host host{
        .versionInUse = [] { return catalogue::global.structCategories.version; },
        .isCatalogue = isCatalogue,
        .adoptCatalogue = catalogue::adoptServerCatalogue};
    runtime::create<ads::oUpdateLocal>(0, host).persistent = true;
}

}  // namespace boot
