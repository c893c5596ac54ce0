// Brings a newer catalogue from the server: its version, then the list of new songs, the songs, and last the
// catalogue itself. Each step starts from the success of the one before, or from its key: C, P and U.
#pragma once

#include <functional>
#include <map>

#include "ads/network/server_files.h"
#include "runtime/objects/object.h"

namespace ads {

class oUpdateLocal : public runtime::Object {
public:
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

private:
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

    Host host_;
    std::optional<int> checkVersionRequest;
    std::optional<int> check_newFilesList_Request;
    std::optional<int> updateRequest;
    /// The list of the round under way.
    std::vector<NewFile> strctFiles;
    /// The songs that are still coming, by request. One that fails stays, and holds the catalogue back
    /// unless some version of it is stored.
    std::map<int, NewFile> requestDownload;
    std::optional<int> msg_finished_update;
};

}  // namespace ads
