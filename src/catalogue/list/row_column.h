// Where the rows of the list stand: one under the other, at most one of them expanded.
#pragma once

#include <optional>

namespace catalogue {

/// The part of the screen that the list may fill.
struct ListWindow {
    double top = 0;
    double bottom = 0;  ///< above the banner, when that stands at the screen's bottom
    double screenBottom = 0;
    double expansion = 0;  ///< how much a row grows when it is expanded
};

class RowColumn {
public:
    static constexpr double collapsedHeight = 200;

    RowColumn() = default;
    RowColumn(int count, double top) : count_(count), top_(top) {}

    int count() const { return count_; }
    double top() const { return top_; }
    double bottom() const { return topOf(count_); }
    double topOf(int row) const;
    double heightOf(int row) const { return collapsedHeight + (isExpanded(row) ? expanded_by : 0); }
    bool isExpanded(int row) const { return expanded_item_id == row; }

    void moveBy(double distance) { top_ += distance; }
    /// Collapses any other row, and scrolls so that this one does not end below the window.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the rows' own name for it, used across the menu
    void sc_expand__item_zub(int row, const ListWindow& window);
    void collapse() { expanded_item_id.reset(); }
    /// Gives the expanded row its new size after a turn of the device.
    void fitExpansion(const ListWindow& window);
    /// One step of the rubber band that brings back a list that was pulled past an end.
    void snapFirstLastItems(const ListWindow& window);

private:
    int count_ = 0;
    double top_ = 0;
    std::optional<int> expanded_item_id;
    double expanded_by = 0;
};

}  // namespace catalogue
