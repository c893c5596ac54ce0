/*
 * Derives every row's place from one scroll offset and at most one expansion, so scrolling moves
 * all rows by changing a single number.
 */
#include "catalogue/list/row_column.h"

#include <algorithm>

namespace catalogue {
namespace {

/// The longest stride that stays short of the gap, so the list slows down as it comes home.
double strideWithin(double gap) {
    // A gap of 75 closes by 50, 20 and four times 1, and the last 1 stays because the comparison
    // is strict.
    for (const double stride : {50, 20, 10, 1}) {
        if (stride < gap) return stride;
    }
    return 0;
}

}  // namespace

double RowColumn::topOf(int row) const {
    const bool belowExpanded = expanded_item_id && row > *expanded_item_id;
    return top_ + row * collapsedHeight + (belowExpanded ? expanded_by : 0);
}

void RowColumn::sc_expand__item_zub(int row, const ListWindow& window) {
    expanded_item_id = row;
    expanded_by = window.expansion;
    // Needs the new expansion set first, since topOf(row + 1) is this row's bottom with it
    // included.
    top_ -= std::max(0.0, topOf(row + 1) - window.bottom);
}

void RowColumn::fitExpansion(const ListWindow& window) {
    if (expanded_item_id && expanded_by != window.expansion) sc_expand__item_zub(*expanded_item_id, window);
}

void RowColumn::snapFirstLastItems(const ListWindow& window) {
    if (count_ == 0) return;
    top_ -= strideWithin(top_ - window.top);

    const bool isShort = bottom() - top_ < window.screenBottom - window.top;
    if (isShort && top_ > window.top) return;
    if (bottom() < window.bottom) top_ += std::max(1.0, strideWithin(window.bottom - bottom()));
}

}  // namespace catalogue
