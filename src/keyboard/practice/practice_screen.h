// Free practice: a piano with no song.
#pragma once

namespace keyboard {

/// Creates all that `rm_PRACTICE_PIANO` holds.
void setUpPracticeScreen();

}  // namespace keyboard
