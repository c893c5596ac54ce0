// Dialogs and services in a window: alerts and questions as cards over the game, the system's file
// dialog and browser, and the clipboard in place of a share sheet, and of a browser that cannot be opened.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_card.h"
#include "platform/errand.h"
#include "platform/file_dialog.h"
#include "runtime/device/device.h"

namespace platform {

class WindowDialogs : public runtime::Dialogs {
public:
    explicit WindowDialogs(Wording wording) : wording_(std::move(wording)) {}

    int alert(std::string_view text) override { return open(text, false); }
    int question(std::string_view text) override { return open(text, true); }
    void pickFile() override;
    std::string openFile(std::string_view patterns) override;
    std::string saveFile(std::string_view patterns) override;
    void openAddress(std::string_view address) override;
    void share(std::string_view address) override;

    /// Alerts with the text of a dictionary key.
    void tell(std::string_view key) { alert(wording_.translate(key)); }

    /// While a card is open it takes the player's input: true for an event that the game must not see.
    bool intercepts(const runtime::Event& event, runtime::Size window);
    runtime::DrawList draw(runtime::Size window) const;
    /// The answers that have come since the last call.
    std::vector<runtime::Event> poll();

private:
    int open(std::string_view text, bool isQuestion);
    void close(bool answer);
    void follow(const runtime::FingerEvent& finger, runtime::Size window);
    std::string waitForFile(FileDialogKind kind, std::string_view patterns);
    std::string pathOf(const FileChoice& choice);
    void followOpenings();

    /// An address handed to the browser, until its opener has said whether it took it.
    struct Opening {
        std::string address;
        Errand<bool> taken;
        std::chrono::steady_clock::time_point since;
    };

    Wording wording_;
    std::deque<Dialog> open_;
    int lastId_ = 0;
    std::optional<bool> pressedButton_;
    std::vector<runtime::Event> answers_;
    std::optional<Errand<FileChoice>> picker_;
    std::vector<Opening> openings_;
};

}  // namespace platform
