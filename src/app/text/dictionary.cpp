/*
 * Parses comma-separated text once into rows of cells, then answers lookups from them. A map leads
 * from a key to the number of its row, and rows with an empty first cell continue the text above
 * them. Rows may differ in length, so a lookup checks row and column before it reads.
 */
#include "app/text/dictionary.h"

namespace app {
namespace {

/// Takes one cell off the front of the text, up to its comma or the end of its row. Between quotes
/// those are ordinary characters, and two quotes stand for one.
std::string takeCell(std::string_view& csv) {
    std::string cell;
    for (bool quoted = false; !csv.empty(); csv.remove_prefix(1)) {
        const char character = csv.front();
        if (!quoted && (character == ',' || character == '\n')) break;
        if (quoted && csv.starts_with("\"\"")) {
            cell += '"';
            // Drops one quote of the pair; the loop's own step drops the other, so "a""b" gives
            // a"b.
            csv.remove_prefix(1);
        } else if (character == '"') {
            quoted = !quoted;
        } else if (character != '\r') {
            cell += character;
        }
    }
    return cell;
}

std::vector<std::string> takeRow(std::string_view& csv) {
    std::vector<std::string> row;
    for (bool more = true; more;) {
        row.push_back(takeCell(csv));
        // Asked before the separator is dropped. A comma announces another cell even at the end of
        // the text: "a," gives two, the second empty. Every row thus has a first cell, which the
        // calls of front() rely on.
        more = csv.starts_with(',');
        if (!csv.empty()) csv.remove_prefix(1);
    }
    return row;
}

}  // namespace

Dictionary::Dictionary(std::string_view csv) {
    while (!csv.empty()) {
        rows_.push_back(takeRow(csv));
        const std::string& key = rows_.back().front();
        if (!key.empty()) keys_.try_emplace(key, rows_.size() - 1);
    }
}

int Dictionary::columnCount() const {
    return rows_.empty() ? 0 : static_cast<int>(rows_.front().size());
}

int Dictionary::rowsFrom(size_t first) const {
    // With a key in row 4 and the next in row 7, this stops at 7 and the result is 3.
    size_t row = first + 1;
    while (row < rows_.size() && rows_[row].front().empty()) ++row;
    return static_cast<int>(row - first);
}

std::vector<Dictionary::Text> Dictionary::texts() const {
    std::vector<Text> texts;
    for (size_t row = 0; row < rows_.size(); ++row) {
        const std::string& key = rows_[row].front();
        if (!key.empty()) texts.push_back({key, rowsFrom(row)});
    }
    return texts;
}

int Dictionary::rows(std::string_view key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? 1 : rowsFrom(found->second);
}

std::string_view Dictionary::cell(std::string_view key, Language language, int rowsDown) const {
    const auto found = keys_.find(key);
    if (found == keys_.end()) return {};
    const size_t row = found->second + static_cast<size_t>(rowsDown);
    const auto column = static_cast<size_t>(language);
    if (row >= rows_.size() || column >= rows_[row].size()) return {};
    return rows_[row][column];
}

std::string_view Dictionary::text(std::string_view key, Language language) const {
    // A missing key comes back as the caller's own view, valid only as long as the caller's
    // string.
    if (!contains(key)) return key;
    const std::string_view own = cell(key, language);
    return own.empty() ? cell(key, Language::english) : own;
}

}  // namespace app
