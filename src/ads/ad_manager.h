// The ad manager: starts the ad service, sees the consent step through, and answers the service's events.
#pragma once

#include <functional>

#include "ads/ad_service.h"
#include "ads/ads.h"
#include "runtime/objects/object.h"

namespace ads {

class oAdsMaker : public runtime::Object {
public:
    /// The service must live as long as the manager.
    explicit oAdsMaker(AdService& service) : Object("oAdsMaker"), service_(service) {}

    void create() override;
    void beginStep() override;

    AdService& service() const { return service_; }
    void showRewarded(std::function<void()> onReward);
    /// A load of this ad has failed a short while ago.
    bool awaitsRetry(FullScreenAd ad) const;

private:
    void new_switch_async_load_type(AdEvent event);
    // Each handler answers whether the event was one of its own.
    bool banner_async(AdEvent event);
    bool interstitial_async(AdEvent event);
    bool rewarded_video_async(AdEvent event);

    AdService& service_;
    std::function<void()> onReward_;
    runtime::Alarm bannerRetry_{*this, [] { load_now_banner(); }};
    runtime::Alarm interstitialRetry_{*this, [] { load_now_interstitial(); }};
    runtime::Alarm rewardedRetry_{*this, [] { load_now_rewarded(); }};
};

}  // namespace ads
