// The content of an INI file. Any text can be a section's name, a key or a value: what the format
// would misread is stored as "\x" and two hexadecimal digits.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace app {

class IniDocument {
public:
    IniDocument() = default;
    /// A damaged line is passed over, and costs no other.
    explicit IniDocument(std::string_view content);

    /// Both give the fallback for what is missing, and `number` also for what is no number.
    std::string text(std::string_view section, std::string_view key, std::string_view fallback = "") const;
    double number(std::string_view section, std::string_view key, double fallback = 0) const;
    /// Also the fallback for a number that no int can hold.
    int integer(std::string_view section, std::string_view key, int fallback = 0) const;

    void setText(std::string_view section, std::string_view key, std::string_view value);
    void setNumber(std::string_view section, std::string_view key, double value);
    /// Adds one to a counter that starts from 0.
    void increment(std::string_view section, std::string_view key);
    void eraseSection(std::string_view section);

    /// Whether anything differs from what was read.
    bool changed() const { return changed_; }
    std::string content() const;
    /// What it holds now has been written.
    void saved() { changed_ = false; }

private:
    using Section = std::map<std::string, std::string, std::less<>>;

    std::map<std::string, Section, std::less<>> sections_;
    bool changed_ = false;
};

}  // namespace app
