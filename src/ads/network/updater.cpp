#include "ads/network/updater.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/global.h"
#include "ads/network/downloaded_songs.h"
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

void logProgress(const runtime::HttpReply& reply) {
    if (reply.totalSize <= 0) return;
    runtime::logLine(
        fmt::format("Update: {:.0f}% of a file downloaded", 100 * reply.sizeSoFar / reply.totalSize));
}

}  // namespace

void oUpdateLocal::step() {
    if (runtime::input().keyPressed(runtime::Key::C)) http_check_version();
    if (runtime::input().keyPressed(runtime::Key::P)) http_get_list_newFiles();
    if (runtime::input().keyPressed(runtime::Key::U)) http_update_songs_in_categories();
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
    const auto version = parseVersion(app::packetOf(body));
    if (!version || !runtime::files().write(fileName_check_version, body)) return false;
    if (*version > host_.versionInUse()) http_get_list_newFiles();
    return true;
}

bool oUpdateLocal::receiveList(const std::string& body) {
    auto files = parseNewFiles(app::packetOf(body));
    if (!files || std::ranges::any_of(*files, wouldTakeAnotherFilesPlace)) return false;
    if (!runtime::files().write(fileName_newFilesList, body)) return false;

    strctFiles = std::move(*files);
    updateRequest.reset();
    toDownload.clear();
    bytesOfTheRound = 0;
    for (const NewFile& file : strctFiles) {
        const bool isComing = std::ranges::any_of(requestDownload, [&](const auto& download) {
            return download.second.file.fileName == file.fileName;
        });
        if (!isUpToDate(file) && !isComing) toDownload.push_back(file);
    }
    if (std::ranges::all_of(strctFiles, isUpToDate)) http_update_songs_in_categories();
    downloadMore();
    return true;
}

bool oUpdateLocal::receiveSong(int request, const std::string& body) {
    return storeDownloadedSong(requestDownload.at(request).file, body);
}

void oUpdateLocal::downloadMore() {
    // Each download that is coming may still bring as much as a song may be long.
    const auto mostStillToCome = [](size_t downloads) { return downloads * mostBytesOf(ServerFile::song); };
    while (!toDownload.empty() && requestDownload.size() < mostDownloadsAtOnce &&
           bytesOfTheRound + mostStillToCome(requestDownload.size() + 1) <= mostBytesOfARound) {
        const NewFile file = std::move(toDownload.front());
        toDownload.pop_front();
        if (const auto request = fetch(file.url, ServerFile::song))
            requestDownload.emplace(*request, Download{file});
    }
    if (!toDownload.empty() && requestDownload.empty()) {
        runtime::logLine(fmt::format("Update: {} songs wait for the next update", toDownload.size()));
        toDownload.clear();
    }
}

void oUpdateLocal::downloadEnded(const runtime::HttpReply& reply) {
    const auto download = requestDownload.find(reply.id);
    const double bytes = std::max({download->second.bytesSoFar, reply.sizeSoFar, double(reply.body.size())});
    bytesOfTheRound += static_cast<size_t>(bytes);
    requestDownload.erase(download);
    downloadMore();
    askForTheCatalogueWhenAllAreStored();
}

void oUpdateLocal::askForTheCatalogueWhenAllAreStored() {
    if (!updateRequest && std::ranges::all_of(strctFiles, isStored)) http_update_songs_in_categories();
}

bool oUpdateLocal::receiveCatalogue(const std::string& body) {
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
