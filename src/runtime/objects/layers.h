// Drawing order. Within each draw event, an object of greater depth is drawn first and so lies behind;
// objects of one depth are drawn in the order of their creation.
#pragma once

namespace runtime {

using Depth = int;

/// The layers that several screens share, from back to front. A screen's own layers lie between them.
namespace layer {
constexpr Depth background = 2000;
constexpr Depth keep = 1800;
constexpr Depth notes = 1600;
constexpr Depth beneathKeyboard = 1400;
constexpr Depth coverTilesPaused = 1200;
constexpr Depth effects = 800;
constexpr Depth buttons = 600;
constexpr Depth effectCoverAll = 400;
constexpr Depth onCoverAll = 100;
}  // namespace layer

}  // namespace runtime
