/*
 * Resolves programs and banks through an index built once from the bank table, and keeps the
 * loaded notes in global.programData at the same row positions. Lookups outside the known ranges
 * fall back to the piano, the silence bank or an empty sound, so callers need no checks of their
 * own.
 */
#include "sound/registry.h"

#include <algorithm>

#include "runtime/engine.h"
#include "sound/banks/bank_loader.h"
#include "sound/banks/bank_table.h"
#include "sound/global.h"

namespace sound {
namespace {

constexpr int programCount = 128;

/// The bank table turned round, so that no note has to search it.
struct Index {
    std::array<BankId, programCount + 1> bankOfProgram;
    std::array<std::size_t, silenceBank + 1> rowOfBank;
};

// Both arrays are filled with their fallbacks first, and the rows then overwrite what they claim.
// Program 8 ends up at bank 25, while program 81, which no row lists, stays with the piano.
Index map_channels_to_programs() {
    const auto& table = bankTable();
    Index index;
    index.bankOfProgram.fill(pianoBank);
    index.rowOfBank.fill(std::ranges::find(table, silenceBank, &BankRow::id) - table.begin());
    for (std::size_t row = 0; row < table.size(); ++row) {
        index.rowOfBank[table[row].id] = row;
        for (const int program : table[row].programs) index.bankOfProgram[program] = table[row].id;
    }
    return index;
}

const Index& bankIndex() {
    static const Index index = map_channels_to_programs();
    return index;
}

std::size_t rowOf(BankId bank) {
    return bankIndex().rowOfBank[bank >= 0 && bank < silenceBank ? bank : silenceBank];
}

}  // namespace

void create_array2D_program_data() {
    create_array2D_program_data([](std::string_view path) { return runtime::files().readIncluded(path); });
}

// Clearing first keeps a second load from appending rows behind the old ones, which the index
// would never reach.
void create_array2D_program_data(const FileReader& read) {
    const BankLoader loader(read);
    global.programData.clear();
    for (const BankRow& bank : bankTable()) global.programData.push_back(loader.load(bank));
}

BankId getProgram(int program) {
    return program >= 0 && program <= programCount ? bankIndex().bankOfProgram[program] : pianoBank;
}

std::string_view getProgram_name(BankId bank) {
    const BankRow& row = bankTable()[rowOf(bank)];
    // An unknown bank resolves to the silence row, whose id differs, so it gets no name.
    return row.id == bank ? row.nameKey : "";
}

const general_programInfo& program_general_info(BankId bank) {
    return bankTable()[rowOf(bank)].rules;
}

const soundOf_loopableInstrument& programData(BankId bank, int note) {
    static const soundOf_loopableInstrument nothing;
    if (global.programData.empty() || note < 0 || note > highestBankNote) return nothing;
    return global.programData[rowOf(bank)][note];
}

}  // namespace sound
