// The start of the ad service and the consent step that follows it. Every path ends with the ads loading.
#pragma once

#include "ads/ad_service.h"

namespace ads {

/// The game is for children too.
void config_targeting(AdService& service);
/// From here on the program counts as edition 1.
void ads_IDs_and_INITIALIZATION(AdService& service);
/// The units that the settings name for an edition.
AdUnits adUnitsOf(int edition);

/// Takes the consent step's next move; false for an event that is not about consent.
bool init_Consent(AdService& service, AdEvent event, ConsentMode mode = ConsentMode::byLocation);

}  // namespace ads
