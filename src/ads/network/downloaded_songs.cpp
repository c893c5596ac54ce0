#include "ads/network/downloaded_songs.h"

#include "app/storage/settings.h"
#include "runtime/engine.h"

namespace ads {
namespace {

constexpr std::string_view versionsFile = "new_files_list.ini";
constexpr std::string_view section = "downloads";

double storedVersion(const NewFile& file) {
    return app::IniFile(versionsFile).number(section, file.fileName);
}

void storeVersion(const NewFile& file, double version) {
    app::IniFile(versionsFile).setNumber(section, file.fileName, version);
}

}  // namespace

bool isUpToDate(const NewFile& file) {
    return storedVersion(file) >= file.fileVersion;
}

bool isStored(const NewFile& file) {
    return storedVersion(file) != 0;
}

bool wouldTakeAnotherFilesPlace(const NewFile& file) {
    const runtime::Files& files = runtime::files();
    return files.isIncluded(file.fileName) ||
           (files.exists(file.fileName) && app::IniFile(versionsFile).text(section, file.fileName).empty());
}

bool storeDownloadedSong(const NewFile& file, std::string_view bytes) {
    // Asked again, since a file may have come by that name while the song was on its way.
    if (!bytes.starts_with("MThd") || wouldTakeAnotherFilesPlace(file)) return false;
    // The name is noted first: a song written just before a kill must not pass for one of the player's files.
    storeVersion(file, storedVersion(file));
    if (!runtime::files().write(file.fileName, bytes)) return false;
    storeVersion(file, file.fileVersion);
    return true;
}

}  // namespace ads
