// What the spectral rating asks of each note, and the shape of the transform that looks for it.
#pragma once

#include <vector>

#include "pitch/dormant/band.h"
#include "pitch/samples.h"

namespace pitch {

struct SpectralNote {
    Band range;  ///< where its peak may lie; wider for low notes, which lie closer than the bins
    int sz_fft_for_note;
    int shorten_smprt;
    int attackSamples;  ///< the hammer's noise, skipped before a window
    int ovts_to_test;
    int successful_ovts_demand;
    double mags_rishonim;  ///< how far the first two overtones must stand above the average bin
};

SpectralNote spectralNote(int midiNote);

struct TransformShape {
    int sz_fft_bins = 256;
    int shorten_smprt = 4;  ///< one sample in so many is taken, so that few points span a low note

    double resolution_bin() const { return static_cast<double>(sampleRate) / span(); }
    int span() const { return sz_fft_bins * shorten_smprt; }

    void fix_fft_details(int wished);
    void restore_smprt(int wished);

    /// The transform's input from `start`: fewer than `sz_fft_bins` values if the samples end first.
    std::vector<double> fill_fft_generator(Samples samples, int start) const;
};

}  // namespace pitch
