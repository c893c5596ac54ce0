// The answer to "watch a video to continue?" when it comes from the system's own yes/no dialog rather
// than from the game's message box. The game asks in its message box at present.
#pragma once

#include "portrait/game_over.h"
#include "runtime/device/events.h"

namespace portrait {

/// Answers the question that was asked under the id `asked`: yes shows the rewarded video, whose reward
/// revives every continue; no goes back to the menu, with an ad there unless `choice`'s panel has shown
/// one. False, and nothing done, for the answer to another question.
bool answer_rewarded_question(const runtime::DialogAnswer& answer, int asked, const oBackContinue* choice);

}  // namespace portrait
