// Reads a file that a person played, before it is engraved: where its bars begin, which onsets are one
// chord or one downbeat, and what offset the player added. It takes a score and returns the score that the
// engraver writes as it is given.
#pragma once

#include "sheet/score.h"

namespace sheet {

Score readPlayed(Score score);

/// A time signature that the sheet can write.
bool isUsableTime(int numerator, int denominator);
double measureOf(int numerator, int denominator);

/// The silence before the opening signature: nothing, or a short measure of its own.
enum class Before { nothing, shortMeasure, fromTheStart };
Before beforeTheOpening(double from, double measure, double beat);

}  // namespace sheet
