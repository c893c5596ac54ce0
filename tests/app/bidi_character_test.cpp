// The character database's own test of the bidirectional algorithm, read from the installed database as
// the build reads its tables: every line whose paragraph reads the way that the game reads it, from right
// to left when it holds a letter of a script written that way and from left to right otherwise.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/text/bidi.h"
#include "runtime/utf8.h"

namespace app {
namespace {

struct TestLine {
    std::u32string text;
    std::string direction;  ///< "0" from left to right, "1" from right to left, "2" by the first letter
    std::vector<std::uint8_t> levels;
    std::vector<size_t> order;
};

/// Fields: the characters, the paragraph's direction, its level, each character's level ("x" for none)
/// and the order in which they are drawn.
TestLine parsed(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, ';');) fields.push_back(field);
    TestLine test{.direction = fields.at(1)};
    std::istringstream characters(fields.at(0));
    for (std::string code; characters >> code;)
        test.text += static_cast<char32_t>(std::stoul(code, nullptr, 16));
    std::istringstream levels(fields.at(3));
    for (std::string level; levels >> level;)
        test.levels.push_back(level == "x" ? noLevel : static_cast<std::uint8_t>(std::stoi(level)));
    std::istringstream order(fields.size() > 4 ? fields[4] : "");
    for (size_t at = 0; order >> at;) test.order.push_back(at);
    return test;
}

TEST(BidiCharacterTest, EveryLineThatReadsAsTheGameReadsItIsLevelledAndOrderedAsTheDatabaseSays) {
    std::ifstream file(BIDI_CHARACTER_TEST);
    ASSERT_TRUE(file) << BIDI_CHARACTER_TEST;
    size_t compared = 0;
    size_t wrong = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const TestLine test = parsed(line);
        const bool rightToLeft = readsFromRightToLeft(test.text);
        if (test.direction != (rightToLeft ? "1" : "0")) continue;
        ++compared;
        const std::vector<std::uint8_t> levels = bidiLevels(test.text, rightToLeft ? 1 : 0);
        const std::vector<size_t> order = drawingSequence(levels);
        if (levels == test.levels && order == test.order) continue;
        if (++wrong <= 20) {
            std::string ours;
            for (const std::uint8_t level : levels)
                ours += level == noLevel ? "x " : std::to_string(level) + ' ';
            ADD_FAILURE() << line << "\nlevels " << ours;
        }
    }
    EXPECT_EQ(wrong, 0u) << "of " << compared;
    EXPECT_GT(compared, 40'000u) << "the lines were not compared";
}

}  // namespace
}  // namespace app
