// Judges from its overtones whether a spectrum is that of a note.
#pragma once

#include "pitch/dormant/spectrum/overtones.h"

namespace pitch {

enum class Rating {
    confirmed,
    rejected,      ///< too few overtones were in their places
    stoppedEarly,  ///< one of them showed that this is another note
};

/// What is known before the overtones are looked at.
struct Evidence {
    PeakClass shift_of_strongest = PeakClass::noFit;
    bool fundamental_autoCorr = false;  ///< a lag search has confirmed the fundamental
};

/// The rules for the coarse bins of 128 points.
Rating manual_rate_note128(const Spectrum& spectrum, int midiNote, Evidence evidence);

/// The stricter rules for 256 points.
Rating manual_rate_note(const Spectrum& spectrum, int midiNote, Evidence evidence);

/// The same, but each overtone is sought only two bins from its place.
Rating manual_rate4(const Spectrum& spectrum, int midiNote, Evidence evidence);

}  // namespace pitch
