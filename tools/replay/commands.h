// The replay tool's language: one command a line, answered by one line of JSON. See docs/replay.md.
#pragma once

#include <string>

namespace replay {

class Session;

/// A command that fails answers {"error": "..."}.
std::string execute(Session& session, const std::string& line);

}  // namespace replay
