/*
 * Ties each language to its own name and flag, and keeps the current choice in the global state
 * and in the settings. Loading takes the saved number if it is in range and English otherwise;
 * choosing writes both places, so that the next load finds the same language.
 */
#include "app/text/language.h"

#include <array>

#include "app/global.h"
#include "app/helpers.h"
#include "app/storage/settings.h"
#include "app/text/right_to_left.h"

namespace app {
namespace {

struct Appearance {
    std::string_view name;
    std::string_view flag;
};

// A row is found by the language's number alone, so the order here must be that of the enum.
constexpr std::array<Appearance, languageCount> appearances{{
    {"English", "flag_english"},    {"עברית", "flag_hebrew"},         {"Français", "flag_french"},
    {"Español", "flag_spanish"},    {"Deutsch", "flag_german"},       {"العربية", "flag_arabic"},
    {"Pусский", "flag_russian"},    {"Português", "flag_portuguese"}, {"Italiano", "flag_italian"},
    {"Română", "flag_romanian"},    {"Polski", "flag_polish"},        {"Indonesia", "flag_indonesian"},
    {"Türkçe", "flag_turkish"},     {"Magyar", "flag_hungarian"},     {"Filipino", "flag_filipino"},
    {"Íslenska", "flag_icelandic"}, {"Gaeilge", "flag_irish"},        {"Shqiptare", "flag_albanian"},
    {"Dansk", "flag_danish"},       {"Ελληνικά", "flag_greek"},       {"Nederlands", "flag_dutch"},
    {"Čeština", "flag_czech"},      {"Svenska", "flag_swedish"},      {"O'zbek", "flag_uzbek"},
}};

constexpr std::string_view languageKey = "language_new_system";
constexpr std::string_view firstTimeKey = "firstTime";

// The enum starts at 1 and the array at 0: hebrew is 2 and takes row 1. A number outside the table
// makes at() throw.
const Appearance& appearanceOf(Language language) {
    return appearances.at(static_cast<size_t>(language) - 1);
}

}  // namespace

std::string languageName(Language language) {
    // Ordered by the name's script and not by the current language, so the Hebrew name reads
    // correctly in an English game.
    return drawingOrder(appearanceOf(language).name);
}

runtime::Sprite languageFlag(Language language) {
    return {appearanceOf(language).flag};
}

void loadLanguage() {
    const Settings settings;
    const int saved = settings.integer(playerSection, languageKey);
    global.lang_index = between(saved, 1, languageCount) ? static_cast<Language>(saved) : Language::english;
    // The default of 1 counts as a first start, until chooseLanguage stores 0.
    global.firstTimeAfterDownload = settings.number(playerSection, firstTimeKey, 1) != 0;
}

void chooseLanguage(Language language) {
    global.lang_index = language;
    global.firstTimeAfterDownload = false;
    Settings settings;
    settings.setNumber(playerSection, languageKey, static_cast<int>(language));
    settings.setNumber(playerSection, firstTimeKey, 0);
}

}  // namespace app
