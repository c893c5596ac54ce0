// The browser through xdg-open, which is looked for on the PATH before it is started without a shell.
#include "platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace platform {
namespace {

// Gives the first match in PATH order, or nothing when PATH is unset or empty.
std::optional<std::string> findOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    for (std::string_view folders = path ? path : ""; !folders.empty();) {
        const size_t end = std::min(folders.find(':'), folders.size());
        const std::string_view folder = folders.substr(0, end);
        // The last folder has no colon after it, so the step past the colon is held to what is
        // left.
        folders.remove_prefix(std::min(end + 1, folders.size()));
        // An empty entry traditionally means the working directory, which is not searched here.
        if (folder.empty()) continue;
        std::string candidate = std::string(folder) + "/" + std::string(program);
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

}  // namespace

bool openInBrowser(const std::string& address) {
    const std::optional<std::string> opener = findOnPath("xdg-open");
    if (!opener) return false;

    std::string name = "xdg-open";
    // The argument list takes pointers to writable characters, hence the copies.
    std::string own = address;
    char* arguments[] = {name.data(), own.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, opener->c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait while the opener still runs; then it is simply resumed.
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
