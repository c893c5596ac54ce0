/*
 * Drives a simulated game frame by frame and checks the ads in it: consent, loading, showing,
 * failures, retries and where the banner lies on the screen. Tests steer the ad service through
 * house(), whose failures name the events that go wrong, and read the outcome from the flags in
 * global, from the dialogs and from the objects on the screen. The waits through runUntil have a
 * limit, so a state that does not come fails the test instead of hanging it. Tests on the Ads
 * fixture share its helpers, while the others build their own game, some because the folder, the
 * kind of device or a restart matters.
 */
#include "ads/ads.h"

#include <gtest/gtest.h>

#include "ads/dormant/older_routines.h"
#include "ads/house/house_ads.h"
#include "app/global.h"
#include "app/rooms.h"
#include "game/landscape_game.h"
#include "replay/keys_in_view.h"
#include "sheet/sheet_object.h"
#include "song/import/import.h"
#include "song/import/imported_list.h"
#include "support/game.h"
#include "support/midi_builder.h"

namespace ads {
namespace {

// Dereferences the result of find without a test, so the service must exist already: call it only
// after reachAdService or a run to the menu.
oHouseAds& house() {
    return *runtime::find<oHouseAds>();
}

/// The ad manager and its service come with the menu.
void reachAdService(test::Game& game) {
    // Stops as soon as the service exists, which is before the consent form is asked for. That
    // leaves a test room to set house().failures for the very first steps.
    ASSERT_TRUE(game.runUntil([] { return runtime::find<oHouseAds>() != nullptr; }, 200));
}

// All three kinds must be loaded at the same moment. It takes no argument, so it can be handed to
// runUntil as the condition itself.
bool allLoaded() {
    return global.banner_loaded && interstitial_is_loaded() && global.rewarded_loaded;
}

// Runs once for each answer. The second game on the same folder must neither ask again nor forget
// the answer, so both the fact and the choice have to come from what the first one stored.
TEST(Consent, IsAskedOnceOverTheMenuAndComesBeforeAnyAd) {
    for (const bool yes : {true, false}) {
        test::TempFolder data;
        {
            test::Game game(data);
            game.run(10);
            EXPECT_EQ(game.look().screen, app::rm_SPLASH);
            EXPECT_EQ(game.look().dialog, std::nullopt);
            // Ten frames in, the splash screen is still up without a dialog; 10 + 190 = 200 frames
            // bring the menu with one open form.
            game.run(190);
            EXPECT_EQ(game.look().screen, app::rm_MENU_LANDSCAPE);
            ASSERT_EQ(game.dialogs.unanswered.size(), 1U);
            EXPECT_FALSE(global.banner_loaded || interstitial_is_loaded() || rewarded_is_loaded());
            game.answer(yes);
            EXPECT_TRUE(game.runUntil(allLoaded, 5));
            EXPECT_EQ(house().audience().personalised, yes);
            EXPECT_EQ(app::global.executedApp, 1);
        }
        // The block above has destroyed the first game, so this one knows only what is in the
        // folder.
        test::Game again(data);
        again.run(200);
        EXPECT_TRUE(again.dialogs.unanswered.empty());
        EXPECT_TRUE(rewarded_is_loaded());
        EXPECT_EQ(house().audience().personalised, yes);
    }
}

TEST(Consent, TheFirstBannerWaitsUntilTheLanguageIsChosen) {
    test::TempFolder data;
    test::Game game(data);
    game.reachMenu();
    ASSERT_TRUE(game.runUntil(allLoaded, 5));
    const auto bannerBox = [] { return house().box(); };
    // Loaded does not mean shown: the banner's flag is already true here, yet its box stays empty
    // until a language is tapped.
    EXPECT_EQ(bannerBox(), std::nullopt);
    game.tapText("English");
    ASSERT_TRUE(game.runUntil([&] { return bannerBox().has_value(); }, 60));
    EXPECT_EQ(bannerBox()->y, 0);
    EXPECT_NEAR(bannerBox()->centre().x, app::global.ww / 2, 1);
}

TEST(Consent, AFailedStepStillLoadsAdsButNotPersonalised) {
    for (const AdEvent failure : {ad_event_consent_info_failed, ad_event_consent_form_load_failed,
                                  ad_event_consent_form_show_failed}) {
        test::TempFolder data;
        test::Game game(data);
        reachAdService(game);
        // Has to be set between the start of the service and the frames below, in which it takes
        // the consent steps. Any of the three events must end consent without a form left open,
        // and ads must load all the same.
        house().failures = {failure};
        game.run(10);
        EXPECT_TRUE(game.dialogs.unanswered.empty());
        EXPECT_TRUE(interstitial_is_loaded());
        EXPECT_FALSE(house().audience().personalised);
    }
}

TEST(Consent, AnOpenFormOutlastsARestartOfTheProgram) {
    test::TempFolder data;
    test::Game game(data);
    game.run(200);
    app::global.new_import_expand = true;
    runtime::screens().restartProgram();
    game.run(10);
    // Exactly one: the restart may neither lose the open form nor ask a second time, and the
    // answer given below must still lead to loaded ads.
    ASSERT_EQ(game.dialogs.unanswered.size(), 1U);
    game.answer(true);
    EXPECT_TRUE(game.runUntil(rewarded_is_loaded, 5));
}

TEST(FailingAds, LeaveEveryGameToBePlayed) {
    test::TempFolder data;
    test::Game game(data);
    reachAdService(game);
    house().failures = {ad_event_banner_load_failed, ad_event_interstitial_load_failed,
                        ad_event_rewarded_load_failed};
    game.reachMenu();
    const std::string midi = test::midiFile({test::Track().melody({60, 64, 67}, 480)});
    ASSERT_TRUE(song::upload_new_file_dialog("Tune.mid", data.write("Tune.mid", midi)));

    // A controller that is gone counts as ended too. The check after the loop therefore also asks
    // for the game screen, or a game thrown back to the menu would pass as played.
    const auto hasEnded = [] {
        const auto* controller = runtime::find<game::oGameLandscape>();
        return !controller || controller->scene()->state.isGameFinished;
    };
    for (const std::string_view mode : {"watch", "practice", "master", "piano"}) {
        game.play(mode, song::importedSongPath(0));
        game.run(2);
        game.tapObject("oStartGame_ZUB");
        // Taps each key that waits and then runs one frame, so a mode that waits for the player
        // moves on and one that plays by itself just takes its time. The limit of 3000 frames
        // turns a stuck game into a failure.
        for (int frame = 0; frame < 3000 && !hasEnded(); ++frame) {
            for (const auto& key : replay::keysInView()) {
                if (key.waiting) game.tap(key.at);
            }
            game.run();
        }
        EXPECT_TRUE(hasEnded() && game.screen() == app::rm_GAME_LANDSCAPE) << mode;
        app::roomChange(app::roomChangeMenu);
        game.run(10);
        EXPECT_FALSE(game.has("oFullScreenAd")) << mode;
    }
    game.play("free");
    game.run(2);
    EXPECT_EQ(game.screen(), app::rm_PRACTICE_PIANO);
    // Still nothing loaded at the end, which shows that the failures were in force during each of
    // the games above.
    EXPECT_FALSE(global.banner_loaded || interstitial_is_loaded() || rewarded_is_loaded());
}

TEST(DesktopAds, HaveNoManager) {
    test::TempFolder data;
    // The only game here of the desktop kind. Without a manager there is nothing that could ask
    // for consent, so no dialog may be open after 100 frames.
    test::Game game(data, test::Kind::desktop);
    game.run(100);
    EXPECT_FALSE(game.has("oAdsMaker"));
    EXPECT_TRUE(game.dialogs.unanswered.empty());
    EXPECT_EQ(app::global.executedApp, 2);
}

// Gives each test a new folder and a game that has not run a frame yet, so a test has to get to
// the menu before it can expect ads.
struct Ads : testing::Test {
    void reachLoadedAds() {
        game.reachMenu();
        ASSERT_TRUE(game.runUntil(allLoaded, 5));
    }
    bool adIsUp() const { return game.has("oFullScreenAd"); }

    /// Opens a song whose second measure holds a single quarter, with the banner shown in the menu.
    void playWithBanner(std::string_view mode) {
        game.reachMenu();
        // The banner is not shown before a language is chosen. Waiting for its box here means that
        // an empty box later on can only come from the banner being taken away.
        game.tapText("English");
        ASSERT_TRUE(game.runUntil([] { return house().box().has_value(); }, 60));
        // Four of the five notes fill the first measure, and 67 is the single quarter of the
        // second.
        const std::string midi = test::midiFile({test::Track().melody({60, 62, 64, 65, 67}, 480)});
        ASSERT_TRUE(song::upload_new_file_dialog("Tune.mid", data.write("Tune.mid", midi)));
        game.play(mode, song::importedSongPath(0));
        game.run(2);
        game.tapObject("oStartGame_ZUB");
    }
    // Gives the place of the first key that waits, or nothing if none does. It is static so that
    // lambdas without a capture can call it.
    static std::optional<runtime::Point> waitingKey() {
        const auto keys = replay::keysInView();
        const auto key = std::ranges::find_if(keys, &replay::Look::Key::waiting);
        return key == keys.end() ? std::nullopt : std::optional(key->at);
    }

    // Declared before game, which is built on this folder: members are destroyed in reverse order,
    // so the game goes first.
    test::TempFolder data;
    test::Game game{data};
};

TEST_F(Ads, AnInterstitialWaitsForTheGapAndRestartsIt) {
    reachLoadedAds();
    for (int round = 0; round < 2; ++round) {
        // The second argument is the time that passes in the one frame. With 10 on the clock it is
        // 49.9, which brings the clock to 59.9, just too early for an ad; the 0.2 below makes it
        // 60.1, and the same call then shows one.
        game.run(1, 59.9 - get_new_ad_time());
        show_interstitial_now();
        EXPECT_FALSE(adIsUp());
        game.run(1, 0.2);
        show_interstitial_now();
        game.run(3);
        game.tapObject("oFullScreenAd");
        EXPECT_FALSE(adIsUp());
        // Closing the ad has set the clock back, so the second round has to wait for the whole gap
        // again.
        EXPECT_LT(get_new_ad_time(), 1);
    }
}

TEST_F(Ads, TheScreenBelowAnAdGetsNoInputButTheReleaseThatItIsOwed) {
    reachLoadedAds();
    const runtime::Finger& finger = runtime::input().pointer();
    // This press comes before the ad, so the screen below has seen it and must also see the
    // release, or it would go on taking the finger as held.
    game.down(0, {5, 5});
    game.run();
    show_rewarded_now({});
    game.up(0);
    game.run();
    EXPECT_TRUE(finger.released);

    // Here the press and the key begin while the ad is up. The ad is closed by the end of the
    // frame, but the screen below may learn of neither, nor of their releases one frame later.
    game.down(0, {5, 5});
    game.key(runtime::Key::Backspace);
    game.run();
    EXPECT_FALSE(adIsUp());
    EXPECT_FALSE(finger.pressed || finger.held || runtime::input().keyPressed(runtime::Key::Backspace));
    game.up(0);
    game.run();
    EXPECT_FALSE(finger.released || runtime::input().keyReleased(runtime::Key::Backspace));
}

TEST_F(Ads, OnlyAVideoWatchedToItsEndRewards) {
    reachLoadedAds();
    int rewards = 0;
    // Waits for a loaded video first, since the one before may be used up, and then runs 120
    // frames, which is not yet the end of the video. The reward only raises the count, so an extra
    // one would show as well.
    const auto showVideo = [&] {
        ASSERT_TRUE(game.runUntil([] { return global.rewarded_loaded; }, 5));
        show_rewarded_now([&] { ++rewards; });
        game.run(120);
    };

    house().failures = {ad_event_rewarded_show_failed};
    showVideo();
    EXPECT_FALSE(adIsUp());
    house().failures.clear();

    showVideo();
    // A tap in the middle costs the reward. The count of 0 after 400 more frames covers the failed
    // show above too.
    game.tapObject("oFullScreenAd");
    game.run(400);
    EXPECT_EQ(rewards, 0);

    showVideo();
    // Time away does not count as watching: 400 frames outside bring nothing, while the 120 seen
    // before and the 200 after the return are enough for one reward.
    game.leave();
    game.run(400);
    EXPECT_EQ(rewards, 0);
    game.comeBack();
    game.run(200);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(adIsUp());
}

TEST_F(Ads, FailedLoadsAreRetriedAfterAWait) {
    reachAdService(game);
    house().failures = {ad_event_banner_load_failed, ad_event_interstitial_load_failed,
                        ad_event_rewarded_load_failed};
    game.reachMenu();
    // Lets the first loads fail before the failures are cleared; otherwise there would be nothing
    // to retry.
    game.run(3);
    house().failures.clear();
    game.run(230);
    // Asking during the wait must not bring an ad at once, even though loading would now succeed.
    // The retry after the wait then loads all three kinds without being asked.
    load_now_interstitial();
    EXPECT_FALSE(interstitial_is_loaded() || rewarded_is_loaded());
    EXPECT_TRUE(game.runUntil(allLoaded, 15));
}

TEST_F(Ads, EventsAreHeldWhileAFallingNoteGameRuns) {
    game.run(200);
    bool running = true;
    // The lambda refers to a local variable, so the default is put back on the last line. The
    // checks between are EXPECT, which do not leave the test early and skip that line.
    global.landscapeGameRuns = [&running] { return running; };
    // The answer is given while a game seems to run: for 100 frames it must have no effect, and
    // once running is false it must still arrive.
    game.answer(true);
    game.run(100);
    EXPECT_FALSE(global.after_consent_stage);
    running = false;
    EXPECT_TRUE(game.runUntil(allLoaded, 5));
    global.landscapeGameRuns = Globals{}.landscapeGameRuns;
}

TEST_F(Ads, ResumingPracticeShowsOnlyALoadedBanner) {
    playWithBanner("practice");
    // The banner needs both flags: shows is true only in the first row. Each row is tried with the
    // play icon and with a key, which makes six resumes.
    const struct {
        bool containAds, banner_loaded, shows;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& ads : cases) {
        for (const bool byKey : {false, true}) {
            // A key has to wait before the pause, because the second way to resume is a tap on
            // that very key.
            ASSERT_TRUE(game.runUntil([] { return waitingKey().has_value(); }));
            game.tapObject("oPauseGame_ZUB");
            ASSERT_EQ(house().box(), std::nullopt);
            app::global.containAds = ads.containAds;
            global.banner_loaded = ads.banner_loaded;
            if (byKey) {
                game.tap(*waitingKey());
            } else {
                game.tapObject("oPauseGame_ZUB");
            }
            EXPECT_EQ(house().box().has_value(), ads.shows)
                << (byKey ? "a key" : "the play icon") << ", ads " << ads.containAds << ", loaded "
                << ads.banner_loaded;
            // Puts both flags back, so that the next round starts with ads allowed and a banner
            // loaded, as the first did.
            app::global.containAds = global.banner_loaded = true;
        }
    }
}

TEST_F(Ads, TheBannerStaysAwayWhileTheSheetsLastMeasurePlaysOnAsTheEnd) {
    playWithBanner("sheet-practice");
    const game::PlayState& state = runtime::find<game::oGameLandscape>()->scene()->state;
    ASSERT_TRUE(game.runUntil(
        [&] {
            if (const auto key = waitingKey()) game.tap(*key);
            return state.awaitsSheetEnd;
        },
        1000));
    // From here on nothing is tapped, and the sheet plays on until oScore appears. The banner is
    // looked for before each frame; hasRunOut is gathered with |= so that one frame of it is
    // enough. More than 60 frames prove that there was a real wait to check.
    int frames = 0;
    bool tilesRanOut = false;
    while (!game.has("oScore") && frames < 1000) {
        EXPECT_EQ(house().box(), std::nullopt) << "in frame " << frames << " of the wait";
        tilesRanOut |= state.hasRunOut;
        game.run();
        ++frames;
    }
    EXPECT_TRUE(tilesRanOut);
    EXPECT_GT(frames, 60);
}

bool isBarNumber(std::string_view text) {
    // all_of is true for an empty range, so an empty text has to be ruled out first.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// How far the top of the page's ink, the notes, signs and clefs, comes out on the screen.
double inkTopOnScreen() {
    // Takes the ink's distance from y_top_note and scales it to the screen: ink at 130, y_top_note
    // at 30 and a ratio of 1.5 give 150. A sheet must be open.
    const sheet::Page& page = runtime::find<sheet::oSheet>()->page();
    return (page.list().y_top_ink - page.list().y_top_note) * page.ratio_stretch_sheet;
}

// The page begins below the banner, whatever the song's range and the level, in a window of any shape:
// the keyboard screens keep 1920 x 1080, and the banner stays at the top left.
TEST_F(Ads, NothingOfTheSheetsPageLiesUnderTheBanner) {
    game.reachMenu();
    game.tapText("English");
    ASSERT_TRUE(game.runUntil([] { return house().box().has_value(); }, 60));
    for (const runtime::Size window : {runtime::Size{1920, 1080}, runtime::Size{800, 600}}) {
        game.display.lyingPixels = window;
        for (const char* mode : {"sheet-watch", "sheet-practice"}) {
            for (const char* song :
                 {"songs/kids/frere-jacques.mid", "songs/kids/mary-had-a-little-lamb.mid",
                  "songs/chopin/chopin-prelude-op28-09.mid", "songs/folk/oh-susanna.mid"}) {
                game.play(mode, song);
                game.run(2);
                game.tapObject("oStartGame_ZUB");
                // The deepest reach under the banner over five looks. With the banner's bottom at
                // 100, ink from 112 gives -12 and leaves it at 0, while ink from 94 would make it
                // 6.
                double worst = 0;
                for (int page = 0; page < 5; ++page) {
                    game.run(page == 0 ? 30 : 400);
                    if (const auto key = waitingKey()) game.tap(*key);
                    const auto banner = house().box();
                    ASSERT_TRUE(banner) << song;
                    // A bar number's box is its whole line, which holds its ink.
                    for (const replay::Look::Text& text : game.look().texts) {
                        // A number counts only if its box meets the banner's, as it may stand
                        // beside it; the ink is compared by height alone.
                        if (isBarNumber(text.text) && text.box.overlaps(*banner))
                            worst = std::max(worst, banner->bottom() - text.box.y);
                    }
                    worst = std::max(worst, banner->bottom() - inkTopOnScreen());
                }
                EXPECT_EQ(worst, 0) << song << " in " << mode << " at " << window.width << " x "
                                    << window.height;
                game.key(runtime::Key::Backspace);
                game.run(2);
                game.key(runtime::Key::Backspace);
                ASSERT_TRUE(game.runUntil([&] { return game.screen() == app::rm_MENU_LANDSCAPE; }, 200));
            }
        }
    }
}

// On a landscape screen of any shape the menu's banner stands between the top bar's buttons, a little
// apart from them; at the bottom of a portrait screen it keeps its width.
TEST_F(Ads, TheMenusBannerLeavesTheTopBarsButtonsClear) {
    constexpr double room = 10;
    game.reachMenu();
    game.tapText("English");
    ASSERT_TRUE(game.runUntil([] { return house().box().has_value(); }, 60));
    // Over a height of 1080 these are the shapes 16:9, 16:10, 3:2 and 4:3.
    for (const double width : {1920.0, 1728.0, 1620.0, 1440.0}) {
        game.display.lyingPixels = {width, 1080};
        game.display.turn(false);
        game.run(40);
        const runtime::Rect banner = *house().box();
        EXPECT_EQ(banner.centre().x, width / 2);
        for (const char* button : {"oPractice", "oLanguage", "oShare", "oLikedSongs", "oSearchSong"})
            EXPECT_FALSE(banner.grown(room).overlaps(game.objectBox(button))) << button << " at " << width;
        game.display.turn(true);
        game.run(40);
        EXPECT_EQ(house().box()->width, 640) << "upright, " << width;
    }
}

TEST_F(Ads, TheOlderDispatcherReloadsAndAnnouncesRewards) {
    reachLoadedAds();
    // Both events are handed straight to the dispatcher. The first must leave a new ad loaded, the
    // second must open the dialog.
    old_switch_async_load_type(house(), ad_event_rewarded_interstitial_dismissed);
    old_switch_async_load_type(house(), ad_event_rewarded_reward);
    EXPECT_TRUE(house().isLoaded(ad_rewarded_interstitial));
    EXPECT_EQ(game.look().dialog, "User Earned Reward");
}

}  // namespace
}  // namespace ads
