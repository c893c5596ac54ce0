/*
 * Turns dictionary keys into text for the current language. Each lookup first asks isKey, then the
 * key's first character decides whether the text is put into drawing order, split over two lines
 * or left in typing order for a dialog. Texts of several rows are joined from the cells below the
 * key. InitTranslations has to fill the dictionary first; until then keys come back unchanged.
 */
#include "app/text/translation.h"

#include "app/global.h"
#include "app/storage/settings.h"
#include "app/text/arabic.h"
#include "app/text/pieces.h"
#include "app/text/right_to_left.h"
#include "runtime/engine.h"
#include "runtime/log.h"
#include "runtime/utf8.h"

namespace app {
namespace {

constexpr std::string_view dictionaryFile = "dictionary/local_dictionary.csv";
constexpr char dialogKeyPrefix = '*';
constexpr char twoLineKeyPrefix = '#';
constexpr std::string_view placeholder = "{a}";
// What "{a}" becomes when its characters are reversed without mirroring the brackets.
constexpr std::string_view reversedPlaceholder = "}a{";

std::string forDrawing(std::string_view text) {
    switch (global.lang_index) {
        case Language::hebrew: return reverse_string(text);
        case Language::arabic: return fix_arabic(text);
        default: return std::string(text);
    }
}

/// A dialog orders its text itself, but may not join Arabic letters.
std::string forDialog(std::string_view text) {
    if (global.lang_index != Language::arabic) return std::string(text);
    return runtime::toUtf8(joinArabicLetters(runtime::toCodePoints(text)));
}

std::string firstRow(std::string_view key, std::string_view text) {
    if (key.starts_with(dialogKeyPrefix)) return forDialog(text);
    // The break comes before the ordering, so that each line is ordered alone and the first word
    // stays on the upper line.
    if (key.starts_with(twoLineKeyPrefix)) return changeLines(spaceToLine(text), forDrawing);
    return forDrawing(text);
}

std::string furtherRow(std::string_view key, int rowsDown) {
    const std::string_view text = global.locData.cell(key, global.lang_index, rowsDown);
    return key.starts_with(dialogKeyPrefix) ? forDialog(text) : forDrawing(text);
}

std::string joinedRows(std::string_view key, int rows) {
    std::string text = firstRow(key, global.locData.text(key, global.lang_index));
    // Row 0 is the key's own, so 3 rows add the cells 1 and 2 below it. A count of 1 or less gives
    // the first row alone.
    for (int rowsDown = 1; rowsDown < rows; ++rowsDown) text += '\n' + furtherRow(key, rowsDown);
    return text;
}

/// A text that is no key is shown as it stands; a blank is no key anyone would write.
bool isKey(std::string_view key) {
    if (global.locData.contains(key)) return true;
    // Unknown keys are collected once each, however often a frame asks for them.
    if (key.find_first_not_of(' ') != key.npos && !global.missingKeys.contains(key))
        global.missingKeys.emplace(key);
    return false;
}

}  // namespace

void InitTranslations() {
    const auto table = runtime::files().readIncluded(dictionaryFile);
    if (!table) return runtime::logLine("The dictionary is missing, so texts are shown by their keys");
    global.locData = Dictionary(*table);

    Settings settings;
    const int columns = global.locData.columnCount();
    // Compared before the new count is saved: 23 saved against 24 columns sets the flag, and the
    // next start finds 24 and leaves it alone.
    if (columns > settings.number("languages", "count_languages")) global.firstTimeAfterDownload = true;
    settings.setNumber("languages", "count_languages", columns);
}

std::string getTranslation(std::string_view key) {
    if (!isKey(key)) return std::string(key);
    return firstRow(key, global.locData.text(key, global.lang_index));
}

std::string getTranslation(std::string_view key, int rows) {
    if (!isKey(key)) return std::string(key);
    // The count has two uses: with 3, "{a} songs" becomes "3 songs", while a text without the
    // placeholder gives its first three rows.
    if (global.locData.text(key, global.lang_index).find(placeholder) != key.npos) {
        return getTranslation(key, std::to_string(rows));
    }
    return joinedRows(key, rows);
}

std::string getWholeTranslation(std::string_view key) {
    if (!isKey(key)) return std::string(key);
    return joinedRows(key, global.locData.rows(key));
}

std::string getTranslation(std::string_view key, std::string_view value) {
    if (!isKey(key)) return std::string(key);
    // The value goes in after the text has been ordered, so a right-to-left value must already be
    // in drawing order. Both spellings of the placeholder are made one first.
    return replaceAll(replaceAll(getTranslation(key), reversedPlaceholder, placeholder), placeholder, value);
}

std::string spaceToLine(std::string_view text) {
    std::string label(text);
    if (const size_t blank = label.find(' '); blank != label.npos) label[blank] = '\n';
    return label;
}

}  // namespace app
