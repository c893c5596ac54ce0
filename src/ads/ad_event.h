// The outcomes that an advertising service reports.
#pragma once

#include <optional>

namespace ads {

// The manager logs events by number, counted from 0 in this order: a loaded banner is 7. An event
// inserted midway renumbers those after it in the log.
enum class AdEvent {
    ad_event_initialized,

    ad_event_consent_info_updated,
    ad_event_consent_info_failed,
    ad_event_consent_form_loaded,
    ad_event_consent_form_load_failed,
    ad_event_consent_form_shown,
    ad_event_consent_form_show_failed,

    ad_event_banner_loaded,
    ad_event_banner_load_failed,

    ad_event_interstitial_loaded,
    ad_event_interstitial_load_failed,
    ad_event_interstitial_fully_shown,
    ad_event_interstitial_show_failed,
    ad_event_interstitial_dismissed,

    ad_event_rewarded_loaded,
    ad_event_rewarded_load_failed,
    ad_event_rewarded_fully_shown,
    ad_event_rewarded_show_failed,
    ad_event_rewarded_dismissed,
    // The reward is an event apart from being shown or dismissed, and only this one makes the
    // manager run the player's reward callback.
    ad_event_rewarded_reward,

    ad_event_rewarded_interstitial_loaded,
    ad_event_rewarded_interstitial_load_failed,
    ad_event_rewarded_interstitial_fully_shown,
    ad_event_rewarded_interstitial_show_failed,
    ad_event_rewarded_interstitial_dismissed,
    ad_event_rewarded_interstitial_reward,
};
using enum AdEvent;

enum class FullScreenAd { ad_interstitial, ad_rewarded_video, ad_rewarded_interstitial };
using enum FullScreenAd;
// Kept by hand beside the enumeration: a new kind must be added here as well, or loops over this
// array pass it by.
constexpr FullScreenAd fullScreenAds[] = {ad_interstitial, ad_rewarded_video, ad_rewarded_interstitial};

/// Every full-screen ad lives the same life, and reports it under names of its own.
struct FullScreenEvents {
    // These are filled by position and share one type, so a swapped pair would still compile.
    AdEvent loaded, loadFailed, fullyShown, showFailed, dismissed;
    // Empty for an ad that grants nothing, so test it before comparing it with an event.
    std::optional<AdEvent> reward;
};

// Translates a kind of ad into its own event names, so that code can treat the kinds alike. A kind
// not tested for gets the rewarded interstitial's events from the last return.
constexpr FullScreenEvents eventsOf(FullScreenAd ad) {
    if (ad == ad_interstitial) {
        return {ad_event_interstitial_loaded,      ad_event_interstitial_load_failed,
                ad_event_interstitial_fully_shown, ad_event_interstitial_show_failed,
                ad_event_interstitial_dismissed,   std::nullopt};
    }
    if (ad == ad_rewarded_video) {
        return {ad_event_rewarded_loaded,      ad_event_rewarded_load_failed, ad_event_rewarded_fully_shown,
                ad_event_rewarded_show_failed, ad_event_rewarded_dismissed,   ad_event_rewarded_reward};
    }
    return {ad_event_rewarded_interstitial_loaded,      ad_event_rewarded_interstitial_load_failed,
            ad_event_rewarded_interstitial_fully_shown, ad_event_rewarded_interstitial_show_failed,
            ad_event_rewarded_interstitial_dismissed,   ad_event_rewarded_interstitial_reward};
}

}  // namespace ads
