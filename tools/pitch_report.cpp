// Prints, by register, how well the microphone's note check hears a folder of recorded piano notes.
// A recording is `<MIDI number>.wav` at any depth: 16 kHz, mono, 16-bit, cut at the attack.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <vector>

#include "pitch/note_check.h"
#include "runtime/audio/wav.h"
#include "runtime/files.h"

namespace {

namespace fs = std::filesystem;

// One recorded note. No range is checked on `note`, so a number outside 21 to 108 is read but
// falls in no row of the table.
struct Recording {
    int note;
    std::vector<std::int16_t> samples;
};

Recording readRecording(const fs::path& path) {
    const std::string name = path.stem().string();
    int note = 0;
    // `from_chars` stops at the first character that is no digit, and only its error is looked at:
    // `60-soft.wav` counts as note 60, while `soft.wav` throws.
    if (std::from_chars(name.data(), name.data() + name.size(), note).ec != std::errc{}) {
        throw std::runtime_error(path.string() + " is not named for a MIDI number");
    }
    const auto wav = runtime::decodeWav(runtime::readFile(path.string()).value_or(""));
    if (!wav || wav->sampleRate != pitch::sampleRate) {
        throw std::runtime_error(path.string() + " is not a 16 kHz, mono, 16-bit recording");
    }
    return {note, wav->samples};
}

std::vector<Recording> readFolder(const fs::path& folder) {
    std::vector<Recording> recordings;
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        // The extension must match exactly, so `60.WAV` is passed over. A single bad recording
        // throws and ends the report.
        if (path.extension() == ".wav") recordings.push_back(readRecording(path));
    }
    if (recordings.empty()) throw std::runtime_error("there is no .wav file in " + folder.string());
    return recordings;
}

/// Plays the samples in as the microphone would, up to the end of the buffer that confirms `wished`.
std::optional<int> millisecondsToConfirm(pitch::Samples samples, int wished) {
    // 1600 samples are 100 ms at 16 kHz, so times come in steps of 100 ms. A tail shorter than a
    // buffer is not played.
    constexpr int bufferLength = 1600;
    // A fresh store for each call keeps what one test heard out of the next.
    pitch::SampleStore store;
    for (int end = bufferLength; end <= pitch::lengthOf(samples); end += bufferLength) {
        store.append(samples.first(end).last(bufferLength));
        // Confirmed by the buffer that ends at sample 4800, a note took 4800 / 16 = 300 ms.
        if (pitch::autoC_check_wished_note(store, wished)) return end / (pitch::sampleRate / 1000);
    }
    return {};
}

/// White noise that peaks at a quarter of full scale.
std::vector<std::int16_t> loudNoise(std::size_t length, int seed) {
    constexpr int peak = 8192;
    std::mt19937 random(seed);
    std::vector<std::int16_t> noise(length);
    // `random() % 16384` gives 0 to 16383; less 8192, that is -8192 to 8191, which fits 16 bits.
    // The same seed gives the same noise on every run.
    for (std::int16_t& sample : noise)
        sample = static_cast<std::int16_t>(static_cast<int>(random() % (2 * peak)) - peak);
    return noise;
}

// The results for one register. `times` has an entry only for a recording whose own note was
// confirmed, so its size is also the number heard right.
struct Tally {
    int count = 0, semitoneAbove = 0, semitoneBelow = 0, octaveAbove = 0, fifthBelow = 0, minorThirdAbove = 0,
        noise = 0;
    std::vector<int> times;

    /// A wrong key is this recording, played while a neighbour of it is awaited.
    void add(const Recording& recording) {
        const auto& [note, samples] = recording;
        ++count;
        if (const auto time = millisecondsToConfirm(samples, note)) times.push_back(*time);
        // The name tells where the played key lies from the awaited one: recording 60 is tested
        // against 59, and a confirmation counts as a semitone too high.
        semitoneAbove += millisecondsToConfirm(samples, note - 1).has_value();
        semitoneBelow += millisecondsToConfirm(samples, note + 1).has_value();
        octaveAbove += millisecondsToConfirm(samples, note - 12).has_value();
        // A note still ringing when the next, other note is awaited.
        fifthBelow += millisecondsToConfirm(samples, note - 7).has_value();
        minorThirdAbove += millisecondsToConfirm(samples, note + 3).has_value();
        noise += millisecondsToConfirm(loudNoise(samples.size(), note), note).has_value();
    }
};

void printRow(const std::vector<Recording>& recordings, int lowest, int highest) {
    Tally tally;
    for (const Recording& recording : recordings) {
        if (recording.note >= lowest && recording.note <= highest) tally.add(recording);
    }
    // An empty register prints no row, which also keeps `share` from dividing by zero.
    if (tally.count == 0) return;
    // The median below needs sorted times. An even number of them takes the upper middle: of 100,
    // 200, 300 and 400 ms, index 2 gives 300 ms.
    std::ranges::sort(tally.times);
    const auto share = [&](auto part) { return fmt::format("{:.0f} %", 100.0 * part / tally.count); };
    fmt::print("| {}-{} | {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", lowest, highest, tally.count,
               share(tally.times.size()), share(tally.semitoneAbove), share(tally.semitoneBelow),
               share(tally.octaveAbove), share(tally.fifthBelow), share(tally.minorThirdAbove),
               share(tally.noise),
               tally.times.empty() ? "-" : fmt::format("{} ms", tally.times[tally.times.size() / 2]));
}

void printTable(const std::vector<Recording>& recordings) {
    // Both ends are inclusive. The last range sums up the three middle ones, so their recordings
    // are tested twice.
    constexpr std::pair<int, int> registers[] = {{21, 27}, {28, 47}, {48, 71}, {72, 95}, {96, 108}, {28, 95}};
    fmt::print(
        "| notes | recordings | right note | a semitone too high | a semitone too low | an octave too high | "
        "for the fifth below | for the minor third above | loud noise | median time |\n");
    fmt::print("|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [lowest, highest] : registers) printRow(recordings, lowest, highest);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string folder;
    CLI::App commandLine(
        "Prints, by register, how well the microphone's note check hears a folder of recorded piano notes: "
        "how often each note is heard right, how often a neighbour or loud noise is taken for it, and how "
        "long it takes.");
    commandLine
        .add_option(
            "FOLDER", folder,
            "Recordings named <MIDI number>.wav, at any depth: 16 kHz, mono, 16-bit, cut at the attack")
        ->required()
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(commandLine, argc, argv);
    // The whole folder is read before the first line is printed, so a bad recording leaves no half
    // table.
    printTable(readFolder(folder));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvel-pitch-report: {}\n", error.what());
    return 1;
}
