// What the game needs of an advertising service. No call waits: outcomes arrive as events in a later frame.
#pragma once

#include <string>
#include <vector>

#include "ads/ad_event.h"

namespace ads {

struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string rewardedInterstitial;
};

enum class ContentRating { general = 0, parentalGuidance = 1 };

struct Targeting {
    ContentRating maxRating;
    bool childDirected;
    bool underAge;
};

/// Where the service takes the player to live, when it decides whether consent must be asked.
enum class ConsentMode { assumeRegulated = 1, byLocation = 3 };
enum class ConsentStatus { unknown = 0, notRequired = 1, consent_form_needed = 2, given = 3, refused = 4 };

enum class BannerSize { standard = 0, adaptive = 6 };
enum class BannerPlace { topLeft, topCentre, bottomCentre };

class AdService {
public:
    virtual ~AdService() = default;

    virtual void markTestDevice() = 0;
    virtual void setTargeting(const Targeting& targeting) = 0;
    virtual void initialise(const AdUnits& units) = 0;

    virtual void requestConsentInfo(ConsentMode mode) = 0;
    virtual void refreshConsentStrings() = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual void loadConsentForm() = 0;
    /// The form counts as shown once it is answered.
    virtual void showConsentForm() = 0;
    virtual void useNonPersonalisedAds() = 0;

    /// There is one banner at a time.
    virtual void createBanner(BannerSize size, BannerPlace place) = 0;
    virtual void moveBanner(BannerPlace place) = 0;
    virtual void removeBanner() = 0;
    virtual void setBannerVisible(bool visible) = 0;
    /// In units of the logical screen; 0 without a banner.
    virtual double bannerHeight() const = 0;

    virtual void load(FullScreenAd ad) = 0;
    virtual bool isLoaded(FullScreenAd ad) const = 0;
    virtual void show(FullScreenAd ad) = 0;

    /// What has happened since the last call, oldest first. Events keep until they are taken.
    virtual std::vector<AdEvent> takeEvents() = 0;
};

}  // namespace ads
