// Earlier ways of driving the ad service, which nothing calls. Their handlers reload straight through the
// service, with no gate and no guard, and answer whether the event was one of their own.
#pragma once

#include "ads/ad_service.h"

namespace ads {

/// Starts the service with the units of the running edition, always as a test device.
void ads_IDs(AdService& service);
/// Keeps a standard banner in landscape and an adaptive one in portrait, and never moves one.
void banner_on_menu_switch_type_and_place(AdService& service);

bool init_Consent_origin(AdService& service, AdEvent event);
bool banner_async_origin(AdEvent event);
bool interstitial_async_origin(AdService& service, AdEvent event);
bool rewarded_video_async_origin(AdService& service, AdEvent event);
bool rewarded_interstitial_async(AdService& service, AdEvent event);
constexpr auto rewarded_interstitial_async_origin = rewarded_interstitial_async;

/// One dispatcher for every event. It asks for consent wherever the player lives.
void old_switch_async_load_type(AdService& service, AdEvent event);

}  // namespace ads
