#include "app/text/right_to_left.h"

#include <algorithm>
#include <charconv>

#include "app/global.h"
#include "app/storage/settings.h"
#include "app/text/arabic.h"
#include "app/text/bidi.h"
#include "app/text/characters.h"
#include "app/text/hebrew.h"
#include "app/text/pieces.h"
#include "runtime/engine.h"
#include "runtime/utf8.h"

namespace app {
namespace {

using runtime::toCodePoints;
using runtime::toUtf8;

constexpr std::string_view cacheFile = "arabic.ini";
constexpr std::string_view cacheSection = "arabic";
/// Stands for a text that has not been shaped yet, whether the cache lacks it or holds this.
constexpr std::string_view notCached = "-1";

/// Labels are looked up in every frame, so the file is read only once.
IniDocument& arabicCache() {
    if (!global.arabicCache) global.arabicCache.emplace(runtime::files().readData(cacheFile).value_or(""));
    return *global.arabicCache;
}

std::string lineInDrawingOrder(std::string_view line) {
    const std::u32string text = toCodePoints(line);
    if (std::ranges::any_of(text, is_arabic_character)) return toUtf8(adjust_arabic_text(text));
    return toUtf8(readsFromRightToLeft(text) ? orderHebrew(text) : inDrawingOrder(text, false));
}

bool holdsRightToLeft(std::u32string_view text) {
    return readsFromRightToLeft(text);
}

bool liesInLatinPhrase(std::u32string_view row, size_t blank) {
    const size_t wordBefore = row.rfind(U' ', blank - 1) + 1;
    return !holdsRightToLeft(row.substr(wordBefore, row.find(U' ', blank + 1) - wordBefore));
}

/// The first blank from the limit on, or without one the limit itself. A Latin phrase is kept whole if it
/// can be, since its end would land on the line above its beginning.
size_t cutPoint(std::u32string_view row, size_t limit) {
    const size_t first = row.find(U' ', limit);
    for (size_t blank = first; blank != row.npos; blank = row.find(U' ', blank + 1)) {
        if (!liesInLatinPhrase(row, blank)) return blank;
    }
    return first == row.npos ? limit : first;
}

/// Each line begins with the blank at which it was cut.
std::u32string brokenFromTheRight(std::u32string_view row, size_t lineLength) {
    std::u32string lines;
    while (row.size() > lineLength) {
        const size_t cut = cutPoint(row, row.size() - lineLength);
        lines.append(row.substr(cut)) += U'\n';
        row = row.substr(0, cut);
    }
    return lines.append(row);
}

}  // namespace

bool hasRightToLeft(std::string_view text) {
    return holdsRightToLeft(toCodePoints(text));
}

std::string reverse_string(std::string_view text) {
    if (global.lang_index != Language::hebrew) return reverse_string_simple(text);
    return toUtf8(orderHebrew(toCodePoints(text)));
}

std::string reverse_string_simple(std::string_view text) {
    std::u32string characters = toCodePoints(text);
    std::ranges::reverse(characters);
    return toUtf8(characters);
}

std::string fix_arabic(std::string_view text) {
    if (global.aracbic_seperate || text.empty()) return std::string(text);
    IniDocument& cache = arabicCache();
    std::string shaped = cache.text(cacheSection, text);
    if (shaped.empty() || shaped == notCached) {
        shaped = toUtf8(adjust_arabic_text(toCodePoints(text)));
        cache.setText(cacheSection, text, shaped);
        runtime::files().write(cacheFile, cache.content());
    }
    return shaped;
}

void check_if_arabic_should_update() {
    // A number that cannot be read counts as 0, so that the cache is kept.
    const std::string_view written = global.locData.cell("arabic_version", Language::english);
    int version = 0;
    std::from_chars(written.data(), written.data() + written.size(), version);
    Settings settings;
    if (runtime::isDesktop() || version > settings.number(playerSection, "arabic_ver", 1)) {
        IniFile{cacheFile}.eraseSection(cacheSection);
        global.arabicCache.reset();
    }
    settings.setNumber(playerSection, "arabic_ver", version);
}

std::string drawingOrder(std::string_view text) {
    return changeLines(text, lineInDrawingOrder);
}

std::string fix_lines_semitic(std::string_view text, int lineLength) {
    return changeLines(text, [lineLength](std::string_view row) {
        if (!hasRightToLeft(row)) return std::string(row);
        return toUtf8(brokenFromTheRight(toCodePoints(row), static_cast<size_t>(std::max(lineLength, 1))));
    });
}

}  // namespace app
