// The picker's grid: which instrument stands where, and how it looks. Cells are counted row by row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/draw/canvas.h"
#include "sound/bank.h"

namespace keyboard {

struct programPicker {
    sound::BankId instrumentNumber;
    std::string instrumentName;  ///< translated
    runtime::Sprite instrumentImage;
};

class InstrumentGrid {
public:
    InstrumentGrid();

    static runtime::Rect bounds();
    /// The grid's edges count as inside.
    static std::optional<int> cellAt(runtime::Point at);

    const programPicker& operator[](int cell) const { return programPickArray.at(cell); }
    runtime::Rect iconBox(int cell) const;
    void draw(runtime::Canvas& canvas, std::optional<int> highlighted) const;

private:
    std::vector<programPicker> programPickArray;
};

}  // namespace keyboard
