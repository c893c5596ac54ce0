// The shared values of the ads and of the two network services.
#pragma once

#include <functional>
#include <optional>

#include "ads/network/server.h"

namespace ads {

enum class BannerType { banner_type_none = -1, banner_type_portrait_adaptive = 0, banner_type_menu = 1 };
using enum BannerType;

struct Globals {
    // Switches of this build.
    bool testDevice = false;          ///< the device is registered with the ad service for test ads
    bool checkInternet = false;       ///< the connection is probed at intervals
    bool allowServerUpdates = false;  ///< a newer catalogue may be fetched

    ServerAddresses server;
    bool internet_connection = true;

    bool after_consent_stage = false;    ///< no ad is requested before this
    std::optional<int> openConsentForm;  ///< its dialog, which outlasts the restart after an import

    bool banner_loaded = false;
    bool started_banner_request = false;  ///< a banner's creation is outstanding
    BannerType banner_current_type = banner_type_none;
    bool rewarded_loaded = false;

    // The screens lie above the ads, so the start-up code hands these down.
    /// Whether a falling-note game exists, has finished its creation and is not paused.
    std::function<bool()> landscapeGameRuns = [] { return false; };
    /// Lets the menu, when it is open, place a banner that has just loaded.
    std::function<void()> onBannerLoaded = [] {};
};

inline Globals global;

}  // namespace ads
