// Names that must keep within a width, however long: a song's title as its file was named. A name that is
// too wide is drawn smaller, down to a size that can still be read, and past that cut short with an
// ellipsis at its end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/draw/font.h"

namespace app {

/// A name as the game has it: as it was typed, in reading order, or, for the dictionary's texts, already
/// in drawing order.
struct ShownName {
    std::string text;
    bool inDrawingOrder = false;

    bool operator==(const ShownName&) const = default;
};

/// The name in drawing order, whole.
std::string drawn(const ShownName& name);

struct FittedName {
    std::string text;  ///< in drawing order
    double scale = 0;

    bool operator==(const FittedName&) const = default;
};

struct NameFit {
    double scale;  ///< at most
    double floor;  ///< the smallest scale at which the name is drawn
    double width;
    /// A name too wide for the scale is drawn at the floor straight away, which looks calmer in a list.
    bool steps = false;

    bool operator==(const NameFit&) const = default;
};

/// A typed name is cut in reading order, so that its end is what goes, in every script, and put into
/// drawing order after. A name in drawing order loses its end where a reader ends it: at the left of a
/// right-to-left name, at the right of any other.
FittedName fitName(const runtime::Font& font, const ShownName& name, const NameFit& fit);

/// Remembers the last fit, since a name is drawn in every frame and the same fit is asked for again.
class FittedNameCache {
public:
    const FittedName& fit(const runtime::Font& font, const ShownName& name, const NameFit& fit);

private:
    /// What the last fit was asked for; none before the first.
    struct Asked {
        std::string_view fontFile;
        double fontSize;
        ShownName name;
        NameFit fit;

        bool operator==(const Asked&) const = default;
    };
    std::optional<Asked> asked_;
    FittedName fitted_;
};

}  // namespace app
