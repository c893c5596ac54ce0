// The menu's dealings with the ads: it loads them, keeps the banner in its place, and shows an
// interstitial after a game.
#pragma once

#include "runtime/objects/object.h"

namespace catalogue {

/// The band at the bottom of an upright screen on which the banner stands; 0 when there is none.
double bannerCoverHeight();
/// Has the menu, if it is open, place the new banner.
void bannerHasLoaded();

class MenuAds : public runtime::Object {
public:
    MenuAds() : Object("MenuAds") {}

    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;

    /// Puts off the next placing of the banner, which then repeats for as long as the menu is open.
    void placeBannerSoon();

private:
    void placeBanner();
    void showDueInterstitial();

    runtime::Alarm bannerUpkeep_{*this, [this] { placeBanner(); }};
    runtime::Alarm interstitial_{*this, [this] { showDueInterstitial(); }};
};

}  // namespace catalogue
