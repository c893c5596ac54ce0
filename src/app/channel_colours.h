// The palette of the MIDI channels: slots 1 to 16, and slot 0 for no channel.
#pragma once

#include <array>

#include "runtime/colour.h"

namespace app {

using ChannelColours = std::array<runtime::Colour, 17>;

constexpr ChannelColours defaultChannelColours{
    runtime::colour::grey,       runtime::rgb(229, 212, 60),   // yellow
    runtime::rgb(0, 174, 140),                                 // teal green
    runtime::rgb(194, 135, 255),                               // lavender
    runtime::colour::teal,       runtime::rgb(255, 189, 73),   // amber
    runtime::rgb(85, 217, 255),                                // sky blue
    runtime::rgb(246, 152, 157),                               // pink
    runtime::rgb(57, 181, 74),                                 // green
    runtime::rgb(242, 101, 34),                                // orange
    runtime::colour::green,      runtime::rgb(242, 109, 125),  // coral
    runtime::rgb(60, 184, 120),                                // sea green
    runtime::rgb(250, 173, 129),                               // peach
    runtime::colour::lime,       runtime::rgb(0, 114, 88),     // dark sea green
    runtime::rgb(255, 0, 255),                                 // magenta
};

}  // namespace app
