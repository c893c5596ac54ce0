// quorvel-monkey: the seeded monkey, for long runs. It prints what it saw, or the failure with the
// commands that lead to it.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "monkey/monkey.h"

int main(int argc, char** argv) {
    monkey::Options options;
    std::string song;
    CLI::App commandLine("Quorvel's monkey: random play on the scripted device, until the game fails.");
    commandLine.add_option("--data", options.dataFolder, "The writable folder")->required();
    commandLine.add_option("--song", song, "A good MIDI file, from which the damaged ones are made")
        ->required();
    commandLine.add_option("--seed", options.seed, "The seed of all that the monkey does");
    commandLine.add_option("--frames", options.frames, "How many frames to play in all");
    CLI11_PARSE(commandLine, argc, argv);

    const std::string picks = options.dataFolder + "/picks";
    std::filesystem::create_directories(picks);
    options.pickable = monkey::writePickableFiles(picks, song);
    monkey::Monkey player(options);
    const auto failure = player.play();
    std::cout << player.framesPlayed() << " frames on the screens:";
    for (const std::string& screen : player.screensSeen()) std::cout << ' ' << screen;
    std::cout << '\n';
    if (!failure) return 0;
    // The same seed plays the same game again; the commands are those of its last round, whose device and
    // seed the replay tool takes, on the data folder as the earlier rounds left it.
    std::cout << "FAILED: " << failure->what << "\nThe last round: quorvel-replay"
              << (failure->desktop ? " --desktop" : "") << " --seed " << failure->seed << '\n';
    for (const std::string& line : failure->script) std::cout << line << '\n';
    return 1;
}
