#pragma once

#include "core/math/rect.h"
#include "geometry/projection_types.h"

#include <array>
#include <cstdint>

namespace vlx {

class tbaseImageData;

struct _histchannel {
    std::array<uint32_t, 256> bins{};
    double sdev = 0;
    double mean = 0;
    int32_t lo = 0; ///< Lowest bin that is not empty.
    int32_t hi = 0; ///< Highest bin that is not empty.
};

/// Counts the 8-bit colour values of an image's non-empty pixels. Deeper integer pixels count by their high byte,
/// floating-point ones as sRGB.
class Histogram {
public:
    enum Channel : int { red = 0, green = 1, blue = 2, grey = 3 };

    Histogram() = default;
    explicit Histogram(const tbaseImageData* image) : image(image) {}

    void resetChannels();
    void resetValues();
    /// Derives the statistics from the bins and `total`; does nothing while `total` is 0.
    void evaluate();

    /// Counts the whole image inside `crop`, mapping colour values through the 256 entries of `lut` when given.
    void calculate(const _CircularCrop& crop, const uint8_t* lut);
    /// Counts `area` (right and bottom exclusive) inside `crop`. An area outside the image only clears the bins.
    void calculate(const _CircularCrop& crop, trect area);

    const tbaseImageData* image = nullptr;
    std::array<_histchannel, 4> ch{};
    uint64_t total = 0; ///< Pixels counted; at least 1 after a calculation.

private:
    void count(const _CircularCrop& crop, const trect& area, const uint8_t* lut);
};

/// The grey counts of several images added up, each image's values first moved through an exposure table.
struct GreyLevels {
    /// Counts grey bin v of `histogram` as level `exposed[v]`.
    void add(const Histogram& histogram, const std::array<uint8_t, 256>& exposed);
    /// Below this level lies the darkest hundredth of the pixels; at most 100.
    int blackPoint() const;
    /// Above this level lies the brightest hundredth of the pixels; at least 170.
    int whitePoint() const;

    std::array<uint64_t, 256> counts{};
    uint64_t pixels = 0;
};

} // namespace vlx
