#pragma once

#include "core/expects.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace vlx::VxDetection {

/// A single-channel image, row after row without padding. It starts black and is at least 1 x 1.
template <typename Value>
struct GreyImage {
    GreyImage(int columns, int rows)
        : width(std::max(columns, 1)), height(std::max(rows, 1)), data(static_cast<size_t>(width) * height)
    {
    }

    /// Row `y`, which lies in the image.
    Value* row(int y)
    {
        VLX_EXPECTS(y >= 0 && y < height);
        return data.data() + static_cast<size_t>(y) * width;
    }
    const Value* row(int y) const { return const_cast<GreyImage*>(this)->row(y); }
    /// The pixel at column `x` of row `y`, both in the image, unchecked: this serves the loops over pixels, which
    /// check their range before they start.
    Value& at(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
    Value at(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<Value> data;
};

using floatImage = GreyImage<float>;
using LevelTable = std::array<uint8_t, 256>;

/// The 8-bit grey image that the feature detectors work on.
class byteImage : public GreyImage<uint8_t> {
public:
    using GreyImage::GreyImage;

    /// Bilinear sample; 0 outside the image.
    uint8_t interpol(float x, float y) const;
    byteImage resize(int newWidth, int newHeight) const;
    /// Adds a mirrored frame. The left and top edge pixels are repeated, the right and bottom ones are not; where the
    /// image is too small to be mirrored, the frame is black.
    byteImage makeBorder101(int border) const;

    /// Binomial smoothing in place. Pixels outside count as black, which darkens a frame two pixels wide.
    void gauss5x5();

    /// Maximum over a window that reaches `radius` pixels each way, clipped to the image.
    byteImage maximumFilter(int radius) const { return windowMaximum(radius, radius); }
    byteImage maximumFilter1x1() const { return windowMaximum(1, 1); }
    byteImage maximumFilter1x0() const { return windowMaximum(1, 0); }
    byteImage maximumFilter0x1() const { return windowMaximum(0, 1); }

    /// Edge strengths. The outermost pixels copy their inner neighbours; an image under 3 x 3 gives black.
    byteImage edgeDetect() const;
    /// Edges that are brighter above (or, `inverted`, below); the others give 0.
    byteImage horizontalEdgeDetect(bool inverted) const;
    /// Edges that are brighter on the left (or, `inverted`, on the right); the others give 0.
    byteImage verticalEdgeDetect(bool inverted) const;

    /// Stretches the levels so that the darkest and the brightest percent become `outLow` and `outHigh`.
    void spreadLevelsTo(int outLow, int outHigh);
    /// A gamma of 0 changes nothing.
    void applyGamma(double gamma);
    void applyExposure(double factor);
    /// Exposure applied to the square root of the levels.
    void applyNonlinearExposure(double factor) { applyExposure(factor * factor); }

private:
    byteImage windowMaximum(int radiusX, int radiusY) const;
    void applyTable(const LevelTable& table);
};

/// Maps `low`..`high` linearly to `outLow`..`outHigh`. A gamma of 0 leaves the table alone; others have no effect.
void fill_stretch_lut(LevelTable& lut, int low, int high, int outLow, int outHigh, double gamma);
/// The same along a power curve with exponent 1 / `gamma`.
void fill_stretch_lut_gamma(LevelTable& lut, int low, int high, int outLow, int outHigh, double gamma);

} // namespace vlx::VxDetection
