// The game's 24 languages.
#pragma once

#include <string>

#include "runtime/draw/sprite.h"

namespace app {

/// Each has the number of its column in the dictionary, under which it is also saved.
enum class Language {
    // clang-format off
    english = 1, hebrew, french, spanish, german, arabic, russian, portuguese, italian, romanian, polish,
    indonesian, turkish, hungarian, filipino, icelandic, irish, albanian, danish, greek, dutch, czech,
    swedish, uzbek,
    // clang-format on
};
constexpr int languageCount = static_cast<int>(Language::uzbek);

constexpr bool isRightToLeft(Language language) {
    return language == Language::hebrew || language == Language::arabic;
}

/// The language's own name for itself, ready to draw.
std::string languageName(Language language);
/// Its origin is its top-left corner.
runtime::Sprite languageFlag(Language language);

/// Takes up the saved language, and whether the player has yet to choose one.
void loadLanguage();
/// Makes it the current language, and saves it as the player's choice.
void chooseLanguage(Language language);

}  // namespace app
