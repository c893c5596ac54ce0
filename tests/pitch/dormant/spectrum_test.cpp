/*
 * Checks the path from samples to a verdict: a shape cuts and fills the transform's input, the
 * bins become a spectrum with its strongest peaks, and the raters compare those peaks with the
 * awaited note. Hand-written bins pin down the peak search and the average, and plain frequencies
 * pin down how a peak is classed as a fundamental or an overtone.
 */
#include <gtest/gtest.h>

#include "pitch/dormant/spectrum/spectral_rater.h"
#include "support/tones.h"

namespace pitch {
namespace {

using support::record;

TEST(Spectrum, AToneIsPlacedBetweenTheBins) {
    const TransformShape shape;
    FFT generator(shape.sz_fft_bins);
    const Bins bins = generator.fft(shape.fill_fft_generator(record({}), 0));
    const Spectrum spectrum = setAmpsBins_from_generator3(bins, shape.resolution_bin());
    EXPECT_NEAR(spectrum.set_gauss(0)->freq, 440, 0.2);
    EXPECT_NEAR(spectrum.set_gauss(0)->mag, 8000 * 128 * 0.42659, 4000);
    EXPECT_FALSE(spectrum.getAmp_Of_Frequency(2001));
    EXPECT_FALSE(setAmpsBins_from_generator3(generator.fft({}), 1).set_gauss(0));
}

TEST(Spectrum, TheSecondPeakIsSoughtOffTheSlopesOfTheFirst) {
    const std::vector<std::complex<double>> bins{0, 5, 9, 9, 2, 1, 4, 1, 2, 3, 0};
    // The plain search takes the second 9, at index 3, although it belongs to the same hump as the
    // first.
    EXPECT_EQ(setAmpsBins_from_generator(bins, 1).strongest[1].max_bin_index, 3);
    Spectrum spectrum = setAmpsBins_from_generator3(bins, 1);
    spectrum.setAmpsBins_from_generator3b();
    EXPECT_EQ(spectrum.strongest[0].max_bin_index, 2);
    EXPECT_EQ(spectrum.strongest[1].max_bin_index, 6);
    // The strongest bin and its two neighbours (5, 9, 9) are left out: the other eight bins add up
    // to 13.
    EXPECT_DOUBLE_EQ(spectrum.avg_amps_without_sqrt, 13.0 / 8);
    EXPECT_TRUE(spectrum.check_if_unwished_peak_between_peaks(1, 2, 9));
    EXPECT_FALSE(spectrum.check_if_unwished_peak_between_peaks(2, 2, 9));
}

TEST(SpectralRating, ConfirmsTheNoteAndNotItsNeighbours) {
    for (const int played : {52, 60, 64}) {
        const auto tone = record({.note = played, .harmonics = 5});
        for (const int wished : {played - 2, played, played + 2}) {
            SpectralRater coarse, fine;
            // The coarse rater has its shape fitted to the wished note before it rates; the fine
            // one works with the default shape. Both are new for each pair, so no earlier rating
            // can colour the next.
            coarse.shape.fix_fft_details(wished);
            EXPECT_EQ(coarse.rate(tone, wished, 0) == Rating::confirmed, wished == played) << wished;
            EXPECT_EQ(fine.rateByTwoPeaks(tone, wished, 0) == Rating::confirmed, wished == played) << wished;
        }
    }
}

TEST(SpectralRating, ANoteOutsideTheSpectrumIsNotConfirmed) {
    // The 65 bins, 15.625 Hz apart, end at 64 * 15.625 = 1000 Hz, while note 100 lies near 2637
    // Hz.
    const Spectrum spectrum{std::vector(65, 1.0), 15.625, 1};
    EXPECT_EQ(manual_rate_note128(spectrum, 100, {PeakClass::fundamental, true}), Rating::rejected);
    EXPECT_EQ(manual_rate_note(spectrum, 100, {}), Rating::stoppedEarly);
}

TEST(Overtones, PeaksAreClassedAgainstTheAwaitedNote) {
    using enum PeakClass;
    // Note 69 is 440 Hz. A peak 40 Hz below still counts as the fundamental, though that is more
    // than one bin of 31.25 Hz; 50 Hz below does not.
    EXPECT_EQ(decide_shift_of_overtone_128(400, 69, 31.25), fundamental);
    EXPECT_EQ(decide_shift_of_overtone_128(390, 69, 31.25), belowFundamental);
    // 1320 is three times 440 and 1760 four times, but 660 is one and a half times and fits no
    // overtone.
    EXPECT_EQ(decide_shift_of_overtone_128(1320, 69, 31.25), octaveAndFifth);
    EXPECT_EQ(decide_shift_of_overtone(1760, 69, 15.625), twoOctaves);
    EXPECT_EQ(decide_shift_of_overtone(660, 69, 15.625), noFit);
    // The limits differ by direction: upward 7 semitones suffice and 6 do not, downward 24 suffice
    // and 20 do not.
    EXPECT_TRUE(is_fund_ovt_more(60, 67) && is_fund_ovt_more(60, 36));
    EXPECT_FALSE(is_fund_ovt_more(60, 66) || is_fund_ovt_more(60, 40));
}

}  // namespace
}  // namespace pitch
