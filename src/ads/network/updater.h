// Brings a newer catalogue from the server: its version, then the list of new songs, the songs, and last the
// catalogue itself. Each step starts from the success of the one before, or from its key: C, P and U.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <unordered_set>

#include "ads/network/downloaded_songs.h"
#include "ads/network/server_files.h"
#include "runtime/objects/object.h"

namespace ads {

class oUpdateLocal : public runtime::Object {
public:
    /// Songs come a few at a time, so that a long list neither holds many of them in memory at once nor
    /// opens a connection for each.
    static constexpr size_t mostDownloadsAtOnce = 3;
    /// What the songs of one round may bring. Each download under way holds back a song's size limit, so
    /// a song starts only while what has come and what may still come stay within it. A whole catalogue's
    /// songs fit with room to spare: the 83 built-in ones take 234 KiB, and some eighty long pieces of
    /// 300 KiB each would still fit. Yet four songs at their size limit spend it. The songs it leaves wait
    /// for the next round.
    static constexpr size_t mostBytesOfARound = size_t{32} << 20;

    /// The catalogue belongs to the menu.
    struct Host {
        std::function<double()> versionInUse;
        std::function<bool(std::string_view json)> isCatalogue;
        /// Runs once a valid catalogue is saved as "CategoriesJson_Server.json".
        std::function<void()> adoptCatalogue;
    };

    explicit oUpdateLocal(Host host) : Object("oUpdateLocal"), host_(std::move(host)) {}

    void step() override;
    void httpReplied(const runtime::HttpReply& reply) override;
    void dialogAnswered(const runtime::DialogAnswer& answer) override;

    /// A list of new songs has come, and is still being read.
    bool isReadingAList() const { return waitingList || readingList.valid(); }

private:
    struct Download {
        NewFile file;
        double bytesSoFar = 0;
    };

    /// What a list asks for, as the record of the downloaded songs answers.
    struct Round {
        std::unique_ptr<DownloadedSongs> record;
        /// None when the list is refused; then nothing of it is written.
        std::optional<std::vector<NewFile>> files;
        std::deque<NewFile> toDownload;
        std::unordered_set<std::string> unstored;
    };
    /// Reads the list, and the record anew, away from the frames: a long list takes longer than a frame.
    static Round readRound(const std::string& list, std::unique_ptr<DownloadedSongs> record);

    void http_check_version();
    void http_get_list_newFiles();
    void http_update_songs_in_categories();

    bool awaits(int request) const;
    // Each answers whether what arrived was good, and is saved.
    bool receive(int request, const std::string& body);
    bool receiveVersion(const std::string& body);
    bool receiveList(const std::string& body);
    bool receiveSong(int request, const std::string& body);
    bool receiveCatalogue(const std::string& body);

    /// The record stays with the downloads under way: a list is read once they have ended.
    void readTheWaitingList();
    void beginRound(Round round);
    /// The record is written whole, so not for every song: once a second while songs come, and as soon as
    /// none is coming. A kill loses no more than the versions of the last second's songs, which come again.
    /// A write that fails is tried again once a second.
    void saveTheRecord();

    /// Asks for the next songs of the round, as far as the limits of the round allow.
    void downloadMore();
    /// However the song's download ended, the next may start, and the catalogue may come.
    void downloadEnded(const runtime::HttpReply& reply);
    /// Once some version of every listed song is stored; an older version plays until its newer one comes.
    void askForTheCatalogueWhenAllAreStored();

    Host host_;
    std::optional<int> checkVersionRequest;
    std::optional<int> check_newFilesList_Request;
    std::optional<int> updateRequest;
    /// The list of the round under way.
    std::vector<NewFile> strctFiles;
    /// What the downloaded songs are, since the round's list was read.
    std::unique_ptr<DownloadedSongs> record;
    int framesUnsaved = 0;
    /// The round's songs that have no version stored yet, by name.
    std::unordered_set<std::string> unstored;
    /// The songs of the round that are still to be asked for, in the order of the list.
    std::deque<NewFile> toDownload;
    /// The songs that are coming, by request. Those of an earlier list keep their place until they end.
    std::map<int, Download> requestDownload;
    /// A list that has come while songs of an earlier one were coming.
    std::optional<std::string> waitingList;
    std::future<Round> readingList;
    /// What the downloads that have ended in this round have brought.
    size_t bytesOfTheRound = 0;
    std::optional<int> msg_finished_update;
};

}  // namespace ads
