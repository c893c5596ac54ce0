/*
 * Turns the ad service's queued events into changes of the shared ad state and into new loads.
 * Creation resets that state and then configures and starts the service. Each frame outside a
 * running falling-note game, the events are taken and offered to consent, banner, interstitial and
 * rewarded handling in turn, until one claims them. A failed load sets an alarm that asks again
 * later, while the end of a full-screen ad asks for the next one at once.
 */
#include "ads/ad_manager.h"

#include <utility>

#include "ads/consent.h"
#include "app/global.h"
#include "runtime/log.h"

namespace ads {
namespace {

constexpr int retryFrames = 240;

}  // namespace

void oAdsMaker::create() {
    // After the restart that follows an import, these still describe the service of before.
    global.after_consent_stage = false;
    // A request flag left standing would make load_now_banner() return early, with no event due to
    // clear it.
    global.banner_loaded = global.started_banner_request = global.rewarded_loaded = false;
    global.banner_current_type = banner_type_none;

    if (global.testDevice) service_.markTestDevice();
    // Test marking and targeting come before the initialisation, so that they are in place when
    // the service starts.
    config_targeting(service_);
    ads_IDs_and_INITIALIZATION(service_);
}

void oAdsMaker::beginStep() {
    // The events wait with the service until the game pauses or ends.
    if (global.landscapeGameRuns()) return;
    for (const AdEvent event : service_.takeEvents()) new_switch_async_load_type(event);
}

void oAdsMaker::showRewarded(std::function<void()> onReward) {
    onReward_ = std::move(onReward);
    service_.show(ad_rewarded_video);
}

bool oAdsMaker::awaitsRetry(FullScreenAd ad) const {
    // Only the interstitial has its own answer here; the other kinds share the rewarded video's
    // alarm.
    return (ad == ad_interstitial ? interstitialRetry_ : rewardedRetry_).running();
}

void oAdsMaker::new_switch_async_load_type(AdEvent event) {
    if (app::global.debug_messages) runtime::logLine("Ad event " + std::to_string(static_cast<int>(event)));
    if (init_Consent(service_, event) || banner_async(event) || interstitial_async(event)) return;
    rewarded_video_async(event);
}

bool oAdsMaker::banner_async(AdEvent event) {
    if (event != ad_event_banner_loaded && event != ad_event_banner_load_failed) return false;
    // Either outcome ends the request; until then load_now_banner() starts no other.
    global.started_banner_request = false;
    global.banner_loaded = event == ad_event_banner_loaded;
    if (global.banner_loaded) {
        global.onBannerLoaded();
    } else {
        // With the type cleared, the retry creates a new banner instead of moving the one that
        // failed.
        global.banner_current_type = banner_type_none;
        bannerRetry_.set(retryFrames);
    }
    return true;
}

bool oAdsMaker::interstitial_async(AdEvent event) {
    switch (event) {
        case ad_event_interstitial_loaded: return true;
        case ad_event_interstitial_load_failed: interstitialRetry_.set(retryFrames); return true;
        // Only an ad that was really shown restarts the clock for the gap; a failed show leaves it
        // alone.
        case ad_event_interstitial_fully_shown: set_new_ad_time(); [[fallthrough]];
        case ad_event_interstitial_show_failed:
        case ad_event_interstitial_dismissed: load_now_interstitial(); return true;
        default: return false;
    }
}

bool oAdsMaker::rewarded_video_async(AdEvent event) {
    switch (event) {
        case ad_event_rewarded_loaded: global.rewarded_loaded = true; return true;
        case ad_event_rewarded_load_failed:
            global.rewarded_loaded = false;
            rewardedRetry_.set(retryFrames);
            return true;
        case ad_event_rewarded_fully_shown:
        case ad_event_rewarded_show_failed:
        case ad_event_rewarded_dismissed:
            // The next video may have loaded while this one played.
            global.rewarded_loaded = service_.isLoaded(ad_rewarded_video);
            // Does nothing if the line above found a video ready.
            load_now_rewarded();
            return true;
        case ad_event_rewarded_reward:
            // The member is emptied before the call, so a second reward event pays nothing, and a
            // callback that starts another video keeps its new callback.
            if (onReward_) std::exchange(onReward_, nullptr)();
            return true;
        default: return false;
    }
}

}  // namespace ads
