#pragma once

#include "core/math/rect.h"

#include <array>

namespace vlx {
class PanoImage;
}

namespace vlx::singlerow {

/// How well two 8-bit or 16-bit images agree when one is displaced: the mean, over the pixels that neither lacks, of
/// the summed differences of 8-bit channels. Lower is better. Any thread may call.
class ImageCompare {
public:
    static constexpr double worstScore = 3 * 255; ///< also stands for too few pixels in common
    static constexpr double unusableTile = 1e7;
    static constexpr double nothingCompared = 1e6;

    struct AreaDifference {
        double mean; ///< `nothingCompared` without any pixel
        int64_t count;
    };

    /// With the top-left corner of `b` at `position` in `a`.
    static double compare(const PanoImage& a, const PanoImage& b, tpoint position);
    /// The same. `withSpread` judges mainly by how much the differences vary, which forgives another exposure.
    static double std_compare(const PanoImage& a, const PanoImage& b, tpoint position, bool withSpread);
    /// The same over the pixels of `a` inside `within` only; the share of them that must have pixels to compare is
    /// still taken of all that the images share.
    static double std_compare(const PanoImage& a, const PanoImage& b, tpoint position, bool withSpread,
                              const trect& within);

    /// How alike the overlap of `a` and `b` is, with the top-left corner of `b` at `position` in `a`: the correlation
    /// of their grey values, from -1 to 1, higher is better. Unlike a difference it does not favour a place where both
    /// show blank paper, which any place of it fits. 0 where too little is shared or it is all one value.
    static double correlation(const PanoImage& a, const PanoImage& b, tpoint position);

    /// Compares `area` of `a` with what lies `shift` further on in `b`. `dark` spreads the dark values first.
    static AreaDifference differenz(const PanoImage& a, const PanoImage& b, const trect& area, tpoint shift, bool dark);
    /// Compares two rectangles of `size` that lie `size` plus `inA` and `inB` from the images' corners. The distance
    /// between them costs a penalty, the more the less `detail` they have.
    /// At least `unusableTile` with too few pixels in common.
    static double tile_compare(const PanoImage& a, const PanoImage& b, tpoint inA, tpoint inB, tpoint size, int detail,
                               bool dark);

    /// The table by which dark values are spread.
    static const std::array<uint8_t, 256>& Gamma18();
};

/// The first of the lowest scores seen, if any was below the one it starts with.
struct BestShift {
    double score;
    tpoint shift{};

    void consider(double candidateScore, tpoint candidate)
    {
        if (candidateScore < score)
            *this = {candidateScore, candidate};
    }
};

/// The largest power of two by which `side` can be divided without falling below `smallest`.
constexpr int reductionFor(int side, int smallest)
{
    int reduction = 1;
    while ((side /= 2) >= smallest)
        reduction *= 2;
    return reduction;
}

} // namespace vlx::singlerow
