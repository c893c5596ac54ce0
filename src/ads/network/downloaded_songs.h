// The songs that have come from the server, and their versions in "new_files_list.ini".
#pragma once

#include <future>
#include <set>
#include <string>
#include <string_view>

#include "ads/network/server_files.h"
#include "app/storage/ini_document.h"

namespace ads {

/// The record of the versions, read from its file when it is made and kept in memory while an update
/// runs: a long list is asked about many times in a frame. The file is written whole, as any ini file.
class DownloadedSongs {
public:
    DownloadedSongs();
    /// Writes what has changed, and waits for it.
    ~DownloadedSongs();
    DownloadedSongs(const DownloadedSongs&) = delete;
    DownloadedSongs& operator=(const DownloadedSongs&) = delete;

    bool isUpToDate(const NewFile& file) const;
    /// Some version of it has been downloaded.
    bool isStored(const NewFile& file) const;
    /// The game includes a file of this name, or the player has one that no update has put there.
    bool wouldTakeAnotherFilesPlace(const NewFile& file) const;

    /// Notes the name of a song that is to come, so that its file, once written, is known for the update's
    /// own. A song that comes before its name has been written waits for it.
    void expect(const NewFile& file);
    /// False, with the earlier version left as it was, when the bytes are no MIDI file or cannot be written.
    [[nodiscard]] bool store(const NewFile& file, std::string_view bytes);

    /// Something has changed since the last write began.
    bool hasChanged() const { return versions_.changed(); }
    /// Writes what has changed on a thread of its own, so that the frame goes on meanwhile. A write that
    /// has failed leaves the record unsaved, and the next call writes it again.
    void save();
    /// Writes what has changed, and returns once it is written: false when the write failed.
    bool saveNow();

private:
    double storedVersion(const NewFile& file) const;
    /// Notes how the write under way has ended, once it has.
    void collect(bool waiting);

    app::IniDocument versions_;
    bool unreadable_ = false;  ///< writing it would lose all that it holds
    /// A write has failed since the last that succeeded, so the file lacks what it was to bring.
    bool unwritten_ = false;
    /// Names noted since the last write that `saveNow` saw succeed.
    std::set<std::string, std::less<>> unsavedNames_;
    /// Whether the file was written.
    std::future<bool> writing_;
};

}  // namespace ads
