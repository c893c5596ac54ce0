/*
 * Fills a bank's table of notes from sample files read through the given reader. The table starts
 * out silent, and the melodic or drum samples then overwrite the notes they serve. Notes of one
 * sample share its buffers and differ only in pitch.
 */
#include "sound/banks/bank_loader.h"

#include <sstream>

#include "runtime/log.h"
#include "sound/banks/drum_kit.h"
#include "sound/banks/splitter.h"
#include "sound/tuning.h"

namespace sound {
namespace {

std::map<std::string, double> parseFrequencies(const std::string& text) {
    std::map<std::string, double> frequencies;
    std::istringstream lines(text);
    std::string path;
    // Reads pairs of path and whole number, parted by white space, and stops at the first that
    // does not fit. A path must hold no blank. 440000 is stored as 440 hertz.
    for (int millihertz = 0; lines >> path >> millihertz;) {
        if (millihertz > 0) frequencies[path] = millihertz / 1000.0;
    }
    return frequencies;
}

}  // namespace

// `read_` must stay declared before the other two members, because both are initialised by calling
// it.
BankLoader::BankLoader(FileReader read)
    : read_(std::move(read)),
      measuredFrequencies_(parseFrequencies(read_(tuningPath).value_or(""))),
      silence_buffer(loadSample(silencePath, LoopType::oneShot)) {}

BankNotes BankLoader::load(const BankRow& bank) const {
    BankNotes notes;
    notes.fill({silence_buffer});
    if (bank.id == percussionBank) {
        loadDrums(notes);
    } else {
        loadMelodic(bank, notes);
    }
    return notes;
}

void BankLoader::loadMelodic(const BankRow& bank, BankNotes& notes) const {
    // The note runs on from sample to sample, so the samples must be in ascending order of
    // `lastNote`. After one that ends at 40, the next, ending at 50, serves 41 to 50; with base
    // note 45, note 43 gets a pitch of -2.
    int note = 0;
    for (const SampleRange& sample : bank.samples) {
        const std::string path = bank.pathOf(sample);
        const sampleBuffers buffers = loadSample(path, bank.rules.loopType);
        const double correction = correctionOf(path, sample.baseNote);
        for (; note <= sample.lastNote; ++note) {
            notes[note] = {buffers, static_cast<double>(note - sample.baseNote), correction};
        }
    }
}

void BankLoader::loadDrums(BankNotes& notes) const {
    for (const Drum& drum : drums) notes[drum.key] = {loadSample(drum.path(), LoopType::oneShot)};
    // The borrowed drums come second, since they share buffers that the first loop has loaded.
    for (const BorrowedDrum& drum : borrowedDrums) {
        notes[drum.key] = {notes[drum.fromKey].buffers, static_cast<double>(drum.semitones)};
    }
}

sampleBuffers BankLoader::loadSample(std::string_view path, LoopType loopType) const {
    auto sample = runtime::decodeWav(read_(path).value_or(""));
    if (!sample) {
        runtime::logLine("Missing or malformed sample: " + std::string(path));
        return nullptr;
    }
    runtime::SoundBuffers buffers = get_buffers_looping_instrument(std::move(*sample));
    // Without a loop, only the intro is left to play.
    if (loopType == LoopType::oneShot) buffers.loop.clear();
    return std::make_shared<const runtime::SoundBuffers>(std::move(buffers));
}

double BankLoader::correctionOf(const std::string& path, int baseNote) const {
    const auto measured = measuredFrequencies_.find(path);
    // A sample that was not measured gets no correction.
    return measured == measuredFrequencies_.end() ? 0 : hertz(baseNote, measured->second);
}

}  // namespace sound
