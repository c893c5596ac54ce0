// Cutting texts into pieces, and putting them together again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Empty pieces count: n separators give n + 1 pieces.
std::vector<std::string_view> split(std::string_view text, char separator);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// The text with each of its lines changed on its own.
template <typename Change>
std::string changeLines(std::string_view text, Change change) {
    std::string result;
    for (const std::string_view line : split(text, '\n')) result += change(line) + '\n';
    result.pop_back();
    return result;
}

}  // namespace app
