/*
 * Reads INI text into sorted maps of sections and keys, and writes it out again from them. The
 * constructor trims and splits a line before it unescapes the pieces, so that escaped blanks,
 * brackets and equals signs come through as plain text. The setters all end in setText, which
 * raises the changed flag only for a real difference; reading raises it not at all. Comments,
 * blank lines and the order of the file are not kept.
 */
#include "app/storage/ini_document.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "app/text/pieces.h"

namespace app {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view escapeMark = "\\x";
constexpr size_t escapeDigits = 2;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool isAmong(char character, std::string_view characters) {
    return characters.find(character) != characters.npos;
}

// Some characters are misread anywhere, others only at an end, where trimming, the comment test or
// the unquoting would take them: " a" is stored as "\x20a", but "a b" stays as it is.
bool needsEscape(std::string_view text, size_t at) {
    const char character = text[at];
    // Without the cast, the bytes of letters beyond ASCII would be negative where char is signed,
    // and would be escaped as control characters.
    return static_cast<unsigned char>(character) < ' ' || isAmong(character, "\\]=") ||
           (at == 0 && isAmong(character, " [#;\"")) || (at + 1 == text.size() && character == ' ');
}

/// A long file is written often, so the plain stretches between escapes are copied whole.
void appendEscaped(std::string& result, std::string_view text) {
    // Start of the stretch not yet copied. For "a=b" the loop appends "a" and "\x3D", and the "b"
    // follows after it.
    size_t plain = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (!needsEscape(text, at)) continue;
        result.append(text.substr(plain, at - plain));
        fmt::format_to(std::back_inserter(result), "{}{:02X}", escapeMark,
                       static_cast<unsigned char>(text[at]));
        plain = at + 1;
    }
    result.append(text.substr(plain));
}

/// Reads the whole of the text as a number.
template <typename Number, typename... Base>
bool parse(std::string_view text, Number& number, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    // from_chars stops at the first character that does not fit, so "12a" is refused only by the
    // comparison with the end. An empty text fails by its error code.
    return result.ec == std::errc{} && result.ptr == end;
}

std::string unescaped(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        unsigned char code = 0;
        const size_t length = escapeMark.size() + escapeDigits;
        // A mark without two hexadecimal digits after it is no escape, and is kept character by
        // character.
        const bool isEscape = text.size() >= length && text.starts_with(escapeMark) &&
                              parse(text.substr(escapeMark.size(), escapeDigits), code, 16);
        result += isEscape ? static_cast<char>(code) : text.front();
        text.remove_prefix(isEscape ? length : 1);
    }
    return result;
}

std::string_view unquoted(std::string_view value) {
    // A lone quote is both the front and the back, so the size is tested too.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

IniDocument::IniDocument(std::string_view content) {
    if (content.starts_with(byteOrderMark)) content.remove_prefix(byteOrderMark.size());
    std::string section;
    for (const std::string_view piece : split(content, '\n')) {
        const std::string_view line = trimmed(piece);
        if (line.empty() || isAmong(line.front(), "#;")) continue;
        // Only the first equals sign divides the line: "a=b=c" gives the key "a" and the value
        // "b=c". A line that has one is an entry even if it opens with a bracket.
        const size_t equals = line.find('=');
        if (equals == line.npos && (line.front() == '[' || line.back() == ']')) {
            // A heading that has lost a bracket still counts, or its keys would spoil the section above.
            const std::string_view name = line.substr(line.front() == '[' ? 1 : 0);
            section = unescaped(trimmed(name.substr(0, name.find(']'))));
        } else if (equals != line.npos) {
            // A repeated key keeps its last value, and keys above the first heading go to the
            // section with the empty name. The quotes come off before the unescaping, so an
            // escaped quote stays part of the value.
            sections_[section][unescaped(trimmed(line.substr(0, equals)))] =
                unescaped(unquoted(trimmed(line.substr(equals + 1))));
        }
    }
}

std::string IniDocument::text(std::string_view section, std::string_view key,
                              std::string_view fallback) const {
    const auto keys = sections_.find(section);
    if (keys == sections_.end()) return std::string(fallback);
    const auto entry = keys->second.find(key);
    return entry == keys->second.end() ? std::string(fallback) : entry->second;
}

double IniDocument::number(std::string_view section, std::string_view key, double fallback) const {
    double value = 0;
    // A missing key reads as an empty text, which does not parse. from_chars also accepts "inf"
    // and "nan", hence the test for a finite value.
    return parse(text(section, key), value) && std::isfinite(value) ? value : fallback;
}

int IniDocument::integer(std::string_view section, std::string_view key, int fallback) const {
    const double value = number(section, key, fallback);
    // Converting a double outside the range of int is undefined, so the size is tested first. A
    // fraction is cut off: 2.9 gives 2.
    return std::abs(value) < std::numeric_limits<int>::max() ? static_cast<int>(value) : fallback;
}

void IniDocument::setText(std::string_view section, std::string_view key, std::string_view value) {
    const auto [entry, isNew] = sections_[std::string(section)].try_emplace(std::string(key));
    // A new entry starts empty, so comparing values alone would miss a new key that is set to an
    // empty text.
    changed_ |= isNew || entry->second != value;
    entry->second = value;
}

void IniDocument::setNumber(std::string_view section, std::string_view key, double value) {
    setText(section, key, fmt::to_string(value));
}

void IniDocument::increment(std::string_view section, std::string_view key) {
    setNumber(section, key, number(section, key) + 1);
}

void IniDocument::eraseSection(std::string_view section) {
    changed_ |= sections_.erase(std::string(section)) > 0;
}

std::string IniDocument::content() const {
    std::string result;
    for (const auto& [section, keys] : sections_) {
        result += '[';
        appendEscaped(result, section);
        result += "]\n";
        for (const auto& [key, value] : keys) {
            appendEscaped(result, key);
            result += '=';
            appendEscaped(result, value);
            result += '\n';
        }
    }
    return result;
}

}  // namespace app
