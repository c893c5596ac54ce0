// The file dialog through zenity, which is started without a shell.
#include "platform/file_dialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <vector>

namespace platform {
namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

std::string readToEnd(int descriptor) {
    std::string bytes;
    std::array<char, 512> chunk{};
    for (ssize_t count = 0; (count = read(descriptor, chunk.data(), chunk.size())) > 0;) {
        bytes.append(chunk.data(), count);
    }
    return bytes;
}

/// Nothing when the program cannot be started, or does not end by itself.
std::optional<Outcome> runProgram(std::vector<std::string> words) {
    // These pointers reach into the words, which must stay alive and unchanged until the program
    // has been started.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> pipeEnds{};
    // The flag keeps both pipe ends from leaking into started programs. The copy made on standard
    // output does not carry it, so the child can still write there.
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) return std::nullopt;
    const auto [readEnd, writeEnd] = pipeEnds;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    pid_t child = 0;
    const bool started =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Our own copy must be closed before reading, or the pipe would never report its end. If the
    // start failed, no writer is left and the reading ends at once.
    close(writeEnd);
    std::string output = readToEnd(readEnd);
    close(readEnd);

    int status = 0;
    // Whether it started is asked first, since waiting for process 0 would mean any child of this
    // process group.
    if (!started || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) return std::nullopt;
    return Outcome{WEXITSTATUS(status), std::move(output)};
}

}  // namespace

FileChoice chooseFile(FileDialogKind kind, std::string_view patterns) {
    constexpr int chosen = 0;
    constexpr int cancelled = 1;

    std::vector<std::string> command{"zenity", "--file-selection", "--title=Quorvel",
                                     "--file-filter=" + std::string(patterns), "--file-filter=*"};
    if (kind == FileDialogKind::save) command.insert(command.end(), {"--save", "--confirm-overwrite"});

    auto outcome = runProgram(std::move(command));
    // Cancelling leaves an empty path but still reports a working dialog. Any other code, or no
    // outcome at all, reports that it does not work.
    if (!outcome || outcome->exitCode != chosen) return {outcome && outcome->exitCode == cancelled};
    // One newline at most is removed, so the rest of the path stays as it was printed.
    if (outcome->output.ends_with('\n')) outcome->output.pop_back();
    return {true, outcome->output};
}

}  // namespace platform
