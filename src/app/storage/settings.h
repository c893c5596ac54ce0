// The settings store, "achievements.ini": the player's choices and progress. No copy stays in memory.
//
//     app::Settings settings;
//     settings.setNumber(app::playerSection, "category", 3);
#pragma once

#include <string>
#include <string_view>

#include "app/storage/ini_document.h"

namespace app {

/// An INI file of the player's data, read when it is opened and replaced as a whole when it is closed,
/// if it has changed. Open it for a few lines at a time: of two that are open at once, the last wins.
class IniFile : public IniDocument {
public:
    explicit IniFile(std::string_view path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

private:
    std::string path_;
    bool unreadable_ = false;  ///< writing it would lose all that it holds
};

constexpr std::string_view settingsFile = "achievements.ini";
constexpr std::string_view playerSection = "player1";

class Settings : public IniFile {
public:
    Settings() : IniFile(settingsFile) {}
};

}  // namespace app
