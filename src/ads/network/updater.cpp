/*
 * Replies are matched to their step by request id, and each good one is saved and may start the
 * next step. A list is read on a thread of its own, which takes the record of downloaded songs
 * along and hands it back in a `Round`; `step` picks that up and starts the downloads. Meanwhile
 * `record` is null, so no song may be under way while a list is read. The catalogue is asked for
 * once no listed song lacks a stored version.
 */
#include "ads/network/updater.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "ads/global.h"
#include "app/rooms.h"
#include "app/storage/packet.h"
#include "app/text/translation.h"
#include "runtime/engine.h"
#include "runtime/log.h"

namespace ads {
namespace {

constexpr std::string_view fileName_check_version = "version_server.json";
constexpr std::string_view fileName_newFilesList = "newFilesList.json";
constexpr std::string_view fileName_update = "CategoriesJson_Server.json";
constexpr int framesBetweenSaves = runtime::framesPerSecond;

void logProgress(const runtime::HttpReply& reply) {
    // Without a known total there is no percentage, and the division would be by zero.
    if (reply.totalSize <= 0) return;
    runtime::logLine(
        fmt::format("Update: {:.0f}% of a file downloaded", 100 * reply.sizeSoFar / reply.totalSize));
}

}  // namespace

void oUpdateLocal::step() {
    if (runtime::input().keyPressed(runtime::Key::C)) http_check_version();
    if (runtime::input().keyPressed(runtime::Key::P)) http_get_list_newFiles();
    if (runtime::input().keyPressed(runtime::Key::U)) http_update_songs_in_categories();
    // A wait of zero only asks, so the frame never blocks; `get` then leaves the future invalid,
    // which ends the reading state.
    if (readingList.valid() && readingList.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        beginRound(readingList.get());
    saveTheRecord();
}

void oUpdateLocal::http_check_version() {
    checkVersionRequest = fetch(global.server.version, ServerFile::note);
}

void oUpdateLocal::http_get_list_newFiles() {
    check_newFilesList_Request = fetch(global.server.newFiles, ServerFile::list);
}

void oUpdateLocal::http_update_songs_in_categories() {
    updateRequest = fetch(global.server.catalogue, ServerFile::catalogue);
}

void oUpdateLocal::httpReplied(const runtime::HttpReply& reply) {
    if (!awaits(reply.id)) return;
    if (reply.status == runtime::HttpReply::Status::inProgress) {
        // The largest count is kept, since a failed download's last reply may tell less than its
        // progress did.
        if (const auto download = requestDownload.find(reply.id); download != requestDownload.end())
            download->second.bytesSoFar = std::max(download->second.bytesSoFar, reply.sizeSoFar);
        return logProgress(reply);
    }
    if (!succeeded(reply))
        runtime::logLine(fmt::format("Update: a download failed (HTTP status {})", reply.httpStatus));
    else if (!receive(reply.id, reply.body))
        runtime::logLine("Update: a file from the server was refused, or could not be saved");
    // The other songs go on coming; any other file that fails stops the update.
    if (requestDownload.contains(reply.id)) downloadEnded(reply);
}

// An empty optional equals no id, so steps that were never asked for, or were reset, match
// nothing.
bool oUpdateLocal::awaits(int request) const {
    return request == checkVersionRequest || request == check_newFilesList_Request ||
           request == updateRequest || requestDownload.contains(request);
}

bool oUpdateLocal::receive(int request, const std::string& body) {
    if (request == checkVersionRequest) return receiveVersion(body);
    if (request == check_newFilesList_Request) return receiveList(body);
    if (request == updateRequest) return receiveCatalogue(body);
    return receiveSong(request, body);
}

bool oUpdateLocal::receiveVersion(const std::string& body) {
    // The version is parsed from the unpacked text, but the file keeps the body as it came.
    const auto version = parseVersion(app::packetOf(body));
    if (!version || !runtime::files().write(fileName_check_version, body)) return false;
    // An equal version stops here, so the list is fetched only for a newer one.
    if (*version > host_.versionInUse()) http_get_list_newFiles();
    return true;
}

bool oUpdateLocal::receiveList(const std::string& body) {
    // A list that is still waiting is replaced, so only the newest is read. True means only that
    // it was taken; `beginRound` learns whether it was good.
    waitingList = body;
    readTheWaitingList();
    return true;
}

void oUpdateLocal::readTheWaitingList() {
    // Songs under way need `record` to be stored, so it cannot leave for the other thread before
    // they have ended.
    if (!waitingList || !requestDownload.empty() || readingList.valid()) return;
    // The exchange empties `waitingList`, so a list that comes during the reading can be told from
    // this one.
    readingList = std::async(std::launch::async, readRound, *std::exchange(waitingList, std::nullopt),
                             std::move(record));
}

// Static, since it runs beside the frames: it works on what it is given and touches no member of
// the object.
oUpdateLocal::Round oUpdateLocal::readRound(const std::string& list,
                                            std::unique_ptr<DownloadedSongs> record) {
    // Read again from its file, once all that has changed is written there.
    record = nullptr;
    record = std::make_unique<DownloadedSongs>();
    auto files = parseNewFiles(app::packetOf(list));
    const auto wouldTakeAnotherFilesPlace = [&](const NewFile& file) {
        return record->wouldTakeAnotherFilesPlace(file);
    };
    // One entry that would displace another file refuses the whole list, before any name is noted
    // or the list is saved.
    if (!files || std::ranges::any_of(*files, wouldTakeAnotherFilesPlace) ||
        !runtime::files().write(fileName_newFilesList, list))
        return {.record = std::move(record)};
    std::deque<NewFile> toDownload;
    std::unordered_set<std::string> unstored;
    for (const NewFile& file : *files) {
        // The two sets differ. For a listed version 2, a song stored at 1 is downloaded but holds
        // nothing back, one never stored goes into both, and one stored at 2 into neither.
        if (!record->isStored(file)) unstored.insert(file.fileName);
        if (record->isUpToDate(file)) continue;
        toDownload.push_back(file);
        record->expect(file);
    }
    // So that no song of the round waits for its name to be written when it comes.
    record->saveNow();
    return {std::move(record), std::move(files), std::move(toDownload), std::move(unstored)};
}

void oUpdateLocal::beginRound(Round round) {
    // Taken back before any return, since storing songs and reading the next list both need it.
    record = std::move(round.record);
    // A newer list has come while this one was read.
    if (waitingList) return readTheWaitingList();
    if (!round.files) {
        runtime::logLine("Update: the list of new songs was refused, or could not be saved");
        // A refused list changes nothing, so songs still queued from the round before go on.
        return downloadMore();
    }
    strctFiles = std::move(*round.files);
    toDownload = std::move(round.toDownload);
    unstored = std::move(round.unstored);
    // Forgets an earlier catalogue request: its reply is ignored, and this round may ask for its
    // own.
    updateRequest.reset();
    bytesOfTheRound = 0;
    // With nothing to download, no ending song would ever ask for the catalogue.
    if (toDownload.empty()) http_update_songs_in_categories();
    downloadMore();
}

bool oUpdateLocal::receiveSong(int request, const std::string& body) {
    // The reference stays valid because the entry is erased only later, in `downloadEnded`.
    const NewFile& file = requestDownload.at(request).file;
    // A song that is not stored stays in `unstored`, and so holds the catalogue back.
    if (!record->store(file, body)) return false;
    unstored.erase(file.fileName);
    return true;
}

void oUpdateLocal::saveTheRecord() {
    if (!record) return;
    // A write that failed is tried again once a second too, so that the last one is not lost.
    if ((requestDownload.empty() && record->hasChanged()) || ++framesUnsaved >= framesBetweenSaves) {
        record->save();
        framesUnsaved = 0;
    }
}

void oUpdateLocal::downloadMore() {
    if (isReadingAList()) return;
    // Each download that is coming may still bring as much as a song may be long.
    const auto mostStillToCome = [](size_t downloads) { return downloads * mostBytesOf(ServerFile::song); };
    // With a song limit of 8 MiB and a round limit of 32, three songs may come at once while at
    // most 8 MiB have arrived. After 9 MiB a third would make 9 + 24 = 33, so only two may; beyond
    // 24 MiB none starts.
    while (!toDownload.empty() && requestDownload.size() < mostDownloadsAtOnce &&
           bytesOfTheRound + mostStillToCome(requestDownload.size() + 1) <= mostBytesOfARound) {
        const NewFile file = std::move(toDownload.front());
        toDownload.pop_front();
        if (const auto request = fetch(file.url, ServerFile::song))
            requestDownload.emplace(*request, Download{file});
    }
    // With no download left to end, nothing would call this again, so the rest of the queue is
    // given up.
    if (!toDownload.empty() && requestDownload.empty()) {
        runtime::logLine(fmt::format("Update: {} songs wait for the next update", toDownload.size()));
        toDownload.clear();
    }
}

void oUpdateLocal::downloadEnded(const runtime::HttpReply& reply) {
    const auto download = requestDownload.find(reply.id);
    // Failed downloads count too, by the largest size known, so that failures also use up the
    // round's limit.
    const double bytes = std::max({download->second.bytesSoFar, reply.sizeSoFar, double(reply.body.size())});
    bytesOfTheRound += static_cast<size_t>(bytes);
    // Erased first, because the calls below go by how many downloads remain. A waiting list goes
    // before more songs: once it is being read, the other two do nothing.
    requestDownload.erase(download);
    readTheWaitingList();
    downloadMore();
    askForTheCatalogueWhenAllAreStored();
}

void oUpdateLocal::askForTheCatalogueWhenAllAreStored() {
    // `updateRequest` keeps its id after the reply, so ending songs ask for the catalogue only
    // once in a round.
    if (!isReadingAList() && !updateRequest && unstored.empty()) http_update_songs_in_categories();
}

bool oUpdateLocal::receiveCatalogue(const std::string& body) {
    // Checked before it is written, so a bad catalogue never replaces the saved one.
    if (!host_.isCatalogue(app::packetOf(body)) || !runtime::files().write(fileName_update, body))
        return false;
    host_.adoptCatalogue();
    msg_finished_update = runtime::dialogs().alert(app::getTranslation("*update_complete"));
    return true;
}

void oUpdateLocal::dialogAnswered(const runtime::DialogAnswer& answer) {
    // The tabs and rows are built again from the new catalogue.
    if (answer.id == msg_finished_update && app::inRoom(app::rm_MENU_LANDSCAPE))
        runtime::screens().restartScreen();
}

}  // namespace ads
