/*
 * Derives from a note's number the limits its rating uses, and cuts the transform's input to
 * match. Decimation is what adapts: the lowest notes take every eighth sample, so the same number
 * of points covers a longer time with finer bins.
 */
#include "pitch/dormant/spectrum/spectral_note.h"

#include <algorithm>
#include <cmath>

#include "pitch/note_table.h"

namespace pitch {
namespace {

Band toleranceOf(int midiNote) {
    const double flat = midiNote < 56 ? 0.95 : midiNote < 60 ? 0.85 : 0.75;
    const double sharp = midiNote < 56 ? 0.75 : midiNote < 60 ? 0.7 : 0.6;
    const Note& pitch = note(midiNote);
    return {std::lerp(pitch.freq, pitch.freq_lower, flat), std::lerp(pitch.freq, pitch.freq_upper, sharp)};
}

// The steps are an octave apart, so halving the decimation offsets the doubled frequency: notes
// 58, 70 and 82 fall at the same place among the bins.
int decimationOf(int midiNote) {
    if (midiNote < 58) return 8;
    if (midiNote < 70) return 4;
    return midiNote < 82 ? 2 : 1;
}

}  // namespace

SpectralNote spectralNote(int midiNote) {
    const bool isHigh = midiNote > 79;
    return {.range = toleranceOf(midiNote),
            .sz_fft_for_note = 128,
            .shorten_smprt = decimationOf(midiNote),
            .attackSamples = isHigh ? 0 : 375,
            .ovts_to_test = isHigh ? 4 : 5,
            .successful_ovts_demand = isHigh ? 3 : 4,
            .mags_rishonim = 10};
}

void TransformShape::fix_fft_details(int wished) {
    sz_fft_bins = spectralNote(wished).sz_fft_for_note;
    restore_smprt(wished);
}

void TransformShape::restore_smprt(int wished) {
    shorten_smprt = decimationOf(wished);
}

std::vector<double> TransformShape::fill_fft_generator(Samples samples, int start) const {
    start = std::max(0, start);
    std::vector<double> input;
    // With 128 points and a decimation of 4 this spans 512 samples; if only 100 remain, 25 values
    // come out.
    for (int i = start; i < std::min(start + span(), lengthOf(samples)); i += shorten_smprt) {
        input.push_back(samples[i]);
    }
    return input;
}

}  // namespace pitch
