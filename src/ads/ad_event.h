// The outcomes that an advertising service reports.
#pragma once

namespace ads {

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
    ad_event_rewarded_reward,

    ad_event_rewarded_interstitial_loaded,
    ad_event_rewarded_interstitial_load_failed,
    ad_event_rewarded_interstitial_fully_shown,
    ad_event_rewarded_interstitial_show_failed,
    ad_event_rewarded_interstitial_dismissed,
    ad_event_rewarded_interstitial_reward,
};
using enum AdEvent;

}  // namespace ads
