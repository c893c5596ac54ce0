/*
 * Measures a name in its drawn form and settles on one of three results: whole at the wanted
 * scale, whole but smaller, or cut at the floor. Only the cut turns the text into code points, so
 * that no character is split, and measures shorter versions until the longest fitting one is
 * found. The cache repeats this work only when the font, name or limits change.
 */
#include "app/text/fitted_name.h"

#include <algorithm>
#include <utility>

#include "app/text/characters.h"
#include "app/text/right_to_left.h"
#include "runtime/utf8.h"

namespace app {
namespace {

constexpr char32_t ellipsis = U'\u2026';

/// A cut may fall before a character, but never between a letter and the marks drawn on it.
bool mayCutBefore(std::u32string_view text, std::size_t at) {
    return at == text.size() || !isMark(text[at]);
}

std::u32string withoutTrailingBlanks(std::u32string text) {
    while (!text.empty() && text.back() == U' ') text.pop_back();
    return text;
}

/// The longest cut that fits, found by halving: `shown(n)` is the name cut after n characters, and it
/// grows with n.
template <typename Shown>
std::string longestFitting(std::size_t length, const Shown& shown, const runtime::Font& font, double width) {
    // Zero characters count as fitting without being measured, so the bare ellipsis is the least
    // that comes back. The full length counts as too long, as the caller has found. For length 5
    // with 4 fitting, it tries 2, 3 and 4.
    std::size_t fits = 0;
    std::size_t tooLong = length;
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (font.width(shown(middle)) <= width) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return shown(fits);
}

std::string cutTyped(const runtime::Font& font, std::u32string_view text, double width) {
    const auto shown = [&](std::size_t n) {
        while (n > 0 && !mayCutBefore(text, n)) --n;
        std::u32string cut = withoutTrailingBlanks(std::u32string(text.substr(0, n)));
        // The ellipsis is added before the reordering, so that it is placed along with the text it
        // ends.
        return drawingOrder(runtime::toUtf8(cut + ellipsis));
    };
    return longestFitting(text.size(), shown, font, width);
}

std::string cutDrawn(const runtime::Font& font, std::u32string_view text, double width) {
    const bool fromTheLeft = std::ranges::any_of(text, isRightToLeftLetter);
    const auto shown = [&](std::size_t n) {
        if (!fromTheLeft) {
            while (n > 0 && !mayCutBefore(text, n)) --n;
            return runtime::toUtf8(withoutTrailingBlanks(std::u32string(text.substr(0, n))) + ellipsis);
        }
        // The last n characters, with the marks of their first letter, and the ellipsis before them.
        std::size_t from = text.size() - n;
        while (from < text.size() && isMark(text[from])) ++from;
        // Marks follow their letter here too, so those at the front of the stretch have lost
        // theirs and were skipped.
        std::u32string kept(text.substr(from));
        while (!kept.empty() && kept.front() == U' ') kept.erase(kept.begin());
        return runtime::toUtf8(ellipsis + kept);
    };
    return longestFitting(text.size(), shown, font, width);
}

}  // namespace

std::string drawn(const ShownName& name) {
    return name.inDrawingOrder ? name.text : drawingOrder(name.text);
}

FittedName fitName(const runtime::Font& font, const ShownName& name, const NameFit& fit) {
    const std::string whole = drawn(name);
    const double width = font.width(whole);
    if (width <= 0 || fit.scale * width <= fit.width) return {whole, fit.scale};
    // For width 200, limit 150 and floor 0.5, the name fits at 150 / 200 = 0.75, or takes 0.5 with
    // steps.
    if (fit.floor * width <= fit.width) return {whole, fit.steps ? fit.floor : fit.width / width};
    const std::u32string text = runtime::toCodePoints(name.text);
    // The cuts are measured unscaled, so the limit is scaled up instead: 80 at floor 0.5 leaves
    // room for 160.
    const double room = fit.width / fit.floor;
    return {name.inDrawingOrder ? cutDrawn(font, text, room) : cutTyped(font, text, room), fit.floor};
}

const FittedName& FittedNameCache::fit(const runtime::Font& font, const ShownName& name, const NameFit& fit) {
    // The file is held as a view, so its characters must outlive this entry.
    Asked asked{font.file, font.size, name, fit};
    if (asked_ != asked) {
        fitted_ = fitName(font, name, fit);
        asked_ = std::move(asked);
    }
    return fitted_;
}

}  // namespace app
