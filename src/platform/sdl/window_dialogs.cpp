/*
 * Keeps alerts and questions in a queue of cards, whose front one is drawn and takes input until
 * it closes. File picking and browser launches run as Errand objects; poll gathers their results
 * and hands out the waiting answers as events, so it must be called regularly. openFile and
 * saveFile instead hold the caller until there is a choice or a quit request.
 */
#include "platform/sdl/window_dialogs.h"

#include <SDL.h>

#include <utility>

#include "platform/browser.h"

namespace platform {
namespace {

using runtime::FingerEvent;
using runtime::Key;

// `patterns` is a view that may not outlive the call, so the errand keeps a copy of its own.
Errand<FileChoice> askForFile(FileDialogKind kind, std::string_view patterns) {
    return Errand<FileChoice>([kind, own = std::string(patterns)] { return chooseFile(kind, own); });
}

}  // namespace

void WindowDialogs::pickFile() {
    if (!picker_) picker_ = askForFile(FileDialogKind::open, "*.mid *.midi *.MID *.MIDI");
}

std::string WindowDialogs::openFile(std::string_view patterns) {
    return waitForFile(FileDialogKind::open, patterns);
}

std::string WindowDialogs::saveFile(std::string_view patterns) {
    return waitForFile(FileDialogKind::save, patterns);
}

std::string WindowDialogs::waitForFile(FileDialogKind kind, std::string_view patterns) {
    auto dialog = askForFile(kind, patterns);
    // SDL_QuitRequested pumps events but leaves the quit event in the queue, so it can still be
    // read after this returns.
    while (!SDL_QuitRequested()) {
        if (const auto choice = dialog.collect(std::chrono::milliseconds(50))) {
            SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);  // clicks behind the dialog are not played back afterwards
            return pathOf(*choice);
        }
    }
    return "";
}

std::string WindowDialogs::pathOf(const FileChoice& choice) {
    if (!choice.dialogWorks) tell("*no_file_dialog");
    return choice.path;
}

void WindowDialogs::openAddress(std::string_view address) {
    openings_.push_back({std::string(address),
                         Errand<bool>([own = std::string(address)] { return openInBrowser(own); }),
                         std::chrono::steady_clock::now()});
    followOpenings();
}

// An opener that has not answered by now waits for its browser to close: it took the address.
void WindowDialogs::followOpenings() {
    constexpr auto patience = std::chrono::seconds(20);
    // share() adds a card to open_ and leaves openings_ alone, so calling it here does not disturb
    // the erasing.
    std::erase_if(openings_, [&](Opening& opening) {
        const std::optional<bool> taken = opening.taken.collect();
        if (taken && !*taken) share(opening.address);
        return taken || std::chrono::steady_clock::now() - opening.since > patience;
    });
}

void WindowDialogs::share(std::string_view address) {
    const bool copied = SDL_SetClipboardText(std::string(address).c_str()) == 0;
    alert((copied ? wording_.translate("*link_copied") + "\n" : "") + std::string(address));
}

int WindowDialogs::open(std::string_view text, bool isQuestion) {
    open_.push_back({++lastId_, std::string(text), isQuestion});
    return lastId_;
}

void WindowDialogs::close(bool answer) {
    // An alert reports true even when Backspace closes it; only a question can report false. open_
    // must not be empty here.
    answers_.emplace_back(runtime::DialogAnswer{open_.front().id, answer || !open_.front().isQuestion});
    open_.pop_front();
}

// The release of what went down before the card opened still reaches the game, or it would stay held.
bool WindowDialogs::intercepts(const runtime::Event& event, runtime::Size window) {
    if (open_.empty()) return false;
    if (const auto* finger = std::get_if<FingerEvent>(&event)) {
        follow(*finger, window);
        return finger->kind != FingerEvent::Kind::up;
    }
    const auto* key = std::get_if<runtime::KeyEvent>(&event);
    if (key && key->down && (key->key == Key::Enter || key->key == Key::Backspace))
        close(key->key == Key::Enter);
    // Key releases pass through to the game, while events that are neither key nor finger are held
    // back.
    return !key || key->down;
}

void WindowDialogs::follow(const FingerEvent& finger, runtime::Size window) {
    if (finger.kind == FingerEvent::Kind::move) return;
    const auto button = DialogCard(open_.front(), wording_, window).answerAt(finger.at);
    // A card closes when press and release land on the same button, and a release clears
    // pressedButton_ whatever the outcome. Two misses compare equal as empty values, hence the
    // extra test of `button`.
    if (finger.kind == FingerEvent::Kind::down) {
        pressedButton_ = button;
    } else if (std::exchange(pressedButton_, std::nullopt) == button && button) {
        close(*button);
    }
}

runtime::DrawList WindowDialogs::draw(runtime::Size window) const {
    return open_.empty() ? runtime::DrawList{} : DialogCard(open_.front(), wording_, window).draw();
}

std::vector<runtime::Event> WindowDialogs::poll() {
    followOpenings();
    if (const auto choice = picker_ ? picker_->collect() : std::nullopt) {
        // A cancelled or failed choice is queued too, with whatever path it carries. Resetting
        // picker_ lets pickFile start another dialog.
        answers_.emplace_back(runtime::PickedFile::at(pathOf(*choice)));
        picker_.reset();
    }
    return std::exchange(answers_, {});
}

}  // namespace platform
