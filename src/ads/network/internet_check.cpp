/*
 * A timer starts a fetch, and its reply sets the shared connection flag and arms the timer for the
 * next one.
 */
#include "ads/network/internet_check.h"

#include "ads/ads.h"
#include "app/global.h"
#include "runtime/log.h"

namespace ads {
namespace {

constexpr int framesWhileOnline = 600;
constexpr int framesWhileOffline = 60;

bool provesConnection(const runtime::HttpReply& reply) {
    // An answer still arriving already proves the connection, while a finished one needs status
    // 200 and some text.
    return reply.status == runtime::HttpReply::Status::inProgress ||
           (succeeded(reply) && !reply.body.empty());
}

// Runs on every good reply, not just the first after an outage; only the log line depends on the
// flag's old value.
void reload_ads_when_internet_returned() {
    if (!global.internet_connection) runtime::logLine("The internet connection is back");
    global.internet_connection = true;
    load_now_rewarded();
    load_now_interstitial();
    if (!global.banner_loaded) load_now_banner();
}

}  // namespace

void oCheck_Internet_Connection::http_check_internet() {
    if (!global.checkInternet) return;
    if (!app::global.containAds) return destroy();
    checkVersionRequest = fetch(global.server.internetCheck, ServerFile::note);
}

void oCheck_Internet_Connection::httpReplied(const runtime::HttpReply& reply) {
    if (reply.id != checkVersionRequest) return;
    if (provesConnection(reply))
        reload_ads_when_internet_returned();
    else
        global.internet_connection = false;
    timer_.set(global.internet_connection ? framesWhileOnline : framesWhileOffline);
}

}  // namespace ads
