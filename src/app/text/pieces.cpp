/*
 * Cuts and substitutes text by plain searches from left to right.
 */
#include "app/text/pieces.h"

namespace app {

// The pieces point into the given text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // Resumes behind the inserted text, which is therefore not searched again.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace app
