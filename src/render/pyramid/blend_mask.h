#pragma once

#include "core/math/rect.h"
#include "core/stream/stream_image.h"
#include "render/pyramid/laplace_pyramid.h"

#include <algorithm>
#include <cstdint>

namespace vlx::VxRenderer {

/// Bilinear samples along one horizontal line of an 8-bit grey image. Pins its two rows while it lives, so it belongs
/// to the thread that made it.
class MaskRowSampler {
public:
    MaskRowSampler(StreamImage& image, float y, bool wrap);

    /// The value at pixel position `x`, truncated.
    uint8_t at(float x) const
    {
        const int column = static_cast<int>(x);
        const int left = columnInside(column);
        const int right = columnInside(column + 1);
        const float fraction = x - static_cast<float>(column);
        const float top = mix(upper[left], upper[right], fraction);
        const float bottom = mix(lower[left], lower[right], fraction);
        return static_cast<uint8_t>(std::clamp(mix(top, bottom, rowFraction), 0.0f, 255.0f));
    }

    /// The value, 0 .. 1, at `fx` (0 .. 1 across the image).
    float share(float fx) const { return at(fx * static_cast<float>(width)) / 255.0f; }

    /// What at() interpolates between, for code that samples many positions at once in the same way.
    struct Rows {
        const uint8_t* upper;
        const uint8_t* lower;
        int width;
        float rowFraction; ///< the weight of `lower`
    };
    Rows rows() const { return {upper.data(), lower.data(), width, rowFraction}; }

private:
    /// Exact for equal ends, so that a constant mask keeps its value.
    static float mix(float a, float b, float fraction) { return a + (b - a) * fraction; }

    int columnInside(int column) const
    {
        if (column >= 0 && column < width)
            return column;
        return wrap ? (column % width + width) % width : std::clamp(column, 0, width - 1);
    }

    LockedRow<const uint8_t> upper;
    LockedRow<const uint8_t> lower;
    int width;
    float rowFraction;
    bool wrap;
};

/// The seam of one projection step against the steps before it: 255 keeps what has been accumulated, 0 takes the
/// step. The seam creator makes it at a reduced size; blenders build its pyramid and sample that at any level.
class BlendMask {
public:
    static constexpr trect emptyrc{};

    BlendMask() = default;
    /// `mask` is 8-bit grey and has the size of the panorama's pyramid level `levelOffset`.
    BlendMask(std::unique_ptr<StreamImage> mask, const trect& rect, bool wrap, int levelOffset);

    /// Builds the Gauss pyramid of the mask for a panorama pyramid of `levels` levels; at least its level 0.
    void buildPyramid(int levels);
    /// Returns true when the mask or one of its levels had reported a failed disk transfer.
    bool freePyramid();

    /// The share of the accumulated image, 0 .. 1, at (fx, fy), both 0 .. 1 across the panorama, for the panorama's
    /// pyramid level `level`. Needs the pyramid; any number of threads may sample at once.
    float interpolatedMaskPixel(float fx, float fy, int level) const { return rowSampler(fy, level).share(fx); }
    /// The same for many pixels of one row.
    MaskRowSampler rowSampler(float fy, int level) const;

    std::unique_ptr<StreamImage> mask;
    trect rect = emptyrc; ///< the overlap, enlarged for the pyramid, in mask pixels
    int levelOffset = 0;
    bool wrap = false;

private:
    StreamPyramid maskPyramid;
};

} // namespace vlx::VxRenderer
