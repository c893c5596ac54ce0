// A house ad that covers the screen and takes all input. An interstitial stays until it is closed. A video
// runs through a few cards and closes by itself, unless the player gives up on it.
#pragma once

#include <functional>

#include "runtime/input.h"
#include "runtime/objects/object.h"

namespace ads {

class oFullScreenAd : public runtime::Object {
public:
    struct Show {
        int firstCard;
        bool isVideo;
        std::function<void(bool watchedToEnd)> onClosed;
    };

    explicit oFullScreenAd(Show show) : Object("oFullScreenAd"), show_(std::move(show)) {}

    void create() override;
    void cleanUp() override;
    void step() override;
    void drawGuiEnd(runtime::Canvas& canvas) override;
    /// The close button.
    std::optional<runtime::Rect> box() const override;

private:
    bool hasRunOut() const;
    bool playerCloses();
    void drawCloseButton(runtime::Canvas& canvas) const;
    void drawCountdown(runtime::Canvas& canvas) const;

    Show show_;
    runtime::Input input_;
    double seconds_ = 0;
    bool closePressed_ = false;
};

}  // namespace ads
