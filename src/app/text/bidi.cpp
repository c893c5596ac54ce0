#include "app/text/bidi.h"

#include <algorithm>
#include <ranges>

#include "app/text/characters.h"

namespace app {
namespace {

using Levels = std::vector<std::uint8_t>;
using Classes = std::vector<BidiClass>;
using Positions = std::vector<size_t>;
using enum BidiClass;

constexpr std::uint8_t deepestLevel = 125;
/// Brackets nested deeper than this pair with nothing for the rest of their sequence.
constexpr size_t deepestBrackets = 63;
constexpr size_t nowhere = std::u32string_view::npos;

bool isIsolateInitiator(BidiClass c) {
    return c == LRI || c == RLI || c == FSI;
}

/// The embeddings, overrides and the characters without a direction, which the algorithm sets aside.
bool isSetAside(BidiClass c) {
    return c == BN || c == LRE || c == LRO || c == RLE || c == RLO || c == PDF;
}

bool isNeutralOrIsolate(BidiClass c) {
    return c == B || c == S || c == WS || c == ON || isIsolateInitiator(c) || c == PDI;
}

/// The direction that a resolved class reads in, numbers reading from right to left; ON for none.
BidiClass strongOf(BidiClass c) {
    if (c == L) return L;
    return c == R || c == AL || c == EN || c == AN ? R : ON;
}

BidiClass directionOf(int level) {
    return level % 2 == 0 ? L : R;
}

std::uint8_t nextLevel(std::uint8_t level, bool rightToLeft) {
    return rightToLeft ? (level + 1) | 1 : (level + 2) & ~1;
}

/// For each isolate initiator, where its matching PDI stands, and for each matched PDI, its initiator.
Positions matchingIsolates(const Classes& classes) {
    Positions matches(classes.size(), nowhere);
    Positions open;
    for (size_t at = 0; at < classes.size(); ++at) {
        if (isIsolateInitiator(classes[at])) {
            open.push_back(at);
        } else if (classes[at] == PDI && !open.empty()) {
            matches[open.back()] = at;
            matches[at] = open.back();
            open.pop_back();
        }
    }
    return matches;
}

/// The first strong direction from one place to another, passing over isolates; ON for none.
BidiClass firstStrong(const Classes& classes, const Positions& matches, size_t from, size_t to) {
    for (size_t at = from; at < to; ++at) {
        if (classes[at] == L) return L;
        if (classes[at] == R || classes[at] == AL) return R;
        if (isIsolateInitiator(classes[at])) {
            if (matches[at] == nowhere) break;
            at = matches[at];
        }
    }
    return ON;
}

/// The explicit levels: embeddings, overrides and isolates, up to the deepest level.
class Embeddings {
public:
    Embeddings(const Classes& classes, const Positions& matches, std::uint8_t paragraphLevel)
        : classes_(classes), matches_(matches), stack_{{paragraphLevel, ON, false}} {}

    void resolve(Levels& levels, Classes& types) {
        for (size_t at = 0; at < classes_.size(); ++at) {
            const BidiClass c = classes_[at];
            if (c == RLE || c == LRE || c == RLO || c == LRO) {
                levels[at] = stack_.back().level;
                const BidiClass overriding = c == RLO ? R : c == LRO ? L : ON;
                open(nextLevel(stack_.back().level, c == RLE || c == RLO), overriding, false);
            } else if (isIsolateInitiator(c)) {
                levels[at] = stack_.back().level;
                overrideAt(at, types);
                const size_t end = matches_[at] == nowhere ? classes_.size() : matches_[at];
                const bool rightToLeft =
                    c == RLI || (c == FSI && firstStrong(classes_, matches_, at + 1, end) == R);
                open(nextLevel(stack_.back().level, rightToLeft), ON, true);
            } else if (c == PDI) {
                closeIsolate();
                levels[at] = stack_.back().level;
                overrideAt(at, types);
            } else if (c == PDF) {
                closeEmbedding();
                levels[at] = stack_.back().level;
            } else {
                levels[at] = stack_.back().level;
                if (c != B && c != BN) overrideAt(at, types);
            }
        }
    }

private:
    struct Entry {
        std::uint8_t level;
        BidiClass overriding;  ///< L or R, or ON for none
        bool isolate;
    };

    void overrideAt(size_t at, Classes& types) const {
        if (stack_.back().overriding != ON) types[at] = stack_.back().overriding;
    }

    void open(std::uint8_t level, BidiClass overriding, bool isolate) {
        if (level <= deepestLevel && overflowIsolates_ == 0 && overflowEmbeddings_ == 0) {
            if (isolate) ++validIsolates_;
            stack_.push_back({level, overriding, isolate});
        } else if (isolate) {
            ++overflowIsolates_;
        } else if (overflowIsolates_ == 0) {
            ++overflowEmbeddings_;
        }
    }

    void closeIsolate() {
        if (overflowIsolates_ > 0) {
            --overflowIsolates_;
        } else if (validIsolates_ > 0) {
            overflowEmbeddings_ = 0;
            while (!stack_.back().isolate) stack_.pop_back();
            stack_.pop_back();
            --validIsolates_;
        }
    }

    void closeEmbedding() {
        if (overflowIsolates_ > 0) return;
        if (overflowEmbeddings_ > 0) {
            --overflowEmbeddings_;
        } else if (!stack_.back().isolate && stack_.size() >= 2) {
            stack_.pop_back();
        }
    }

    const Classes& classes_;
    const Positions& matches_;
    std::vector<Entry> stack_;
    int overflowIsolates_ = 0;
    int overflowEmbeddings_ = 0;
    int validIsolates_ = 0;
};

/// The characters that keep a level, in runs of one level, chained across isolates into the sequences
/// that are resolved each on its own.
std::vector<Positions> isolatingSequences(const Classes& classes, const Positions& matches,
                                          const Levels& levels) {
    std::vector<Positions> runs;
    Positions runOf(classes.size(), nowhere);
    size_t last = nowhere;
    for (size_t at = 0; at < classes.size(); ++at) {
        if (isSetAside(classes[at])) continue;
        if (last == nowhere || levels[at] != levels[last]) runs.emplace_back();
        runs.back().push_back(at);
        runOf[at] = runs.size() - 1;
        last = at;
    }
    std::vector<Positions> sequences;
    std::vector<bool> taken(runs.size());
    for (size_t run = 0; run < runs.size(); ++run) {
        if (taken[run]) continue;
        Positions sequence;
        for (size_t next = run; next != nowhere;) {
            taken[next] = true;
            sequence.insert(sequence.end(), runs[next].begin(), runs[next].end());
            const size_t end = runs[next].back();
            next = nowhere;
            if (isIsolateInitiator(classes[end]) && matches[end] != nowhere) {
                const size_t continued = runOf[matches[end]];
                if (continued != nowhere && runs[continued].front() == matches[end]) next = continued;
            }
        }
        sequences.push_back(std::move(sequence));
    }
    return sequences;
}

/// One isolating run sequence, and what lies at its two ends.
class Sequence {
public:
    Sequence(const Positions& positions, const Classes& classes, Classes& types, BidiClass start,
             BidiClass end, std::uint8_t level)
        : at_(positions), classes_(classes), types_(types), start_(start), end_(end), level_(level) {}

    void resolve(std::u32string_view line, Levels& levels) {
        resolveWeakTypes();
        resolveBrackets(line);
        resolveNeutrals();
        for (const size_t at : at_) {
            const BidiClass t = types_[at];
            if (level_ % 2 == 0) {
                levels[at] = level_ + (t == R ? 1 : t == AN || t == EN ? 2 : 0);
            } else {
                levels[at] = level_ + (t == L || t == EN || t == AN ? 1 : 0);
            }
        }
    }

private:
    BidiClass& type(size_t k) { return types_[at_[k]]; }
    BidiClass classAt(size_t k) const { return classes_[at_[k]]; }
    size_t size() const { return at_.size(); }

    void resolveWeakTypes() {
        // W1: a mark takes the class of what it stands on.
        for (size_t k = 0; k < size(); ++k) {
            if (type(k) != NSM) continue;
            if (k == 0) {
                type(k) = start_;
            } else {
                const BidiClass before = classAt(k - 1);
                type(k) = isIsolateInitiator(before) || before == PDI ? ON : type(k - 1);
            }
        }
        // W2 and W3: a number after Arabic letters is an Arabic number, and those letters read as R.
        BidiClass strong = start_;
        for (size_t k = 0; k < size(); ++k) {
            const BidiClass t = type(k);
            if (t == L || t == R || t == AL) strong = t;
            if (t == EN && strong == AL) type(k) = AN;
        }
        for (size_t k = 0; k < size(); ++k) {
            if (type(k) == AL) type(k) = R;
        }
        // W4: a single separator between two numbers of one kind joins them.
        for (size_t k = 1; k + 1 < size(); ++k) {
            const BidiClass before = type(k - 1);
            const BidiClass after = type(k + 1);
            if (type(k) == ES && before == EN && after == EN) type(k) = EN;
            if (type(k) == CS && before == after && (before == EN || before == AN)) type(k) = before;
        }
        // W5: signs such as "%" and "$" beside a European number belong to it.
        for (size_t k = 0; k < size();) {
            if (type(k) != ET) {
                ++k;
                continue;
            }
            size_t end = k;
            while (end < size() && type(end) == ET) ++end;
            if ((k > 0 && type(k - 1) == EN) || (end < size() && type(end) == EN)) {
                for (size_t sign = k; sign < end; ++sign) type(sign) = EN;
            }
            k = end;
        }
        // W6 and W7: other separators and signs are neutral, and a number after Latin letters reads as they
        // do.
        strong = start_;
        for (size_t k = 0; k < size(); ++k) {
            BidiClass& t = type(k);
            if (t == ES || t == ET || t == CS) t = ON;
            if (t == L || t == R) strong = t;
            if (t == EN && strong == L) t = L;
        }
    }

    /// The pairs of brackets, each its opening and closing place in the sequence, in the order in which
    /// they open.
    std::vector<std::pair<size_t, size_t>> bracketPairs(std::u32string_view line) {
        std::vector<std::pair<size_t, size_t>> pairs;
        std::vector<std::pair<char32_t, size_t>> open;
        for (size_t k = 0; k < size(); ++k) {
            if (type(k) != ON) continue;
            const Bracket bracket = bracketOf(line[at_[k]]);
            if (bracket.kind == Bracket::Kind::opening) {
                if (open.size() == deepestBrackets) break;
                open.emplace_back(bracket.pair, k);
            } else if (bracket.kind == Bracket::Kind::closing) {
                for (size_t depth = open.size(); depth-- > 0;) {
                    if (open[depth].first != bracket.pair) continue;
                    pairs.emplace_back(open[depth].second, k);
                    open.resize(depth);
                    break;
                }
            }
        }
        std::ranges::sort(pairs);
        return pairs;
    }

    /// N0: a pair of brackets reads the way of what it holds, or of what comes before it.
    void resolveBrackets(std::u32string_view line) {
        const BidiClass embedding = directionOf(level_);
        for (const auto& [opening, closing] : bracketPairs(line)) {
            bool same = false;
            bool opposite = false;
            for (size_t k = opening + 1; k < closing && !same; ++k) {
                const BidiClass strong = strongOf(type(k));
                same = strong == embedding;
                opposite = opposite || (strong != ON && strong != embedding);
            }
            if (!same && !opposite) continue;
            BidiClass resolved = embedding;
            if (!same) {
                BidiClass before = start_;
                for (size_t k = opening; k-- > 0;) {
                    if (strongOf(type(k)) != ON) {
                        before = strongOf(type(k));
                        break;
                    }
                }
                if (before != embedding) resolved = before;
            }
            for (const size_t bracket : {opening, closing}) {
                type(bracket) = resolved;
                for (size_t k = bracket + 1; k < size() && classAt(k) == NSM; ++k) type(k) = resolved;
            }
        }
    }

    /// N1 and N2: neutrals between two of one direction read that way, others as their embedding.
    void resolveNeutrals() {
        for (size_t k = 0; k < size();) {
            if (!isNeutralOrIsolate(type(k))) {
                ++k;
                continue;
            }
            size_t end = k;
            while (end < size() && isNeutralOrIsolate(type(end))) ++end;
            const BidiClass before = k == 0 ? start_ : strongOf(type(k - 1));
            const BidiClass after = end == size() ? end_ : strongOf(type(end));
            const BidiClass resolved = before == after ? before : directionOf(level_);
            for (size_t neutral = k; neutral < end; ++neutral) type(neutral) = resolved;
            k = end;
        }
    }

    const Positions& at_;
    const Classes& classes_;
    Classes& types_;
    BidiClass start_;
    BidiClass end_;
    std::uint8_t level_;
};

/// The level that a character without one would stand at, before or after a sequence: that of the
/// nearest character that keeps a level, or the paragraph's.
std::uint8_t levelBeside(const Classes& classes, const Levels& levels, size_t from, int step,
                         std::uint8_t paragraphLevel) {
    for (auto at = static_cast<std::ptrdiff_t>(from) + step;
         at >= 0 && at < static_cast<std::ptrdiff_t>(classes.size()); at += step) {
        if (!isSetAside(classes[static_cast<size_t>(at)])) return levels[static_cast<size_t>(at)];
    }
    return paragraphLevel;
}

/// L1: tabs, and the blanks and isolates before them and at the end of the line, stand at the
/// paragraph's level.
void resetLineEnds(const Classes& classes, Levels& levels, std::uint8_t paragraphLevel) {
    bool resetting = true;
    for (size_t at = classes.size(); at-- > 0;) {
        const BidiClass c = classes[at];
        if (isSetAside(c)) continue;
        if (c == S || c == B) {
            levels[at] = paragraphLevel;
            resetting = true;
        } else if (resetting && (c == WS || isIsolateInitiator(c) || c == PDI)) {
            levels[at] = paragraphLevel;
        } else {
            resetting = false;
        }
    }
}

}  // namespace

std::vector<std::uint8_t> bidiLevels(std::u32string_view line, std::uint8_t paragraphLevel) {
    Classes classes(line.size());
    std::ranges::transform(line, classes.begin(), bidiClassOf);
    const Positions matches = matchingIsolates(classes);
    Levels levels(line.size(), paragraphLevel);
    Classes types = classes;
    Embeddings(classes, matches, paragraphLevel).resolve(levels, types);

    const Levels explicitLevels = levels;
    for (const Positions& sequence : isolatingSequences(classes, matches, levels)) {
        const std::uint8_t level = explicitLevels[sequence.front()];
        const std::uint8_t before =
            levelBeside(classes, explicitLevels, sequence.front(), -1, paragraphLevel);
        const std::uint8_t after =
            isIsolateInitiator(classes[sequence.back()])
                ? paragraphLevel
                : levelBeside(classes, explicitLevels, sequence.back(), 1, paragraphLevel);
        Sequence(sequence, classes, types, directionOf(std::max(level, before)),
                 directionOf(std::max(level, after)), level)
            .resolve(line, levels);
    }
    resetLineEnds(classes, levels, paragraphLevel);
    for (size_t at = 0; at < line.size(); ++at) {
        if (isSetAside(classes[at])) levels[at] = noLevel;
    }
    return levels;
}

std::vector<size_t> drawingSequence(const std::vector<std::uint8_t>& levels) {
    Positions order;
    for (size_t at = 0; at < levels.size(); ++at) {
        if (levels[at] != noLevel) order.push_back(at);
    }
    if (order.empty()) return order;
    const auto [lowest, highest] =
        std::ranges::minmax(order | std::views::transform([&levels](size_t at) { return levels[at]; }));
    const int lowestOdd = lowest | 1;
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t k = 0; k < order.size();) {
            if (levels[order[k]] < level) {
                ++k;
                continue;
            }
            size_t end = k;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(k),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            k = end;
        }
    }
    return order;
}

bool readsFromRightToLeft(std::u32string_view line) {
    return std::ranges::any_of(line, isRightToLeftLetter);
}

std::u32string inDrawingOrder(std::u32string_view line, bool rightToLeft) {
    // A line that reads from left to right keeps its order unless something in it turns round.
    const auto turns = [](char32_t c) {
        const BidiClass bidiClass = bidiClassOf(c);
        return bidiClass == R || bidiClass == AL || bidiClass == AN || bidiClass >= LRE;
    };
    if (!rightToLeft && std::ranges::none_of(line, turns)) return std::u32string(line);

    const Levels levels = bidiLevels(line, rightToLeft ? 1 : 0);
    Positions order = drawingSequence(levels);
    // Where a letter reads from right to left, the marks on it come before it: they go after it again.
    for (size_t k = 0; k < order.size();) {
        const std::uint8_t level = levels[order[k]];
        size_t end = k;
        while (end < order.size() && level % 2 == 1 && isMark(line[order[end]]) &&
               levels[order[end]] == level)
            ++end;
        if (end > k && end < order.size() && levels[order[end]] == level) {
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(k),
                         order.begin() + static_cast<std::ptrdiff_t>(end + 1));
            k = end + 1;
        } else {
            k = std::max(end, k + 1);
        }
    }
    std::u32string drawn;
    drawn.reserve(order.size());
    for (const size_t at : order) drawn += levels[at] % 2 == 1 ? mirrored(line[at]) : line[at];
    return drawn;
}

}  // namespace app
