#include "ads/network/downloaded_songs.h"

#include <chrono>

#include "runtime/engine.h"
#include "runtime/log.h"

namespace ads {
namespace {

constexpr std::string_view versionsFile = "new_files_list.ini";
constexpr std::string_view section = "downloads";

}  // namespace

DownloadedSongs::DownloadedSongs() {
    if (const auto content = runtime::files().readData(versionsFile)) {
        versions_ = app::IniDocument(*content);
    } else {
        unreadable_ = runtime::files().exists(versionsFile);
    }
}

DownloadedSongs::~DownloadedSongs() {
    if (unreadable_ && versions_.changed())
        runtime::logLine(std::string(versionsFile) + " cannot be read, so it is left as it is");
    saveNow();
}

double DownloadedSongs::storedVersion(const NewFile& file) const {
    return versions_.number(section, file.fileName);
}

bool DownloadedSongs::isUpToDate(const NewFile& file) const {
    return storedVersion(file) >= file.fileVersion;
}

bool DownloadedSongs::isStored(const NewFile& file) const {
    return storedVersion(file) != 0;
}

bool DownloadedSongs::wouldTakeAnotherFilesPlace(const NewFile& file) const {
    const runtime::Files& files = runtime::files();
    return files.isIncluded(file.fileName) ||
           (files.exists(file.fileName) && versions_.text(section, file.fileName).empty());
}

void DownloadedSongs::expect(const NewFile& file) {
    if (!versions_.text(section, file.fileName).empty()) return;
    versions_.setNumber(section, file.fileName, storedVersion(file));
    unsavedNames_.insert(file.fileName);
}

bool DownloadedSongs::store(const NewFile& file, std::string_view bytes) {
    // Asked again, since a file may have come by that name while the song was on its way.
    if (!bytes.starts_with("MThd") || wouldTakeAnotherFilesPlace(file)) return false;
    // The name is written first: a song written just before a kill must not pass for one of the player's
    // files. While it cannot be, the song waits for the next update.
    expect(file);
    if (unsavedNames_.contains(file.fileName) && !saveNow()) return false;
    if (!runtime::files().write(file.fileName, bytes)) return false;
    versions_.setNumber(section, file.fileName, file.fileVersion);
    return true;
}

void DownloadedSongs::collect(bool waiting) {
    if (!writing_.valid()) return;
    if (!waiting && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // A failure is logged; the next write brings it all again.
    if (!writing_.get()) unwritten_ = true;
}

void DownloadedSongs::save() {
    if (unreadable_) return;
    collect(false);
    if (!versions_.changed() && !unwritten_) return;
    // One write at a time, each of the whole record, so the last is the newest.
    collect(true);
    writing_ = std::async(std::launch::async, [content = versions_.content()] {
        return runtime::files().write(versionsFile, content);
    });
    versions_.saved();
    unwritten_ = false;
}

bool DownloadedSongs::saveNow() {
    save();
    collect(true);
    if (unwritten_) return false;
    unsavedNames_.clear();
    return true;
}

}  // namespace ads
