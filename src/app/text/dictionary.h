// The table of every text in every language, as it is stored: in typing order, unshaped.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/text/language.h"

namespace app {

class Dictionary {
public:
    Dictionary() = default;
    /// From comma-separated text: the key, then one column a language. Of equal keys the topmost counts.
    explicit Dictionary(std::string_view csv);

    bool contains(std::string_view key) const { return keys_.contains(key); }
    int columnCount() const;

    struct Text {
        std::string_view key;
        int rows;  ///< its own and the further ones below it, up to the next key
    };
    /// Every text, in the order of the table.
    std::vector<Text> texts() const;
    /// How many rows the key's text has; 1 for one that the table lacks.
    int rows(std::string_view key) const;

    /// The cell of the key's row, or of a row further down. Empty outside the table.
    std::string_view cell(std::string_view key, Language language, int rowsDown = 0) const;
    /// The first row of the key's text; in English where the language has none, and the key itself where
    /// the table lacks it.
    std::string_view text(std::string_view key, Language language) const;

private:
    /// The rows of the text whose key stands in this row: its own and those below it, up to the next key.
    int rowsFrom(size_t first) const;

    std::vector<std::vector<std::string>> rows_;
    std::map<std::string, size_t, std::less<>> keys_;
};

}  // namespace app
