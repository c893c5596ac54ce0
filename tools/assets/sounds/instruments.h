// Records the sample files of the banks.
#pragma once

#include "runtime/audio/wav.h"
#include "sound/banks/bank_table.h"
#include "sounds/sound_font.h"

namespace sounds {

struct RecordedNote {
    runtime::Wav wav;
    double frequency = 0;  ///< As measured on the finished sample.
};

RecordedNote recordNote(SoundFont& font, const sound::BankRow& bank, const sound::SampleRange& sample);

runtime::Wav recordDrum(SoundFont& font, int key);

}  // namespace sounds
