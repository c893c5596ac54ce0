// Where the tabs stand: side by side in a strip that is dragged, and glides to show the selected tab.
#pragma once

#include "runtime/geometry.h"

namespace catalogue {

class TabStrip {
public:
    TabStrip(int count, double tabWidth) : count_(count), tabWidth_(tabWidth) {}

    int count() const { return count_; }
    /// The left edge of tab 0.
    double offset() const { return offset_; }
    runtime::Rect boxOf(int tab) const;

    void moveBy(double distance) { offset_ += distance; }
    /// One frame of the glide that brings the tab to its place. True once it is there.
    bool glideTo(int tab, runtime::Size screen);
    /// One frame of the glide that brings back a strip that was pulled past an end.
    void glideInside(runtime::Size screen);

private:
    double placeOf(int tab, runtime::Size screen) const;
    double nearestInside(double offset, runtime::Size screen) const;
    bool glideToOffset(double target);

    int count_;
    double tabWidth_;
    double offset_ = 0;
};

}  // namespace catalogue
