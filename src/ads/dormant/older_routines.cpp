/*
 * Drives an AdService directly, keeping one full-screen ad of each kind in stock and one banner
 * that suits the orientation. The handlers for full-screen ads share keepLoaded, and those for
 * consent hand over to init_Consent. The banner routine shares its state with the rest of the ads
 * through global.
 */
#include "ads/dormant/older_routines.h"

#include "ads/consent.h"
#include "ads/global.h"
#include "app/global.h"
#include "app/logical_screen.h"
#include "runtime/engine.h"

namespace ads {
namespace {

bool keepLoaded(AdService& service, FullScreenAd ad, AdEvent event) {
    const FullScreenEvents own = eventsOf(ad);
    // A dismissal or a failed show asks for the next ad at once. A failed load is acknowledged
    // without another try, so a lasting failure cannot turn into an endless round of requests. An
    // ad without a reward has an empty own.reward, which equals no event.
    if (event == own.showFailed || event == own.dismissed)
        service.load(ad);
    else if (event == own.reward)
        runtime::dialogs().alert("User Earned Reward");
    else
        return event == own.loaded || event == own.loadFailed || event == own.fullyShown;
    return true;
}

}  // namespace

void ads_IDs(AdService& service) {
    constexpr int defaultEdition = 2;
    // Edition 1 keeps its own units and any other number, such as 3, gets those of edition 2.
    service.initialise(adUnitsOf(app::global.executedApp == 1 ? 1 : defaultEdition));
    service.markTestDevice();
}

void banner_on_menu_switch_type_and_place(AdService& service) {
    const bool landscape = app::is_landscape();
    const BannerType wanted = landscape ? banner_type_menu : banner_type_portrait_adaptive;
    // The type stands for the orientation, so a call changes nothing until the device has turned.
    if (global.banner_current_type == wanted) return;
    service.removeBanner();
    global.banner_current_type = wanted;
    if (landscape)
        service.createBanner(BannerSize::standard, BannerPlace::topCentre);
    else
        service.createBanner(BannerSize::adaptive, BannerPlace::bottomCentre);
    global.started_banner_request = true;
}

bool init_Consent_origin(AdService& service, AdEvent event) {
    return init_Consent(service, event);
}

bool banner_async_origin(AdEvent event) {
    return event == ad_event_banner_loaded || event == ad_event_banner_load_failed;
}

bool interstitial_async_origin(AdService& service, AdEvent event) {
    return keepLoaded(service, ad_interstitial, event);
}

bool rewarded_video_async_origin(AdService& service, AdEvent event) {
    return keepLoaded(service, ad_rewarded_video, event);
}

bool rewarded_interstitial_async(AdService& service, AdEvent event) {
    return keepLoaded(service, ad_rewarded_interstitial, event);
}

void old_switch_async_load_type(AdService& service, AdEvent event) {
    // A consent event ends here. Others are offered to each ad in turn, and one that belongs to
    // none, such as a banner's, passes without effect.
    if (init_Consent(service, event, ConsentMode::assumeRegulated)) return;
    for (const FullScreenAd ad : fullScreenAds) keepLoaded(service, ad, event);
}

}  // namespace ads
