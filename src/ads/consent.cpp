/*
 * Sets up the ad service and takes it through consent as a chain of events: a call made here on
 * the service is answered by a later event, and init_Consent picks the next call from that event.
 * The chain ends in loadAllAds after an answer, a failure, or where no form is needed, so a
 * refusal costs the personalisation and not the ads.
 */
#include "ads/consent.h"

#include "ads/ads.h"
#include "app/addresses.h"
#include "app/global.h"

namespace ads {
namespace {

void loadAllAds() {
    // Raised before the three requests, since no ad is requested while it is down.
    global.after_consent_stage = true;
    load_now_banner();
    load_now_interstitial();
    load_now_rewarded();
}

void goOnWithoutConsent(AdService& service) {
    service.useNonPersonalisedAds();
    loadAllAds();
}

void followConsentStatus(AdService& service) {
    const ConsentStatus status = service.consentStatus();
    // A form still unanswered counts like a refusal. The switch comes before loading, so that the
    // first requests already follow it.
    if (status != ConsentStatus::given && status != ConsentStatus::notRequired)
        service.useNonPersonalisedAds();
    loadAllAds();
}

}  // namespace

void config_targeting(AdService& service) {
    service.setTargeting(
        {.maxRating = ContentRating::parentalGuidance, .childDirected = true, .underAge = true});
}

void ads_IDs_and_INITIALIZATION(AdService& service) {
    // Set before the next line reads it: edition 1 takes its units from the section
    // "ads.edition1".
    app::global.executedApp = 1;
    service.initialise(adUnitsOf(app::global.executedApp));
}

AdUnits adUnitsOf(int edition) {
    const std::string section = "ads.edition" + std::to_string(edition);
    return {.banner = app::address(section, "banner"),
            .interstitial = app::address(section, "interstitial"),
            .rewarded = app::address(section, "rewarded"),
            .rewardedInterstitial = app::address(section, "rewarded_interstitial")};
}

bool init_Consent(AdService& service, AdEvent event, ConsentMode mode) {
    switch (event) {
        case ad_event_initialized: service.requestConsentInfo(mode); return true;
        case ad_event_consent_info_updated:
            // The choice is read afresh before the status is asked, or an old status would decide
            // whether the form appears.
            service.refreshConsentStrings();
            if (service.consentStatus() == ConsentStatus::consent_form_needed)
                service.loadConsentForm();
            else
                followConsentStatus(service);
            return true;
        case ad_event_consent_info_failed:
            service.refreshConsentStrings();
            goOnWithoutConsent(service);
            return true;
        case ad_event_consent_form_loaded: service.showConsentForm(); return true;
        case ad_event_consent_form_shown:
            service.refreshConsentStrings();
            followConsentStatus(service);
            return true;
        case ad_event_consent_form_load_failed:
        case ad_event_consent_form_show_failed: goOnWithoutConsent(service); return true;
        default: return false;
    }
}

}  // namespace ads
