// The keyboard's hub: it owns the keys, draws them, and lets the fingers play them.
#pragma once

#include <functional>
#include <vector>

#include "keyboard/free_play.h"
#include "keyboard/keys.h"
#include "runtime/objects/object.h"

namespace keyboard {

class oInputDetect : public runtime::Object {
public:
    /// What the screen around the keyboard decides. Any callback may be left empty.
    struct Host {
        KeyLabels labels = KeyLabels::plain;
        /// Asked in the begin step. The hub itself minds `allowDetection` and the instrument picker.
        std::function<bool()> allowsFreePlay;
        /// Runs in the step.
        std::function<void()> judgePresses;
        /// Runs at the end of the drawing, over the keyboard's picture.
        std::function<void(runtime::Canvas&, Keys&)> paintKeys;
    };

    explicit oInputDetect(Host host);

    void create() override;
    void beginStep() override;
    void step() override;
    void drawEnd(runtime::Canvas& canvas) override;
    void audioPlayback(const runtime::BufferPlayed& notice) override;

    /// Free play sounds this bank from the next note on.
    void setInstrument(sound::BankId bank) { freePlay_.setInstrument(bank); }

    Keys keys_Current_Playing;
    bool allowDetection = true;

    /// After a wrong touch: the notes of the waiting keys, and the frames left to point them out.
    std::vector<int> list_keys_to_hint;
    int time_to_hint = 60;

private:
    bool mayPlay() const;

    Host host_;
    FreePlay freePlay_{keys_Current_Playing};
    runtime::Alarm backFromBackground_;
};

}  // namespace keyboard
