/*
 * Puts song items of the older menu on a plain stage, lets them create their buttons and checks
 * where these stand, which medals they wear and when they vanish. Each test adds items to a shared
 * menu, acts on them, runs a few frames and then looks up the resulting objects by name or type.
 * An item's saved progress decides between one play button and four level buttons, and the global
 * language decides on which side they stand. The last test covers the way back from a selection,
 * which involves the item, the menu, a view, the tiles game and a sounding note at once.
 */
#include "catalogue/dormant/older_item.h"

#include "catalogue/dormant/level_buttons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <tuple>

#include "app/global.h"
#include "catalogue/widgets/layout.h"
#include "runtime/audio/mixer.h"
#include "sound/song_voices.h"
#include "support/game.h"
#include "support/sound.h"

namespace catalogue {
namespace {

using app::Language;
using runtime::Point;

/// The older menu, with items that a test adds as it goes.
class OlderItemTest : public testing::Test {
protected:
    // The language is global and outlives the fixture, so it is put back here, even when an
    // assertion ended the test early.
    ~OlderItemTest() override { app::global.lang_index = Language::english; }

    // Rows count up from 0 in the order of the calls and are not reused after an item is
    // destroyed. The item belongs to the runtime, so the reference holds only until the item is
    // destroyed.
    OldSongItem& addItem(const app::SongProgress& progress = {}, Point at = {500, 300}) {
        return runtime::create<OldSongItem>(layer::songItems, menu, rows++, at, progress);
    }

    // The centres come in the order in which the objects are listed, so a test that expects
    // several sorts them first. An empty result means that no such object shows.
    std::vector<Point> centresOf(std::string_view name) const {
        std::vector<Point> centres;
        for (const auto& object : game.look().objects) {
            if (object.name == name) centres.push_back(object.box->centre());
        }
        return centres;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // game ends before its folder and before the menu that the items were created with.
    OldMenu menu;
    int rows = 0;
    test::TempFolder data;
    test::Game game{data, [] { runtime::stage().background = runtime::colour::white; }};
};

// With the item at y 300 the button stands 130 lower, at 430. English puts it at 1080 - 300 = 780
// and Hebrew mirrors that to 300, but Arabic keeps the English side although it is also read from
// right to left.
TEST_F(OlderItemTest, ASongNotPlayedYetGetsOnePlayButtonBesideItsItemOnTheReadingSide) {
    const struct {
        Language language;
        app::SongProgress progress;
        double x;
    } cases[] = {
        {Language::english, {}, 1080 - 300},
        {Language::hebrew, {}, 300},
        {Language::arabic, {}, 1080 - 300},
        // Medals of the tiles game and of the sheet do not open the levels.
        {Language::english,
         {.medals = {.realPiano = 1}, .medals_sheet = {.easy = 2}, .medalsEasy_4 = 1},
         780},
    };
    for (const auto& [language, progress, x] : cases) {
        app::global.lang_index = language;
        OldSongItem& item = addItem(progress);
        item.createPlayButton();
        game.run();
        EXPECT_EQ(centresOf("oChoose_portrait"), (std::vector<Point>{{x, 430}}))
            << static_cast<int>(language);
        EXPECT_TRUE(centresOf("oDifficultyButton").empty());
        item.destroy();
        // The button must be gone before the next round, which expects to find exactly one.
        game.run(2);
        EXPECT_FALSE(game.has("oChoose_portrait")) << "the button goes with its item";
    }
}

TEST_F(OlderItemTest, APlayedSongGetsFourLevelButtonsEachWearingTheMedalOfItsLevel) {
    // A medal of 0 counts as none: easy and medalsEasy_4 yield the two medals expected below, and
    // hard yields nothing.
    const app::SongProgress progress{.medals = {.easy = 1, .hard = 0}, .medalsEasy_4 = 3};
    for (const Language language : {Language::english, Language::hebrew}) {
        app::global.lang_index = language;
        OldSongItem& item = addItem(progress);
        item.createPlayButton();
        game.run();
        ASSERT_FALSE(game.has("oChoose_portrait"));
        // Keyed by level, so the comparison does not depend on the order in which the buttons were
        // created.
        std::map<app::GameLevel, Point> centres;
        std::map<app::GameLevel, std::tuple<double, double, runtime::Colour>> factors;
        for (auto* object : runtime::world().ofType(typeid(oDifficultyButton))) {
            const DifficultyLevel& level = static_cast<const oDifficultyButton&>(*object).level();
            centres[level.difficultyOfButton] = object->box()->centre();
            factors[level.difficultyOfButton] = {level.difficultyFactor, level.blockLengthFactor,
                                                 level.colour};
        }
        const bool hebrew = language == Language::hebrew;
        // Distances are counted from the left in Hebrew and from the right otherwise: 110 gives x
        // 110 or 970, and each further button stands 110 closer to the other side.
        const auto x = [&](double fromLeft) { return hebrew ? fromLeft : 1080 - fromLeft; };
        EXPECT_EQ(centres, (std::map<app::GameLevel, Point>{{app::levelMaster, {x(110), 520}},
                                                            {app::levelPractice, {x(220), 520}},
                                                            {app::levelWatch, {x(330), 520}},
                                                            {app::levelTilesEasy, {x(440), 520}}}));
        using runtime::colour::orange, runtime::colour::silver, runtime::colour::yellow;
        EXPECT_EQ(factors, (decltype(factors){{app::levelMaster, {1, 1.1, orange}},
                                              {app::levelPractice, {0.9, 1, yellow}},
                                              {app::levelWatch, {0.8, 1, silver}},
                                              {app::levelTilesEasy, {1, 1.1, orange}}}));
        // Watch and the tiles game have their medals: each hangs under its own button.
        std::vector<Point> medals = centresOf("oMedal");
        // Mirroring swaps which medal is further left, so both lists are sorted by x. The offset
        // itself is not mirrored: the medal of watch hangs at x 755 in English and at 335 in
        // Hebrew.
        std::ranges::sort(medals, {}, &Point::x);
        std::vector<Point> expected{centres[app::levelWatch] + Point{5, 85},
                                    centres[app::levelTilesEasy] + Point{5, 85}};
        std::ranges::sort(expected, {}, &Point::x);
        EXPECT_EQ(medals, expected);
        item.destroy();
        game.run(3);
        EXPECT_FALSE(game.has("oDifficultyButton") || game.has("oMedal")) << "they go with the item";
    }
}

TEST_F(OlderItemTest, APressSelectsThePlayButton) {
    addItem().createPlayButton();
    game.run();
    auto* play = runtime::find<oChoose_portrait>();
    ASSERT_NE(play, nullptr);
    // The same height as the button, but 280 to the left of its centre at x 780.
    game.tap({500, 430});
    EXPECT_FALSE(play->isSelected()) << "a press beside it";
    game.tapObject("oChoose_portrait");
    EXPECT_TRUE(play->isSelected());
}

/// Where the pictures go: a folder of the caller's choice, else the test's own.
std::string shotPath(const test::TempFolder& data, const std::string& name) {
    const char* folder = std::getenv("QUORVEL_SHOT_FOLDER");
    return (folder ? std::string(folder) : data.path()) + "/" + name;
}

TEST_F(OlderItemTest, TheButtonsAreDrawnUnderTheirItems) {
    // The older menu stood upright.
    runtime::stage().surface = {1080, 1920};
    // One item of each kind: the first has no medals and gets the play button, the second has some
    // and gets the numbered level buttons.
    addItem({}, {500, 100}).createPlayButton();
    addItem({.medals = {.easy = 1, .medium = 1}, .medalsEasy_4 = 1}, {500, 400}).createPlayButton();
    game.run(2);
    EXPECT_TRUE(game.shows("1") && game.shows("4"));
    const std::string path = shotPath(data, "older-item-buttons.png");
    game.shot(path);
    // A file that is missing and one that is empty fail alike.
    EXPECT_FALSE(runtime::readFile(path).value_or("").empty());
}

/// Stands for the tiles game that the older menu played inside itself.
struct TilesGameStandIn : runtime::Object {
    // The menu's code cannot know this type, so the object is recognised by its name, which has to
    // stay as it is.
    TilesGameStandIn() : Object("oGame_Portrait") {}
};

TEST_F(OlderItemTest, DeselectingClosesUpTheItemsBelowAndEndsWhatTheSelectionPlayed) {
    test::loadBanks();
    struct Owner : runtime::Object {
        Owner() : Object("owner") {}
        sound::SongVoices voices{*this};
    };
    Owner& owner = runtime::create<Owner>(0);
    runtime::create<TilesGameStandIn>(0);
    std::vector<OldSongItem*> items;
    // Items stand 190 apart, except that the selected one at 490 has a gap of 380 below it.
    // Closing up takes 190 from those below, 870 to 680 and 1060 to 870, and leaves the first two
    // where they are.
    for (const double y : {300.0, 490.0, 870.0, 1060.0}) items.push_back(&addItem({}, {500, y}));
    OldSongItem& selected = *items[1];
    selected.isSelected = true;
    // The selection is set up by hand, so its parts must agree: 1 is the row that addItem gave to
    // the second item.
    menu.selectedItem = 1;
    runtime::stage().views[1].visible = true;
    const sound::SoundId note = owner.voices.playNote_manual(60, 0.5, sound::pianoBank);
    // Two frames with the selection standing show that it does not end by itself before it is
    // asked to.
    game.run(2);
    ASSERT_TRUE(selected.isSelected && game.has("oGame_Portrait"));

    // This is a request that the item carries out in its next frame and then clears.
    selected.deSelect = true;
    game.run();
    EXPECT_FALSE(selected.deSelect || selected.isSelected);
    EXPECT_EQ(menu.selectedItem, OldMenu::noItemSelected);
    std::vector<double> ys;
    for (const OldSongItem* item : items) ys.push_back(item->place().y);
    EXPECT_EQ(ys, (std::vector<double>{300, 490, 680, 870}));
    EXPECT_FALSE(game.has("oGame_Portrait"));
    EXPECT_FALSE(runtime::stage().views[1].visible);
    game.run(30);
    EXPECT_EQ(runtime::mixer().gain(note), 0) << "a piano note would still ring by itself";

    game.run(5);
    // Were the request carried out again, this item would have moved on to 490.
    EXPECT_EQ(items[2]->place().y, 680) << "once only";
}

}  // namespace
}  // namespace catalogue
