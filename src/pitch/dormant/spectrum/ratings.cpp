/*
 * Turns a note's overtones into a verdict along two paths that share one helper type. The coarse
 * path may confirm at once on two well-tuned overtones, then tests them one by one; the fine path
 * applies all its stopping rules first. Only when no rule has stopped a path does it count the
 * overtones in their places, choosing between confirmed and rejected. The helper refers to the
 * caller's spectrum and must not outlive it.
 */
#include "pitch/dormant/spectrum/ratings.h"

#include <algorithm>
#include <cmath>

#include "pitch/dormant/spectrum/spectral_note.h"
#include "pitch/note_table.h"

namespace pitch {
namespace {

/// One note's overtones under judgement. The limits are tuned by ear, in hundredths of a semitone.
struct Hearing {
    const Spectrum& spectrum;
    int n;
    std::vector<Overtone> ovts;
    bool strongestIsFundamental;

    int count() const { return static_cast<int>(ovts.size()); }
    int inRange() const { return static_cast<int>(std::ranges::count(ovts, true, &Overtone::check)); }
    double percent(int k) const { return ovts[k].percent; }
    double off(int k) const { return std::abs(percent(k)); }
    double prominence(int k) const { return ovts[k].mag / spectrum.avg_amps_without_sqrt; }

    /// Two overtones dead in tune under the strongest peak settle the matter.
    bool hasJoker() const { return count() > 1 && strongestIsFundamental && off(0) < 30 && off(1) < 30; }

    // Needs k below count(). No case reads an entry past k, so a note with two overtones is never
    // asked about a third.
    bool coarseRulesStopAt(int k) const {
        const int t = ovts[k].note;
        if (k >= 2 && t > 70 && off(k) > 200) return true;
        switch (k) {
            case 0:
                // The second clause also wants the miss to be wider than one bin, since a smaller
                // one may come from the grid: with 40 Hz bins a peak 30 Hz away does not trip it.
                return (t > 75 && off(0) > 100) ||
                       (strongestIsFundamental && off(0) > 180 &&
                        std::abs(ovts[0].freq - freqs(t)) > spectrum.resolution_bin);
            case 1:
                return (!ovts[0].check && !ovts[1].check && off(0) + off(1) > 200) ||
                       prominence(0) + prominence(1) < 3;
            case 2:
                // Three percentages of 60, 58 and 55 stop here by the first clause, while 60, 58
                // and 10 pass all four.
                return (firstTwoSharperThan(50) && percent(2) > 50) ||
                       (firstTwoSharperThan(70) && percent(2) < 0) ||
                       (firstTwoSharperThan(55) && percent(2) < -50) ||
                       (t < 76 && std::abs(percent(2) - percent(1)) > 210);
            default:
                return (percent(0) > 70 && percent(1) < 0 && percent(2) < 0 && percent(3) < 0) ||
                       (firstTwoSharperThan(60) && percent(2) > 0 && percent(3) > 0);
        }
    }

    bool firstTwoSharperThan(double limit) const { return percent(0) > limit && percent(1) > limit; }

    bool fineRulesStop() const {
        const auto isFarOff = [](const Overtone& overtone) { return std::abs(overtone.percent) > 300; };
        // The count must be tested first: the last three rules read the first two overtones
        // without asking whether they exist.
        return count() < spectralNote(n).ovts_to_test || std::ranges::any_of(ovts, isFarOff) ||
               fundamentalIsWrong() || octaveIsWrong() || balanceIsWrong();
    }

    bool fundamentalIsWrong() const {
        return ovts[0].mag < 0 || (n > 80 && (prominence(0) < 1 || off(0) > 40)) ||
               (n > 75 && off(0) > 100) || (n > 60 && off(0) > 135);
    }

    bool octaveIsWrong() const {
        return ovts[1].mag < 0 || off(1) > (n < 60 ? 100 : 150) ||
               (!ovts[1].check && (n > 80 || (!ovts[0].check && !strongestIsFundamental)));
    }

    /// An octave that towers over the fundamental was probably the key played.
    bool balanceIsWrong() const {
        // From note 60 an octave more than ten times as strong stops the rating; above note 80 any
        // stronger octave does.
        return (n < 84 && prominence(0) + prominence(1) < spectralNote(n).mags_rishonim) ||
               (n > 80 && ovts[1].mag > ovts[0].mag) || (n > 59 && ovts[1].mag > 10 * ovts[0].mag);
    }
};

Rating confirmedIf(bool condition) {
    return condition ? Rating::confirmed : Rating::rejected;
}

Rating rateFinely(const Spectrum& spectrum, int n, Evidence evidence, std::optional<int> reach) {
    const Hearing heard{spectrum, n, harmonicOvertones(spectrum, n, reach),
                        evidence.shift_of_strongest == PeakClass::fundamental};
    if (heard.fineRulesStop()) return Rating::stoppedEarly;
    const bool isClearLowNote = n < 60 && heard.strongestIsFundamental;
    // A low note led by its fundamental needs two overtones in place; others need four, or three
    // from note 80.
    return confirmedIf(heard.inRange() >= (isClearLowNote ? 2 : spectralNote(n).successful_ovts_demand));
}

}  // namespace

Rating manual_rate_note128(const Spectrum& spectrum, int midiNote, Evidence evidence) {
    Hearing heard{spectrum, midiNote, temperedOvertones(spectrum, midiNote),
                  evidence.shift_of_strongest == PeakClass::fundamental};
    if (heard.ovts.empty()) return Rating::rejected;
    // Comes before the rules because it disarms the first clause for overtone 1, and it can add
    // one to the final count.
    if (evidence.fundamental_autoCorr) heard.ovts[0].check = true;
    if (heard.hasJoker()) return Rating::confirmed;
    for (int k = 0; k < heard.count(); ++k) {
        if (heard.coarseRulesStopAt(k)) return Rating::stoppedEarly;
    }
    const bool missesAtMostOne = heard.inRange() >= heard.count() - 1;
    return confirmedIf(missesAtMostOne || (evidence.fundamental_autoCorr && heard.strongestIsFundamental));
}

Rating manual_rate_note(const Spectrum& spectrum, int midiNote, Evidence evidence) {
    return rateFinely(spectrum, midiNote, evidence, std::nullopt);
}

Rating manual_rate4(const Spectrum& spectrum, int midiNote, Evidence evidence) {
    return rateFinely(spectrum, midiNote, evidence, 2);
}

}  // namespace pitch
