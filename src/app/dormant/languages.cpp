/*
 * Finds the mark for a missing character in a translation, and sets the current language from a
 * language's name.
 */
#include "app/dormant/languages.h"

#include <fmt/format.h>

#include <array>

#include "app/global.h"
#include "runtime/engine.h"
#include "runtime/utf8.h"

namespace app {

void check_character_missing(std::string_view key) {
    const std::string_view text = global.locData.cell(key, global.lang_index);
    // The text is decoded first, so the reported position counts code points and not UTF-8 bytes;
    // a mark at the very start is reported as 1.
    const size_t at = runtime::toCodePoints(text).find(U'▯');
    if (!runtime::isDesktop() || at == std::u32string::npos) return;
    runtime::dialogs().alert(fmt::format("porblem at word: {}, at position: {}", text, at + 1));
}

void convert_langauge_enum(std::string_view name) {
    using enum Language;
    constexpr std::array olderOrder{english, hebrew, spanish, french, german, arabic, russian};
    // English stays when the name matches none of the seven.
    global.lang_index = english;
    for (size_t i = 0; i < olderOrder.size(); ++i) {
        if (languageName(olderOrder[i]) == name) global.lang_index = static_cast<Language>(i + 1);
    }
}

}  // namespace app
