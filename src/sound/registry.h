// Every instrument of the game: the way from a General MIDI program to a bank, and on to its sounds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sound/bank.h"

namespace sound {

/// Reads all the banks from the included files. Start-up calls it once.
void create_array2D_program_data();

/// Gives the bytes of an included file.
using FileReader = std::function<std::optional<std::string>(std::string_view path)>;
void create_array2D_program_data(const FileReader& read);

/// The bank of a program from 1 to 128. Program 0 is the drum kit; one without a bank is the piano.
BankId getProgram(int program);

/// The translation key of a bank's name; empty for a number that is no bank.
std::string_view getProgram_name(BankId bank);

// A number that is no bank reads as the silence bank.
const general_programInfo& program_general_info(BankId bank);
const soundOf_loopableInstrument& programData(BankId bank, int note);

}  // namespace sound
