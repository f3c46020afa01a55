/*
 * Evens out the colours of one image row by moving its pixels toward a single mean colour. The
 * three public functions choose the kind of mean and each pixel's pull; pullTowardMean resolves
 * the pixel type and locks the row, and pullRow does the arithmetic. It works in two passes, so
 * the mean comes from the row as it was before any pixel moved.
 */
#include "render/blend/pole_rows.h"

#include "core/stream/stream_image.h"
#include "render/pyramid/level_pixel.h"

#include <span>

namespace vlx::VxRenderer {
namespace {

constexpr float nearlyTransparent = 0.00391f;
constexpr float gapOpacity = 0.005f;

enum class FloatingMean { arithmetic, signedRootMeanSquare };

template <class P, class Pull>
void pullRow(std::span<P> row, FloatingMean kind, Pull pullOf)
{
    // Integer pixels take the plain mean even when the signed root mean square is asked for.
    const bool squares = P::isFloating && kind == FloatingMean::signedRootMeanSquare;
    Float4 sum{};
    for (const P& pixel : row) {
        if (pixel.isEmpty())
            continue;
        const Float4 colour = toFloat4(pixel);
        // The fourth component counts pixels, so alpha does not weigh the mean. Squares keep their
        // sign: 3 and -1 sum to 9 - 1 = 8, giving a mean of 2 instead of 1.
        sum += withFourth(squares ? colour * absolute(colour) : colour, 1.0f);
    }
    // A row without data has no mean, and dividing by its count would be a division by zero.
    if (sum[3] == 0)
        return;
    Float4 mean = sum / sum[3];
    if (squares)
        mean = mean < 0 ? -squareRoot(-mean) : squareRoot(mean);

    for (P& pixel : row) {
        const float pull = pixel.isEmpty() ? 0.0f : pullOf(pixel);
        if (pull > 0)
            storeColour(pixel, toFloat4(pixel) * (1.0f - pull) + mean * pull + (P::isFloating ? 0.0f : 0.5f));
    }
}

/// Moves each pixel that holds data by the share `pullOf(pixel)` toward the mean of those pixels.
template <class Pull>
void pullTowardMean(StreamImage& level, int y, FloatingMean kind, Pull pullOf)
{
    // Rebuilt signed levels hold nothing negative.
    const tPixelType type = level.pixelType() == tPixelType::rgbaSigned16 ? tPixelType::rgba16 : level.pixelType();
    dispatchAmong<Pixel16, PixelHalf, PixelFloat>(type, [&]<class P>(P) {
        const LockedRow<P> row(level, y);
        pullRow(std::span(row.data(), level.width()), kind, pullOf);
    });
}

} // namespace

void poleAdjustMixLine(StreamImage& level, int y, float keep)
{
    pullTowardMean(level, y, FloatingMean::signedRootMeanSquare, [keep]<class P>(const P& pixel) {
        // Only PixelFloat is exempt here; PixelHalf, though floating too, moves at every opacity.
        return std::is_same_v<P, PixelFloat> && pixel.opacity() >= nearlyTransparent ? 0.0f : 1.0f - keep;
    });
}

void poleAdjustMixLineAlpha(StreamImage& level, int y, float keep, float opaqueScale)
{
    pullTowardMean(level, y, FloatingMean::signedRootMeanSquare, [=](const auto& pixel) {
        // With `keep` 0.2 and `opaqueScale` 0.5, nearly transparent pixels move by 0.8 and the
        // others by 0.4.
        return (pixel.opacity() < nearlyTransparent ? 1.0f : std::min(opaqueScale, 1.0f)) * (1.0f - keep);
    });
}

void interpolateGapsInLine(StreamImage& level, int y, float pull)
{
    pullTowardMean(level, y, FloatingMean::arithmetic,
                   [pull](const auto& pixel) { return pixel.opacity() < gapOpacity ? pull : 0.0f; });
}

} // namespace vlx::VxRenderer
