// Lays the engraved song out in one pass, left to right, as one long page of display items. It also
// records where each measure's bar line stands, and which band of the page is to be shown.
#pragma once

#include <functional>
#include <string>

#include "sheet/display_list.h"
#include "sheet/music.h"

namespace sheet {

struct Band {
    double bannerRoom = 90;  ///< kept free above the music
    bool practice = false;   ///< the practice level shows more room around the staves
};

/// Fills in the bar lines' places in the measure table, and appends the row of the final bar line.
DisplayList analyze_print_order(Engraving& engraving, const Geometry& geometry, const Band& band = {},
                                const std::function<void(const std::string&)>& complain = {});

}  // namespace sheet
