// record-sounds SOUND_FONT FOLDER: writes every instrument sample, their tuning and the effects.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "sound/banks/drum_kit.h"
#include "sounds/effects.h"
#include "sounds/instruments.h"

namespace sounds {
namespace {

namespace fs = std::filesystem;

// Makes the folders on the way first, then writes in binary, so that no byte of a WAV is taken for
// a line end and changed.
void save(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the test: a full disk may show only when the buffered bytes go out, and
    // the stream's destructor would keep that to itself.
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

/// Returns the text of the tuning file.
std::string recordMelodicBanks(SoundFont& font, const fs::path& folder) {
    std::string tuning;
    for (const sound::BankRow& bank : sound::bankTable()) {
        for (const sound::SampleRange& sample : bank.samples) {
            const RecordedNote note = recordNote(font, bank, sample);
            save(folder / bank.pathOf(sample), encodeWav(note.wav));
            // The measured frequency is stored in whole thousandths of a hertz: 440.1234 Hz
            // becomes 440123.
            tuning += bank.pathOf(sample) + " " + std::to_string(std::lround(note.frequency * 1000)) + "\n";
        }
    }
    return tuning;
}

// Every recording goes through the one synthesiser inside `font`, one take after the other.
void recordAll(SoundFont font, const fs::path& folder) {
    const std::string tuning = recordMelodicBanks(font, folder);
    for (const sound::Drum& drum : sound::drums)
        save(folder / drum.path(), encodeWav(recordDrum(font, drum.key)));
    for (const RecordedEffect& effect : recordEffects(font))
        save(folder / effect.path, encodeWav(effect.wav));
    save(folder / sound::silencePath, runtime::encodeWav({.samples = runtime::Pcm(samplesIn(0.05))}));
    // Last, since the build takes it as the sign that all is there.
    save(folder / sound::tuningPath, tuning);
}

}  // namespace
}  // namespace sounds

// An exception thrown while recording lands here before the tuning file is written, and the status
// 1 tells the caller.
int main(int argc, char** argv) try {
    // The program's own name counts as well, so two arguments make three.
    if (argc != 3) throw std::runtime_error("usage: record-sounds SOUND_FONT FOLDER");
    sounds::recordAll(sounds::SoundFont(argv[1]), argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "record-sounds: " << error.what() << '\n';
    return 1;
}
