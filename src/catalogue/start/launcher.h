// What may stand between a chosen game and its start: the wait for the ads, the notice of a lost
// connection, and the microphone's permission.
#pragma once

#include <optional>

#include "catalogue/screen/menu.h"
#include "runtime/objects/object.h"

namespace catalogue {

class Launcher : public runtime::Object {
public:
    explicit Launcher(const Menu& menu) : Object("Launcher"), handler(menu) {}

    /// Now, or after whatever has to come first.
    void start(GameChoice choice);

    /// The connection is lost, and a start has been put off for that. It happens once in a visit.
    bool isHeld() const { return game_was_choosed; }
    /// The plea to stay online blinks twice after the notice was answered.
    bool showsPlea() const;

    void dialogAnswered(const runtime::DialogAnswer& answer) override;

private:
    void askForMicrophone();
    void startIfMicrophoneAllowed();
    void startUnlessOffline();
    void waitForAds();

    const Menu& handler;
    GameChoice choice_;
    bool game_was_choosed = false;
    std::optional<int> ask_ads;
    int framesWaited_ = 0;

    runtime::Alarm microphone_{*this, [this] { startIfMicrophoneAllowed(); }};
    runtime::Alarm offlineWait_{*this, [this] { handler.start(choice_); }};
    runtime::Alarm adWait_{*this, [this] { waitForAds(); }};
};

/// The open menu's.
Launcher& launcher();

}  // namespace catalogue
