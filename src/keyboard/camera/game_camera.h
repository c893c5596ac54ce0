// The camera of the falling-note game: a stretch of the keyboard and the room above it, drawn over the
// whole screen. It follows a range box, and carries out the planned pans and widenings a little each frame.
#pragma once

#include <functional>
#include <optional>

#include "keyboard/camera/gesture.h"
#include "keyboard/camera/range_box.h"
#include "runtime/objects/object.h"

namespace keyboard {

/// After a stall the song is late, rather than seconds further on: a long frame moves the song, and
/// the view that follows it, as far as four frames at most.
constexpr double longestSongFrame = 4;

/// Created right after the hub, which finds it by itself.
class cam_zub : public runtime::Object {
public:
    struct Host {
        /// The player may drag and pinch now.
        std::function<bool()> takesGestures = [] { return false; };
        /// The options icon shows, and the auto-camera button makes way for it.
        std::function<bool()> isGamePaused_show_tiles = [] { return false; };
        /// Runs in every step in which the height above the keys is being eased.
        std::function<void()> heightAdjusted = [] {};
    };

    explicit cam_zub(Host host);

    void step() override;
    void endStep() override;
    void drawGui(runtime::Canvas& canvas) override;
    /// The auto-camera button, which shows in manual mode only.
    std::optional<runtime::Rect> box() const override;

    /// Shows the keys from low - 1 to high + 1, unless the player has taken the camera over.
    void updateRangeNotes_simple(double low, double high);
    /// Shows all that the song plays.
    void set_range_max_size();

    /// Where the view is headed: its centre now, and the width that it takes at the next step.
    const RangeBox& range() const { return range_; }

    // The view. Its size is -1 until the first step.
    double centerX() const { return range_.centerX; }
    double topLeftY() const { return topLeftY_; }
    double cameraWidth() const { return size_.width; }
    double cameraHeight() const { return size_.height; }
    runtime::Rect view() const;
    /// The view's edges as the last step found them.
    double camera_most_left() const { return camera_most_left_; }
    double camera_most_right() const { return camera_most_right_; }

    double guiX_to_x(double guiX) const;
    double guiY_to_y(double guiY) const;
    double y_to_guiY(double y) const;

    CameraPlan plan;
    bool should_adjust_height = true;

private:
    void takeView();
    void adjustHeight();
    void publishNotesInView() const;

    Host host_;
    RangeBox range_;
    Gesture gesture_;
    runtime::Size size_{-1, -1};
    double topLeftY_ = -1;
    double camera_most_left_;
    double camera_most_right_;
    double captureAboveKeyb_;
};

}  // namespace keyboard
