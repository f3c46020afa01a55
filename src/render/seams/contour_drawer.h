#pragma once

#include "render/seams/contour.h"

namespace vlx::VxRenderer {

/// Gives every pixel of an 8-bit mask to the layer.
void clearMask(StreamImage& mask);

/// The area of a contour: its own pixels and those it encloses an odd number of times. Parts that are only one row
/// high have none. All images are 8-bit grey and contain the contours.
class ContourDrawer {
public:
    /// Clears `image` and inverts the area of each contour, so that a contour inside another makes a hole.
    static void run(const std::vector<Contour>& contours, StreamImage& image);
    static void drawContour(StreamImage& image, const Contour& contour);

    /// Whether the area has a pixel that holds `value` like all its neighbours.
    static bool coversArea(const StreamImage& image, const Contour& contour, uint8_t value);

    /// Among the rows in which the area has a pixel of `value`, takes the one whose rightmost contour point has the
    /// lowest value: `start` becomes that point and `ref` the row's first such pixel. Changes nothing without one.
    static void findInContour(const StreamImage& image, const Contour& contour, uint8_t value, tpoint& start,
                              tpoint& ref);
};

} // namespace vlx::VxRenderer
