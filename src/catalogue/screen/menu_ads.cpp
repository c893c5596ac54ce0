/*
 * Two alarms drive the ads while the menu is open. One places the banner and sets itself again
 * each time; the other, set only if containAds holds, waits for a due interstitial to load and
 * shows it.
 */
#include "catalogue/screen/menu_ads.h"

#include "ads/ads.h"
#include "ads/network/internet_check.h"
#include "app/palette.h"
#include "catalogue/widgets/layout.h"
#include "runtime/draw/canvas.h"
#include "runtime/engine.h"

namespace catalogue {
namespace {

constexpr int bannerUpkeepFrames = 30;
constexpr int interstitialRetryFrames = 60;
constexpr double bannerMargin = 20;

}  // namespace

double bannerCoverHeight() {
    const bool isAtBottom = app::global.containAds && ads::global.banner_loaded && !isWide();
    // A banner 100 high covers 120 with its margin. Menu::listWindow ends the list above this
    // band.
    return isAtBottom ? ads::bannerHeight() + bannerMargin : 0;
}

void bannerHasLoaded() {
    if (auto* menuAds = runtime::find<MenuAds>()) menuAds->placeBannerSoon();
}

void MenuAds::create() {
    // Its answer may have been dropped during a game.
    ads::global.started_banner_request = false;
    placeBanner();
    ads::load_now_interstitial();
    ads::load_now_rewarded();
    if (!app::global.containAds) return;
    interstitial_.set(interstitialRetryFrames);
    runtime::create<ads::oCheck_Internet_Connection>(0);
}

void MenuAds::step() {
    // Each paused step sets the alarm back to 30 frames, so the banner is placed only once the app
    // has been in front that long.
    if (runtime::input().appPaused()) placeBannerSoon();
}

void MenuAds::draw(runtime::Canvas& canvas) {
    const double height = bannerCoverHeight();
    if (height > 0) canvas.rectangle({0, app::global.hh - height, app::global.ww, height}, {app::bckColor});
}

void MenuAds::placeBannerSoon() {
    bannerUpkeep_.set(bannerUpkeepFrames);
}

void MenuAds::placeBanner() {
    ads::load_now_banner();
    placeBannerSoon();
}

void MenuAds::showDueInterstitial() {
    if (app::global.firstEnterToMenu || !app::global.backFromGame_ShowAd) return;
    // The flag is cleared only when an ad is ready, so slow loading delays it rather than losing
    // it.
    if (!ads::interstitial_is_loaded()) return interstitial_.set(interstitialRetryFrames);
    app::global.backFromGame_ShowAd = false;
    ads::show_interstitial_now();
}

}  // namespace catalogue
