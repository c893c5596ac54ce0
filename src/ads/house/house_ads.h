// The game's own ad service. It advertises the game's modes, draws them itself and sends nothing anywhere.
#pragma once

#include <set>

#include "ads/ad_service.h"
#include "runtime/objects/object.h"

namespace ads {

class oHouseAds : public runtime::Object, public AdService {
public:
    /// In front of everything that a screen draws.
    static constexpr runtime::Depth bannerDepth = -900;

    /// What the game has said about its player. House ads suit everyone, so it changes none of them.
    struct Audience {
        Targeting targeting{};
        bool onTestDevice = false;
        bool personalised = true;
    };

    oHouseAds() : Object("oHouseAds") {}

    void markTestDevice() override { audience_.onTestDevice = true; }
    void setTargeting(const Targeting& targeting) override { audience_.targeting = targeting; }
    void initialise(const AdUnits& units) override;

    void requestConsentInfo(ConsentMode mode) override;
    void refreshConsentStrings() override;
    ConsentStatus consentStatus() const override { return consent_; }
    void loadConsentForm() override;
    void showConsentForm() override;
    void useNonPersonalisedAds() override { audience_.personalised = false; }

    void createBanner(BannerSize size, BannerPlace place) override;
    void moveBanner(BannerPlace place) override;
    void removeBanner() override { banner_.reset(); }
    void setBannerVisible(bool visible) override { bannerVisible_ = visible; }
    double bannerHeight() const override;

    void load(FullScreenAd ad) override;
    bool isLoaded(FullScreenAd ad) const override { return loaded_.contains(ad); }
    void show(FullScreenAd ad) override;

    std::vector<AdEvent> takeEvents() override;

    void dialogAnswered(const runtime::DialogAnswer& answer) override;
    void endStep() override;
    void drawGuiEnd(runtime::Canvas& canvas) override;
    /// The banner, while it is seen. It takes no touches.
    std::optional<runtime::Rect> box() const override;

    const Audience& audience() const { return audience_; }

    /// For rehearsals: a step fails while the event that reports its failure is in here.
    std::set<AdEvent> failures;

private:
    struct Banner {
        BannerSize size;
        BannerPlace place;
    };

    /// Reports one of the two, and tells whether it was the success.
    bool attempt(AdEvent success, AdEvent failure, bool possible = true);
    const std::string& unitOf(FullScreenAd ad) const;
    void reportClosed(FullScreenAd ad, bool watchedToEnd);

    Audience audience_;
    AdUnits units_;
    ConsentStatus consent_ = ConsentStatus::unknown;

    std::optional<Banner> banner_;
    bool bannerVisible_ = true;
    std::set<FullScreenAd> loaded_;
    int nextCard_ = 0;

    std::vector<AdEvent> thisFrame_;
    std::vector<AdEvent> due_;
};

}  // namespace ads
