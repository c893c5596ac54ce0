#include "app/text/letter_case.h"

#include "runtime/utf8.h"

namespace app {
namespace {

/// A run of capitals, and the small letter of its first.
struct Capitals {
    char32_t first;
    char32_t last;
    char32_t firstSmall;
    char32_t stride = 1;  ///< 2 where each capital is followed by its own small letter
};

constexpr Capitals capitals[] = {
    {U'A', U'Z', U'a'},    {U'À', U'Ö', U'à'}, {U'Ø', U'Þ', U'ø'},    {U'Ā', U'Į', U'ā', 2},
    {U'İ', U'İ', U'i'},    {U'ı', U'ı', U'i'}, {U'Ĳ', U'Ķ', U'ĳ', 2}, {U'Ĺ', U'Ň', U'ĺ', 2},
    {U'Ŋ', U'Ŷ', U'ŋ', 2}, {U'Ÿ', U'Ÿ', U'ÿ'}, {U'Ź', U'Ž', U'ź', 2}, {U'Ș', U'Ț', U'ș', 2},
    {U'Ά', U'Ά', U'ά'},    {U'Έ', U'Ί', U'έ'}, {U'Ό', U'Ό', U'ό'},    {U'Ύ', U'Ώ', U'ύ'},
    {U'Α', U'Ϋ', U'α'},    {U'ς', U'ς', U'σ'}, {U'Ѐ', U'Џ', U'ѐ'},    {U'А', U'Я', U'а'},
};

char32_t smallLetter(char32_t letter) {
    for (const Capitals& run : capitals) {
        if (letter < run.first) break;
        const char32_t place = letter - run.first;
        if (letter <= run.last && place % run.stride == 0) return run.firstSmall + place;
    }
    return letter;
}

}  // namespace

std::string lowerCase(std::string_view text) {
    std::u32string letters = runtime::toCodePoints(text);
    for (char32_t& letter : letters) letter = smallLetter(letter);
    return runtime::toUtf8(letters);
}

}  // namespace app
