// Reads the sample files of a bank, and gives each of its notes a sample and a pitch.
#pragma once

#include <map>
#include <string>

#include "sound/banks/bank_table.h"
#include "sound/registry.h"

namespace sound {

class BankLoader {
public:
    explicit BankLoader(FileReader read);

    /// A file that is missing or malformed is logged, and its notes are silent.
    BankNotes load(const BankRow& bank) const;

private:
    void loadMelodic(const BankRow& bank, BankNotes& notes) const;
    void loadDrums(BankNotes& notes) const;
    sampleBuffers loadSample(std::string_view path, LoopType loopType) const;
    double correctionOf(const std::string& path, int baseNote) const;

    FileReader read_;
    std::map<std::string, double> measuredFrequencies_;
    sampleBuffers silence_buffer;
};

}  // namespace sound
