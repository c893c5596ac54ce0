// The monkey: a seeded player who does anything at all to the game on the scripted device, and a
// referee who stops it when the game crashes, hangs, keeps a voice sounding or keeps the player on a
// screen. It speaks the replay tool's language, so that what it did can be replayed.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

#include "replay/look.h"
#include "replay/session.h"

namespace monkey {

struct Options {
    std::string dataFolder;
    /// Files that the file picker may hand over: songs, and damaged ones.
    std::vector<std::string> pickable;
    std::uint64_t seed = 1;
    long frames = 10'000;
};

/// What stopped the monkey, with the commands that lead there from a fresh start of that device.
struct Failure {
    std::string what;
    bool desktop = false;
    std::uint64_t seed = 0;
    std::vector<std::string> script;
};

class Monkey {
public:
    explicit Monkey(const Options& options);

    /// Plays on both devices, a round on each in turn, until the frames are spent or the game fails.
    std::optional<Failure> play();
    long framesPlayed() const { return framesPlayed_; }
    /// The screens that it has seen.
    const std::vector<std::string>& screensSeen() const { return screensSeen_; }

private:
    class Round;

    /// Aborts the program when no command has ended for a long while: the game hangs.
    void watchForHangs(std::stop_token stop) const;

    Options options_;
    std::mt19937_64 random_;
    std::atomic<long> commandsEnded_ = 0;
    std::atomic<long> framesPlayed_ = 0;
    std::vector<std::string> screensSeen_;
};

/// Writes files that a player might pick: a good song, and damaged copies of it.
std::vector<std::string> writePickableFiles(const std::string& folder, const std::string& goodSong);

}  // namespace monkey
