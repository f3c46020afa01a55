#pragma once

#include "core/math/rect.h"

#include <vector>

namespace vlx {

/// The values are stored in curve files.
enum class tCurveMode : int32_t {
    freeHand = 0, ///< the editor keeps a hand-drawn table; points render as a spline
    spline = 1,   ///< Catmull-Rom, held to 0..1
    lines = 2,
};

/// Samples a curve through control points into a table whose entry i stands for the input i / (size - 1). Points
/// belong in the unit square by rising x; whatever they are, nothing is written outside the table.
namespace ToneCurve {

/// The whole curve, level before the first and after the last point. Without points nothing is written.
void renderCurve(tCurveMode mode, const std::vector<tpointf>& points, float* table, int size);

/// The stretch from point i1 to point i2; i0 and i3 are the neighbours that shape a spline.
void renderSegment(int i0, int i1, int i2, int i3, tCurveMode mode, const std::vector<tpointf>& points, float* table,
                   int size);

void renderLine(int i1, int i2, const std::vector<tpointf>& points, float* table, int size);

} // namespace ToneCurve

} // namespace vlx
