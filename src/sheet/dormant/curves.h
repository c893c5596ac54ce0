// Curves drawn toward one or two pulls, and a band between four corners. The sheet draws its ties from
// points that the layout gives them, and uses none of these at present.
#pragma once

#include <vector>

#include "runtime/draw/canvas.h"

namespace sheet {

/// The strip of a quadratic curve from `a` to `c` drawn toward `b`: `a`, the curve's points for t from
/// 0 to 1 in steps of `step`, and `c`.
std::vector<runtime::Point> curve3Points(runtime::Point a, runtime::Point b, runtime::Point c, double step);
/// The same for a cubic curve from `a` to `d` drawn toward `b` and `c`, in steps of 0.1.
std::vector<runtime::Point> curve4Points(runtime::Point a, runtime::Point b, runtime::Point c,
                                         runtime::Point d);

void draw_curve_3_points(runtime::Canvas& canvas, runtime::Point a, runtime::Point b, runtime::Point c,
                         double step, const runtime::Paint& paint);
void draw_curve_4_points(runtime::Canvas& canvas, runtime::Point a, runtime::Point b, runtime::Point c,
                         runtime::Point d, const runtime::Paint& paint);
/// Fills the triangles (p1, p2, p3) and (p2, p3, p4).
void draw_parallelogram(runtime::Canvas& canvas, runtime::Point p1, runtime::Point p2, runtime::Point p3,
                        runtime::Point p4, const runtime::Paint& paint);

}  // namespace sheet
