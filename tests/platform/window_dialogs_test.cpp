// The window's dialogs and services: an address that no browser takes is copied, and the player is told.
#include "platform/sdl/window_dialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/text/pieces.h"
#include "support/game.h"

namespace platform {
namespace {

using namespace runtime;

constexpr Size window{1280, 720};

/// The PATH of this process, for as long as it lives.
class SearchPath {
public:
    explicit SearchPath(const std::string& path) : before_(std::getenv("PATH")) {
        setenv("PATH", path.c_str(), 1);
    }
    ~SearchPath() { setenv("PATH", before_.c_str(), 1); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    std::string before_;
};

/// All the texts of the card that is open, on one line.
std::string cardText(const WindowDialogs& dialogs) {
    std::string all;
    for (const Command& command : dialogs.draw(window)) {
        if (const auto* text = std::get_if<TextCommand>(&command.what))
            all += app::replaceAll(text->text, "\n", "");
    }
    return all;
}

TEST(WindowDialogs, AnAddressThatNoBrowserTakesIsCopiedAndSaidSo) {
    const test::TempFolder data;
    const test::Game game(data, [] {});
    const auto same = [](std::string_view text) { return std::string(text); };
    const Wording wording{{"fonts/regular.ttf", 30}, same, same};
    const std::string address = "https://www.example.org/search?q=Bach%20free%20midi";

    struct Case {
        std::string_view opener;  ///< the script that stands for xdg-open, or none
        bool copied;
    };
    for (const auto& [opener, copied] :
         {Case{"", true}, Case{"#!/bin/sh\necho \"$1\" > \"$0.took\"\nexit 0\n", false},
          Case{"#!/bin/sh\necho \"$1\" > \"$0.took\"\nexit 3\n", true}}) {
        const test::TempFolder programs;
        if (!opener.empty()) chmod(programs.write("xdg-open", opener).c_str(), 0755);
        const SearchPath path(programs.path());
        WindowDialogs dialogs(wording);

        dialogs.openAddress(address);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool answered = false;
        while (!answered && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            dialogs.poll();
            answered =
                !dialogs.draw(window).empty() || (!opener.empty() && !programs.read("xdg-open.took").empty());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        dialogs.poll();

        EXPECT_EQ(cardText(dialogs).find(address) != std::string::npos, copied) << opener;
        if (!opener.empty()) {
            EXPECT_EQ(programs.read("xdg-open.took"), address + "\n");
        }
    }
}

}  // namespace
}  // namespace platform
