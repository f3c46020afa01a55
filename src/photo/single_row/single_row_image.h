#pragma once

#include "core/math/rect.h"

#include <array>
#include <cstdint>

namespace vlx {
class PanoImage;
}

namespace vlx::singlerow {

/// What the single-row engine knows about one image. Lengths are pixels of that image.
struct SingleRowInfo {
    /// Forgets the geometry and keeps the exposure tables.
    void reset()
    {
        *this = {.exposureLutValid = exposureLutValid,
                 .exposureLut = exposureLut,
                 .matchLutValid = matchLutValid,
                 .matchLut = matchLut};
    }

    bool exposureLutValid = false;
    std::array<uint8_t, 256> exposureLut{}; ///< Applied when the row is rendered or previewed.
    bool matchLutValid = false;
    std::array<uint8_t, 256> matchLut{}; ///< Histograms are taken through it while exposures are matched.

    int32_t posX = 0; ///< The top-left corner in the plane of the row.
    int32_t posY = 0;
    int32_t overlapWidth = 0; ///< Columns shared with the left neighbour.
    int32_t offsetY = 0;      ///< Rows by which the top lies below the left neighbour's.

    bool warped = false;              ///< The focal correction has been applied.
    bool overlapBlended = false;      ///< The overlap with the left neighbour is blended into both images.
    bool overlapCheckPending = false; ///< That overlap still has to be limited to the maximum width.

    std::array<_tpointd, 4> corners{};      ///< The valid area of the warped image, clockwise from top left.
    std::array<_tpointd, 4> savedCorners{}; ///< The same before any columns were cut.
    int32_t cropLeft = 0;                   ///< Columns cut by limiting the overlaps.
    int32_t cropRight = 0;
};

/// Binds the single-row state to the image that carries it.
class SingleRowImage {
public:
    explicit SingleRowImage(PanoImage* image = nullptr) : image(image) {}

    PanoImage* image;
    SingleRowInfo info;
};

} // namespace vlx::singlerow
