/*
 * Acts as the ad service with the game's own cards and answers its callers by events. A result is
 * queued in thisFrame_, endStep moves it to due_, and takeEvents hands it over, so a caller never
 * gets the answer inside its own call. Loaded ads are remembered in loaded_, and a full-screen ad
 * is a separate object that reports back through reportClosed. The player's consent is kept in a
 * settings file, and the id of its open dialog in global.
 */
#include "ads/house/house_ads.h"

#include <algorithm>
#include <utility>

#include "ads/global.h"
#include "ads/house/card_painter.h"
#include "ads/house/full_screen_ad.h"
#include "app/storage/settings.h"
#include "app/text/translation.h"
#include "runtime/engine.h"

namespace ads {
namespace {

constexpr std::string_view consentFile = "ad_consent.ini";
constexpr std::string_view consentSection = "consent";
constexpr std::string_view consentKey = "personalised_ads";

/// Small enough to fit between the buttons of the menu's top bar, and above the sheet music.
constexpr runtime::Size standardBanner{640, 90};
/// How far the buttons of the menu's top bar reach from either edge of the screen, with a little room
/// beside them. A screen that leaves less than a standard banner's width between them narrows the banner.
constexpr double topBarReach = 485;
constexpr double secondsPerBannerCard = 20;

}  // namespace

void oHouseAds::initialise(const AdUnits& units) {
    units_ = units;
    thisFrame_.push_back(ad_event_initialized);
}

// Everyone is asked, wherever they live.
void oHouseAds::requestConsentInfo(ConsentMode) {
    attempt(ad_event_consent_info_updated, ad_event_consent_info_failed);
}

void oHouseAds::refreshConsentStrings() {
    const std::string stored = app::IniFile(consentFile).text(consentSection, consentKey);
    // Any stored text other than "yes" or "no" leaves the form still to be answered.
    consent_ = ConsentStatus::consent_form_needed;
    if (stored == "yes") consent_ = ConsentStatus::given;
    if (stored == "no") consent_ = ConsentStatus::refused;
}

void oHouseAds::loadConsentForm() {
    attempt(ad_event_consent_form_loaded, ad_event_consent_form_load_failed);
}

void oHouseAds::showConsentForm() {
    // While a dialog is open a further call adds neither a second one nor an event; the answer to
    // the open one brings the event.
    if (failures.contains(ad_event_consent_form_show_failed))
        thisFrame_.push_back(ad_event_consent_form_show_failed);
    else if (!global.openConsentForm)
        global.openConsentForm = runtime::dialogs().question(app::getTranslation("*ad_consent_form"));
}

void oHouseAds::dialogAnswered(const runtime::DialogAnswer& answer) {
    // Answers to other dialogs are passed over. Without an open form the id is empty and matches
    // none.
    if (answer.id != global.openConsentForm) return;
    global.openConsentForm.reset();
    // Stored before the event is queued, because the consent step rereads the file when that event
    // arrives.
    app::IniFile(consentFile).setText(consentSection, consentKey, answer.yes ? "yes" : "no");
    thisFrame_.push_back(ad_event_consent_form_shown);
}

void oHouseAds::createBanner(BannerSize size, BannerPlace place) {
    // An empty unit counts as a failed load, and a failure leaves the present banner as it was.
    if (attempt(ad_event_banner_loaded, ad_event_banner_load_failed, !units_.banner.empty()))
        banner_ = Banner{size, place};
}

void oHouseAds::moveBanner(BannerPlace place) {
    if (banner_) banner_->place = place;
}

double oHouseAds::bannerHeight() const {
    return banner_ ? standardBanner.height : 0;
}

std::optional<runtime::Rect> oHouseAds::box() const {
    if (!banner_ || !bannerVisible_) return std::nullopt;
    const runtime::Size screen = runtime::stage().surface;
    double width = banner_->size == BannerSize::adaptive ? screen.width : standardBanner.width;
    double height = bannerHeight();
    // On a screen 1500 wide, 530 remain between the buttons, so a standard banner becomes 530 wide
    // and about 109 high. At 1280 only 310 remain, and the height of 186 is cut to 140.
    if (banner_->place == BannerPlace::topCentre && width > screen.width - 2 * topBarReach) {
        // Narrowed between the top bar's buttons, it grows down beside them, so that its words can take
        // two lines each at a size that can still be read.
        constexpr double tallest = 140;
        width = screen.width - 2 * topBarReach;
        height = std::clamp(height * standardBanner.width / width, height, tallest);
    }
    const double x = banner_->place == BannerPlace::topLeft ? 0 : (screen.width - width) / 2;
    const double y = banner_->place == BannerPlace::bottomCentre ? screen.height - height : 0;
    return runtime::Rect{x, y, width, height};
}

void oHouseAds::drawGuiEnd(runtime::Canvas& canvas) {
    // Taken from the clock, so no counter is kept: at 45 seconds the turn is 2, the third card.
    const int turn = static_cast<int>(runtime::secondsNow() / secondsPerBannerCard);
    if (const auto place = box()) drawBanner(canvas, cardNumber(turn), *place);
}

void oHouseAds::load(FullScreenAd ad) {
    const FullScreenEvents events = eventsOf(ad);
    // The ad counts as loaded at once, although its event is handed out later.
    if (attempt(events.loaded, events.loadFailed, !unitOf(ad).empty())) loaded_.insert(ad);
}

void oHouseAds::show(FullScreenAd ad) {
    const FullScreenEvents events = eventsOf(ad);
    // Taken out of stock before the attempt, so even a failed show uses up the ad and a new load
    // is needed. A second full-screen ad over an open one is such a failure.
    const bool wasLoaded = loaded_.erase(ad) > 0;
    if (!attempt(events.fullyShown, events.showFailed, wasLoaded && !runtime::find<oFullScreenAd>())) return;

    const auto onClosed = [this, ad](bool watchedToEnd) { reportClosed(ad, watchedToEnd); };
    // An ad that has a reward runs as a video. Each show starts one card further on than the last.
    runtime::create<oFullScreenAd>(depth - 1,
                                   oFullScreenAd::Show{nextCard_++, events.reward.has_value(), onClosed});
}

void oHouseAds::reportClosed(FullScreenAd ad, bool watchedToEnd) {
    const FullScreenEvents events = eventsOf(ad);
    // The reward is queued ahead of the dismissal, so whoever acts on the dismissal has already
    // heard of it.
    if (watchedToEnd && events.reward) thisFrame_.push_back(*events.reward);
    thisFrame_.push_back(events.dismissed);
}

void oHouseAds::endStep() {
    // Added behind events not yet taken, so none is lost and their order holds.
    for (const AdEvent event : std::exchange(thisFrame_, {})) due_.push_back(event);
}

std::vector<AdEvent> oHouseAds::takeEvents() {
    return std::exchange(due_, {});
}

// Queues exactly one of the two events and returns the same outcome, so that callers change their
// state only on success. An event listed in failures makes its step fail even where it was
// possible.
bool oHouseAds::attempt(AdEvent success, AdEvent failure, bool possible) {
    const bool succeeds = possible && !failures.contains(failure);
    thisFrame_.push_back(succeeds ? success : failure);
    return succeeds;
}

const std::string& oHouseAds::unitOf(FullScreenAd ad) const {
    if (ad == ad_interstitial) return units_.interstitial;
    return ad == ad_rewarded_video ? units_.rewarded : units_.rewardedInterstitial;
}

}  // namespace ads
