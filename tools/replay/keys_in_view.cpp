#include "replay/keys_in_view.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "keyboard/input_detect.h"
#include "keyboard/painting.h"
#include "runtime/engine.h"

namespace replay {
namespace {

/// A waiting key also takes the touches on the nearer half of its neighbours, so those are aimed at
/// further off: this far across their width.
double aimOn(const keyboard::oKey& key, std::span<const keyboard::oKey> keys) {
    if (key.isWaiting() || !key.isWhite) return 0.5;
    for (const keyboard::oKey& other : keys) {
        if (other.isWaiting() && std::abs(other.myID - key.myID) <= 2)
            return other.myID < key.myID ? 0.8 : 0.2;
    }
    return 0.5;
}

/// A point of what the camera shows of the key, in front of any black neighbour. A mere sliver counts
/// only when the key waits for a press.
std::optional<runtime::Point> placeToTouch(const keyboard::oKey& key, const runtime::Rect& camera,
                                           double aim) {
    constexpr double sliver = 5;
    const double left = std::max(key.box.x, camera.x);
    const double right = std::min(key.box.right(), camera.right());
    if (!key.box.overlaps(camera) || (right - left <= sliver && !key.isWaiting())) return std::nullopt;
    return runtime::Point{std::lerp(left, right, aim), keyboard::labelPoint(key).y};
}

}  // namespace

std::vector<Look::Key> keysInView() {
    auto* hub = runtime::find<keyboard::oInputDetect>();
    if (!hub) return {};

    std::vector<Look::Key> keys;
    for (const runtime::View& view : runtime::stage().shownViews()) {
        const auto toScreen = runtime::Mapping::between(view.camera, view.port);
        for (const keyboard::oKey& key : hub->keys_Current_Playing.all()) {
            if (const auto at = placeToTouch(key, view.camera, aimOn(key, hub->keys_Current_Playing.all())))
                keys.push_back({key.myID, toScreen(*at), key.isWaiting()});
        }
    }
    return keys;
}

}  // namespace replay
