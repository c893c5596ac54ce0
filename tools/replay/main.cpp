// quorvel-replay: the whole game on a scripted device, driven from standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "replay/commands.h"
#include "replay/session.h"
#include "replay/wav_recorder.h"

namespace {

void serve(const replay::Options& options, const std::string& audioPath) {
    // Declared before the session so that it is destroyed after it: the session's listener holds a
    // reference to it.
    std::optional<replay::WavRecorder> recorder;
    replay::Session session(options);
    if (!audioPath.empty()) {
        recorder.emplace(audioPath);
        session.listener = [&](std::span<const std::int16_t> sound) { recorder->append(sound); };
    }
    for (std::string line; std::getline(std::cin, line);) {
        const std::string answer = replay::execute(session, line);
        // The sound is flushed before the answer goes out, so whoever waits for the answer can
        // then turn to the file.
        if (recorder) recorder->flush();
        // `endl` also flushes, without which a program at the other end of a pipe could wait for
        // an answer still in the buffer.
        std::cout << answer << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    replay::Options options;
    std::string audioPath;
    CLI::App commandLine(
        "Quorvel on a scripted device. Commands come from standard input: see docs/replay.md.");
    commandLine.add_option("--data", options.dataFolder, "The writable folder")->required();
    commandLine.add_flag("--desktop", options.desktop, "Be a desktop, not a phone");
    commandLine.add_option("--seed", options.seed, "The seed of all random numbers");
    bool silent = false;
    commandLine.add_flag("--no-sound", silent, "Have no sound device");
    commandLine.add_option("--audio", audioPath, "Write all that the mixer plays to this WAV file");
    CLI11_PARSE(commandLine, argc, argv);
    // The flag says what to leave out, the option what to have, hence the negation.
    options.sound = !silent;

    serve(options, audioPath);
    return 0;
} catch (const std::exception& failure) {
    // Goes to the error stream, as standard output carries the answers.
    std::cerr << "quorvel-replay: " << failure.what() << '\n';
    return 1;
}
