/*
 * Plays the game at random, in rounds, until the frames are spent or something fails. Each round
 * owns a fresh session and turns every move into a text command, which is noted and then executed,
 * so a failure carries the script that led to it. The moves draw on a single seeded generator, so
 * one more or one fewer draw changes all that follows under the same seed. Now and then a round
 * stops to check that the menu can be reached and falls silent. Beside the rounds, a second thread
 * watches that commands keep ending.
 */
#include "monkey/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "catalogue/songs/song_lists.h"
#include "replay/commands.h"
#include "runtime/engine.h"
#include "runtime/files.h"

namespace monkey {
namespace {

/// The ways into a game that the menu offers. A new kind of game joins by a line here.
const std::vector<std::string> playModes{
    "watch", "practice", "master", "piano", "free", "sheet-watch", "sheet-practice", "sheet-piano", "tiles",
};

// Each name is put behind "key " to make a command.
const std::vector<std::string> keyNames{"Space", "Backspace", "Up", "Down", "Left", "Right", "Enter",
                                        "Shift", "Control",   "R",  "A",    "P",    "9",     "0"};
// Plain words stand beside right-to-left scripts, a title with a space and an umlaut, and one very
// long word.
const std::vector<std::string> typed{"moon",
                                     "bach",
                                     "\u05e9\u05dc\u05d5\u05dd",
                                     "\u0645\u0631\u062d\u0628\u0627",
                                     "F\u00fcr Elise",
                                     "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz",
                                     "1"};

// At one check in 1,500 frames, a full round has room for a few checks besides its play.
constexpr int roundFrames = 6'000;
/// How often the referee walks back to the menu and listens there.
constexpr int framesBetweenChecks = 1'500;
constexpr int quietFrames = 600;
// Bounds the walk back, so that screens leading round in a circle end as a failure and not as an
// endless loop.
constexpr int mostBackPresses = 40;
// Judged once a command has ended. A command that does not end at all is left to the watchdog and
// its longer limit below.
constexpr double slowestFrameSeconds = 20;
constexpr int hangSeconds = 120;

}  // namespace

/// One start of the game on one device, played until its frames are spent.
class Monkey::Round {
public:
    // The round's own seed is drawn from the monkey's generator, so a failure can name a seed for
    // this round alone.
    Round(Monkey& monkey, bool desktop)
        : monkey_(monkey),
          desktop_(desktop),
          seed_(monkey.random_()),
          session_({.dataFolder = monkey.options_.dataFolder, .desktop = desktop, .seed = seed_}) {}

    // The limit is looked at between moves, so a round may run somewhat past `frames`. It also
    // ends early, without a failure, when the game has closed itself.
    std::optional<Failure> play(long frames) {
        const long end = monkey_.framesPlayed_ + frames;
        long nextCheck = monkey_.framesPlayed_ + framesBetweenChecks;
        while (monkey_.framesPlayed_ < end && !runtime::screens().hasEnded()) {
            if (auto failure = act()) return failure;
            if (monkey_.framesPlayed_ >= nextCheck) {
                if (auto failure = checkThatTheMenuCanBeReached()) return failure;
                // Counted from the end of the check, since the check plays frames too and would
                // otherwise eat into the time before the next one.
                nextCheck = monkey_.framesPlayed_ + framesBetweenChecks;
            }
        }
        return std::nullopt;
    }

private:
    // From 0 to `count` - 1; `count` must be above 0.
    int below(int count) { return static_cast<int>(monkey_.random_() % static_cast<unsigned>(count)); }
    double between(double low, double high) {
        // The standard leaves the method of this distribution to the library, so another standard
        // library may draw other numbers from the same seed.
        return std::uniform_real_distribution<double>(low, high)(monkey_.random_);
    }
    template <typename T>
    const T& anyOf(const std::vector<T>& choices) {
        // The choices must not be empty, or this would take a remainder by 0.
        return choices[below(static_cast<int>(choices.size()))];
    }

    /// Runs a command as the replay tool would; a refused one is a move that the game did not allow.
    std::optional<Failure> say(const std::string& line) {
        // Noted before it runs, so that a command that fails is itself the last line of the
        // script.
        script_.push_back(line);
        const long before = session_.look().frame;
        const auto begin = std::chrono::steady_clock::now();
        replay::execute(session_, line);
        // Counted after the command has returned: this is the sign of life that the watchdog waits
        // for.
        ++monkey_.commandsEnded_;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        const replay::Look look = session_.look();
        monkey_.framesPlayed_ += look.frame - before;
        // Keeps each screen once, in the order of first sight.
        if (!std::ranges::count(monkey_.screensSeen_, look.screen))
            monkey_.screensSeen_.push_back(look.screen);
        if (seconds > slowestFrameSeconds) return fail(fmt::format("\"{}\" took {:.1f} s", line, seconds));
        return std::nullopt;
    }

    Failure fail(const std::string& what) const { return {what, desktop_, seed_, script_}; }

    std::optional<Failure> run(int frames) { return say(fmt::format("run {}", frames)); }

    // The finger is drawn at random unless the caller names one. The touch is held for 1 to 3
    // frames, and 1 to 10 more follow its release.
    std::optional<Failure> tap(runtime::Point at, std::optional<int> with = {}) {
        const int finger = with.value_or(below(runtime::Input::fingerCount));
        // The rounded numbers in the text are what is executed, so a replayed script touches the
        // very same points.
        if (auto failure = say(fmt::format("down {} {:.0f} {:.0f}", finger, at.x, at.y))) return failure;
        if (auto failure = run(1 + below(3))) return failure;
        if (auto failure = say(fmt::format("up {}", finger))) return failure;
        return run(1 + below(10));
    }

    /// Somewhere that means something: a button, a text or a key.
    std::optional<runtime::Point> somethingToTap() {
        // Gathers the centre of everything that can be seen, with equal odds for each. Objects
        // without a box are passed over, and an empty screen gives nothing.
        const replay::Look look = session_.look();
        std::vector<runtime::Point> places;
        for (const auto& object : look.objects)
            if (object.box) places.push_back(object.box->centre());
        for (const auto& text : look.texts) places.push_back(text.box.centre());
        for (const auto& key : look.keys) places.push_back(key.at);
        if (look.tile) places.push_back(look.tile->centre());
        if (places.empty()) return std::nullopt;
        return anyOf(places);
    }

    runtime::Point anywhere() {
        const runtime::Size size = session_.look().size;
        // Reaches 20 beyond every edge, so touches just outside the screen are tried as well. The
        // braces fix the order of the two draws, x before y.
        return {between(-20, size.width + 20), between(-20, size.height + 20)};
    }

    // Puts down one or more fingers, moves them in straight lines to their goals and lifts them
    // again.
    std::optional<Failure> drag() {
        const int fingers = 1 + below(runtime::Input::fingerCount);
        std::vector<runtime::Point> at, to;
        for (int finger = 0; finger < fingers; ++finger) {
            // `value_or` needs its argument ready, so `anywhere` uses up two draws even when there
            // was something to tap.
            at.push_back(below(2) ? somethingToTap().value_or(anywhere()) : anywhere());
            to.push_back(anywhere());
            if (auto failure = say(fmt::format("down {} {:.0f} {:.0f}", finger, at.back().x, at.back().y)))
                return failure;
        }
        const int steps = 1 + below(20);
        for (int step = 1; step <= steps; ++step) {
            for (int finger = 0; finger < fingers; ++finger) {
                // The 1.0 keeps this from being a whole-number division, which would give 0 until
                // the last step. With 4 steps a finger stands at a quarter, a half, three quarters
                // and then exactly at its goal.
                const runtime::Point now = at[finger] + (to[finger] - at[finger]) * (1.0 * step / steps);
                if (auto failure = say(fmt::format("move {} {:.0f} {:.0f}", finger, now.x, now.y)))
                    return failure;
            }
            // One frame for all fingers together, so they move at the same time and not one after
            // another.
            if (auto failure = run(1)) return failure;
        }
        for (int finger = 0; finger < fingers; ++finger)
            if (auto failure = say(fmt::format("up {}", finger))) return failure;
        return run(1);
    }

    std::optional<Failure> startAGame() {
        // Static, so the list is fetched once and serves all later rounds.
        static const catalogue::Songs songs = catalogue::all_listSongs_zub();
        const std::string& mode = anyOf(playModes);
        // The free mode takes no song, so its command has an empty last word.
        const std::string song = mode == "free" ? "" : anyOf(songs).fileName;
        if (auto failure = say(fmt::format("play {} {}", mode, song))) return failure;
        return run(1 + below(30));
    }

    std::optional<Failure> leaveAndReturn() {
        if (auto failure = say("leave")) return failure;
        // May be 0 frames, so that the return follows at once.
        if (auto failure = run(below(200))) return failure;
        if (auto failure = say("return")) return failure;
        return run(1 + below(30));
    }

    std::optional<Failure> act() {
        const replay::Look look = session_.look();
        // An open dialog is answered two times out of three. Otherwise the monkey goes on as if it
        // were not there, to try the other moves under it.
        if (look.dialog && below(3)) return say(below(2) ? "answer yes" : "answer no");
        // One draw in a hundred picks the move, and each limit less the one before is its share:
        // 35 for a tap on something, 8 for a tap anywhere, 10 for a drag. A move whose further
        // condition fails passes its share down. Away from the menu, for instance, the draws from
        // 79 to 86 join the plain wait at the end.
        const int choice = below(100);
        if (choice < 35) {
            const auto place = somethingToTap();
            return tap(place.value_or(anywhere()));
        }
        if (choice < 43) return tap(anywhere());
        if (choice < 53) return drag();
        if (choice < 61) return say("key " + anyOf(keyNames));
        if (choice < 64) return say("type " + anyOf(typed));
        if (choice < 67) return say(below(2) ? "turn portrait" : "turn landscape");
        if (choice < 69) return say(fmt::format("tilt {:.1f}", between(-10, 10)));
        if (choice < 72) return say(fmt::format("run 1 {}", 50 + below(2000)));
        if (choice < 75) return leaveAndReturn();
        if (choice < 79 && !monkey_.options_.pickable.empty())
            return say("pick " + anyOf(monkey_.options_.pickable));
        if (choice < 87 && look.screen == "rm_MENU_LANDSCAPE") return startAGame();
        return run(1 + below(120));
    }

    /// Every screen leads back to the menu, by its exit button or by Back, once its questions are answered
    /// and its message boxes closed; and the menu is silent once left alone.
    std::optional<Failure> checkThatTheMenuCanBeReached() {
        for (int finger = 0; finger < runtime::Input::fingerCount; ++finger)
            if (auto failure = say(fmt::format("up {}", finger))) return failure;
        // One fixed orientation, whatever the moves before have left, since the menu is recognised
        // by the name of its landscape screen.
        if (auto failure = say("turn landscape")) return failure;
        std::string screen;
        // Three ways out take turns: press 0 is Back, press 1 the exit button, press 2 the last
        // text, press 3 Back again. Where there is no exit button or text to tap, Back takes its
        // place. Dialogs are declined first, and that uses up a press too.
        for (int press = 0; press < mostBackPresses; ++press) {
            const replay::Look look = session_.look();
            screen = look.screen;
            // Back may close the game altogether, which counts as a way out and not as a failure.
            if (runtime::screens().hasEnded()) return std::nullopt;
            if (look.dialog) {
                if (auto failure = say("answer no")) return failure;
            } else if (screen == "rm_MENU_LANDSCAPE" && press > 0) {
                // The menu is believed from the second look on. If it is there at press 0, 20
                // frames are run first, so a menu that is just being left does not pass for the
                // goal.
                break;
            } else if (const auto exit = exitButton(look); exit && press % 3 == 1) {
                if (auto failure = tap(exit->centre(), 0)) return failure;
            } else if (press % 3 == 2 && !look.texts.empty()) {
                // The topmost text: the last button of a message box, which declines or cancels.
                if (auto failure = tap(look.texts.back().box.centre(), 0)) return failure;
            } else if (screen != "rm_MENU_LANDSCAPE") {
                if (auto failure = say("key Backspace")) return failure;
            }
            if (auto failure = run(20)) return failure;
        }
        // Looked at afresh, because the last press may have reached the menu after the loop's last
        // look.
        screen = session_.look().screen;
        if (screen != "rm_MENU_LANDSCAPE") {
            // The names of the objects with a box go into the message, to show where the walk got
            // stuck.
            std::string shown;
            for (const auto& object : session_.look().objects)
                if (object.box) shown += " " + object.name;
            return fail("neither its exit button nor Back leads from " + screen + " to the menu; it shows" +
                        shown);
        }
        // Gives sounds that are still fading the time to end before the voices are counted.
        if (auto failure = run(quietFrames)) return failure;
        const replay::Look look = session_.look();
        // Screen and dialog are tested again, as the game may have moved on during the wait;
        // silence is asked of the bare menu alone.
        if (look.screen == "rm_MENU_LANDSCAPE" && !look.dialog && look.voices > 0)
            return fail(fmt::format("{} voices still sound in the quiet menu", look.voices));
        return std::nullopt;
    }

    // Gives nothing when the screen has no such object, and also when the object has no box to
    // tap.
    static std::optional<runtime::Rect> exitButton(const replay::Look& look) {
        const auto exit = std::ranges::find(look.objects, "oExit_ZUB", &replay::Look::Object::name);
        return exit == look.objects.end() ? std::nullopt : exit->box;
    }

    // Members are built in this order, and the session takes the seed, so `seed_` must stay above
    // `session_`.
    Monkey& monkey_;
    bool desktop_;
    std::uint64_t seed_;
    replay::Session session_;
    std::vector<std::string> script_;
};

Monkey::Monkey(const Options& options) : options_(options), random_(options.seed) {}

// Runs on its own thread, looks once a second, and ends the process when no command has ended for
// 120 seconds in a row.
void Monkey::watchForHangs(std::stop_token stop) const {
    // The mutex guards no data. It is there because a condition variable cannot wait without one.
    std::mutex mutex;
    std::condition_variable_any sleeper;
    std::unique_lock lock(mutex);
    long seen = -1;
    const auto stopped = [&stop] { return stop.stop_requested(); };
    // The wait gives false after each second, which keeps the loop going, and true as soon as a
    // stop is requested, so the end of the game is not held up by a sleeping thread.
    for (int stillSeconds = 0; !sleeper.wait_for(lock, stop, std::chrono::seconds(1), stopped);) {
        const long ended = commandsEnded_;
        // Any change in the count starts the seconds anew. `seen` begins at -1, which no count
        // equals, so the first look cannot pass for a standstill.
        stillSeconds = ended == seen ? stillSeconds + 1 : 0;
        seen = ended;
        if (stillSeconds < hangSeconds) continue;
        std::fprintf(stderr, "FAILED: the game hangs at frame %ld; the same seed, %llu, plays it again\n",
                     framesPlayed_.load(), static_cast<unsigned long long>(options_.seed));
        // The playing thread is stuck inside a command and cannot return a failure, so the whole
        // process is ended from here.
        std::abort();
    }
}

std::optional<Failure> Monkey::play() {
    // On every way out of this method, the destructor asks the thread to stop and waits for it, so
    // it does not outlive the monkey it reads from.
    const std::jthread watchdog([this](std::stop_token stop) { watchForHangs(stop); });
    for (int round = 0; framesPlayed_ < options_.frames; ++round) {
        // Rounds 2, 5, 8 and so on are played as desktop, the others as phone.
        const bool desktop = round % 3 == 2;  // the phone is the player's game
        // Made anew in each turn and destroyed at its end, so two sessions do not exist side by
        // side.
        Round playing(*this, desktop);
        // The last round gets what is left: 13,000 frames make two rounds of about 6,000 and a
        // short one.
        if (auto failure = playing.play(std::min<long>(roundFrames, options_.frames - framesPlayed_)))
            return failure;
    }
    return std::nullopt;
}

// Makes one good file and several damaged ones from the same song. The list keeps a fixed order,
// so a seed picks the same file each time.
std::vector<std::string> writePickableFiles(const std::string& folder, const std::string& goodSong) {
    const std::string song = runtime::readFile(goodSong).value_or("");
    std::string noisy = song;
    // The 14 bytes of the MIDI header stay whole, so that the damage lies in the tracks behind it.
    // Every seventh byte from there on is changed by a fixed rule and not by chance, so the same
    // song gives the same noise.
    for (std::size_t at = 14; at < noisy.size(); at += 7) noisy[at] = static_cast<char>(noisy[at] * 31 + 7);
    const std::vector<std::pair<std::string, std::string>> files{
        {"Good song.mid", song},
        {"Cut short.mid", song.substr(0, song.size() / 2)},
        {"Header only.mid", song.substr(0, 14)},
        {"Noisy.mid", noisy},
        {"Empty.mid", ""},
        {"Letter.mid", "Dear friend, this is no music."},
    };
    std::vector<std::string> paths;
    for (const auto& [name, bytes] : files) {
        paths.push_back(folder + "/" + name);
        // A file that cannot be written stops the run before any play, as the monkey would
        // otherwise pick a path with nothing behind it.
        if (!runtime::writeFile(paths.back(), bytes))
            throw std::runtime_error("cannot write " + paths.back());
    }
    return paths;
}

}  // namespace monkey
