/*
 * Decides when ads may be loaded, shown or moved, and passes the permitted calls to the service
 * held by the ad manager. The functions are free to be called before a manager exists: they then
 * do nothing, or answer false or zero. Loading needs an open gate and no running falling-note
 * game; showing an interstitial needs a loaded ad and enough time since the last one. The time of
 * that last ad is kept in the settings, while the banner's state is in the shared globals, which
 * the manager's event handlers also write.
 */
#include "ads/ads.h"

#include <fmt/format.h>

#include "ads/ad_manager.h"
#include "ads/house/house_ads.h"
#include "app/global.h"
#include "app/logical_screen.h"
#include "app/rooms.h"
#include "app/storage/settings.h"
#include "runtime/engine.h"
#include "runtime/log.h"

namespace ads {
namespace {

constexpr runtime::Depth managerDepth = 1;

constexpr double interstitial_min_gap = 60;
constexpr double tilesGameGap = 20;

constexpr std::string_view clockSection = "ADS_INFO";
constexpr std::string_view clockKey = "previous_interstitial_time";

// Null until startAdManager() has made one, so test it before use.
oAdsMaker* manager() {
    return runtime::find<oAdsMaker>();
}

/// No load may disturb a falling-note game while it runs.
bool mayLoad() {
    // True also means that manager() is not null, which the callers rely on when they use it
    // unchecked.
    return isGateOpen() && !global.landscapeGameRuns();
}

bool isLoaded(FullScreenAd ad) {
    return manager() && manager()->service().isLoaded(ad);
}

void request(FullScreenAd ad) {
    // The order matters: mayLoad() must come first, because awaitsRetry() is reached through the
    // manager. An ad already loaded, or one that failed a short while ago, is not requested.
    if (mayLoad() && !isLoaded(ad) && !manager()->awaitsRetry(ad)) manager()->service().load(ad);
}

void banner_on_menu_switch_only_place(AdService& service) {
    const BannerPlace place = app::is_landscape() ? BannerPlace::topCentre : BannerPlace::bottomCentre;
    // A menu banner is kept and only moved, which costs no new request.
    if (global.banner_current_type == banner_type_menu) return service.moveBanner(place);
    service.removeBanner();
    global.banner_current_type = banner_type_menu;
    service.createBanner(BannerSize::standard, place);
    // Stays set until the banner's loaded or failed event arrives.
    global.started_banner_request = true;
}

}  // namespace

void startAdManager() {
    // An existing manager ends the call here, so repeated calls create no second pair.
    if (runtime::isDesktop() || !app::global.containAds || !global.internet_connection || manager()) return;
    auto& service = runtime::create<oHouseAds>(oHouseAds::bannerDepth);
    service.persistent = true;
    // The manager holds a reference to the service, so both are persistent and neither is left
    // behind by a change of room.
    runtime::create<oAdsMaker>(managerDepth, service).persistent = true;
}

bool isGateOpen() {
    return app::global.containAds && global.after_consent_stage && global.internet_connection && manager();
}

void load_now_banner() {
    if (!mayLoad() || global.started_banner_request) return;
    if (app::inRoom(app::rm_MENU_LANDSCAPE)) banner_on_menu_switch_only_place(manager()->service());
    // The game screen only moves the banner and requests none.
    if (app::inRoom(app::rm_GAME_LANDSCAPE)) manager()->service().moveBanner(BannerPlace::topLeft);
}

void show_banner_now() {
    if (manager()) manager()->service().setBannerVisible(true);
}

void hide_banner_now() {
    if (manager() && app::global.containAds) manager()->service().setBannerVisible(false);
}

double bannerHeight() {
    return manager() && global.banner_loaded ? manager()->service().bannerHeight() : 0;
}

void load_now_interstitial() {
    request(ad_interstitial);
}

bool interstitial_is_loaded() {
    return isLoaded(ad_interstitial);
}

void show_interstitial_now() {
    if (!app::global.containAds || !interstitial_is_loaded()) return;
    const double gap = app::inRoom(app::rm_GAME_PORTRAIT) ? tilesGameGap : interstitial_min_gap;
    // The gap must be exceeded, not just met. After 25 seconds an ad may show in the portrait
    // game, where 20 are asked, but not elsewhere, where 60 are.
    if (get_new_ad_time() > gap) manager()->service().show(ad_interstitial);
}

void load_now_rewarded() {
    if (!global.rewarded_loaded) request(ad_rewarded_video);
}

bool rewarded_is_loaded() {
    return isLoaded(ad_rewarded_video);
}

void show_rewarded_now(std::function<void()> onReward) {
    // Without a manager the callback is dropped uncalled, so no reward is given.
    if (manager()) manager()->showRewarded(std::move(onReward));
}

void set_new_ad_time() {
    app::Settings{}.setNumber(clockSection, clockKey, runtime::secondsNow());
}

double get_new_ad_time() {
    const double passed = runtime::secondsNow() - app::Settings{}.number(clockSection, clockKey);
    runtime::logLine(fmt::format("The gap between interstitials has lasted {:.1f} s", passed));
    return passed;
}

}  // namespace ads
