// The program: reads the command line, and starts the game on this machine.
#include <CLI/CLI.hpp>

#include "app/fonts.h"
#include "app/text/right_to_left.h"
#include "app/text/translation.h"
#include "boot/start.h"
#include "platform/folders.h"
#include "platform/real_device.h"

namespace {

#ifdef _WIN32
constexpr bool desktopByDefault = true;
#else
constexpr bool desktopByDefault = false;
#endif

platform::Wording wording() {
    // getTranslation is overloaded, so the lambda picks the form that takes a key alone.
    return {app::fn_regular_120, [](std::string_view key) { return app::getTranslation(key); },
            app::drawingOrder};
}

}  // namespace

// The try block spans the whole body, so a standard exception from the set-up, the parsing or the
// game itself ends in the handler below.
int main(int argc, char** argv) try {
    // Starts from the platform's default; the flags below overwrite it through references, so this
    // must outlive the parsing.
    platform::Launch launch{.desktop = desktopByDefault, .wording = wording(), .start = boot::start};
    CLI::App commandLine("Quorvel, a game that teaches the piano.");
    commandLine.add_flag_callback(
        "--phone", [&] { launch.desktop = false; },
        "The player's game, in a window of any size (the default on Linux)");
    commandLine.add_flag_callback(
        "--desktop", [&] { launch.desktop = true; },
        "Small fixed windows and developer keys (the default on Windows)");
    commandLine
        .add_option("--data", launch.dataFolder, "Keep settings, medals and imported songs in this folder")
        ->type_name("DIR");
    // The macro returns from main by itself after a parsing error or a request for help, so the
    // game does not start then.
    CLI11_PARSE(commandLine, argc, argv);

    // The usual folder is looked up only if the command line named none.
    if (launch.dataFolder.empty()) launch.dataFolder = platform::playerDataFolder();
    platform::runOnRealDevice(launch);
    return 0;
} catch (const std::exception& failure) {
    platform::reportFailure(std::string("Quorvel cannot run: ") + failure.what());
    return 1;
}
