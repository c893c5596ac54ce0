// What the screens ask of the ads. Every call tests its own conditions and does nothing when they fail.
// Without an ad manager (on the desktop, or with ads off) nothing is ever loaded or shown.
#pragma once

#include <functional>

#include "ads/global.h"

namespace ads {

/// Creates the ad manager and the house ads that serve it: on the phone, with ads on, and only once.
void startAdManager();

/// Ads are on, the consent step has ended, the device is online and the ad manager exists.
bool isGateOpen();

/// In the menu, requests the banner or moves it to where the device's orientation wants it. In the
/// falling-note game, moves it to the top left corner.
void load_now_banner();
void show_banner_now();
void hide_banner_now();
/// In units of the logical screen, whether it is shown or hidden; 0 without a loaded banner.
double bannerHeight();

void load_now_interstitial();
bool interstitial_is_loaded();
/// Shows a loaded interstitial, unless the last one is too recent.
void show_interstitial_now();

void load_now_rewarded();
bool rewarded_is_loaded();
/// `onReward` runs in a later frame, once the video has closed, and only if it was watched to its end.
/// Its screen may be gone by then: capture handles.
void show_rewarded_now(std::function<void()> onReward);

/// Starts the gap before the next interstitial.
void set_new_ad_time();
/// The seconds since the gap started.
double get_new_ad_time();

}  // namespace ads
