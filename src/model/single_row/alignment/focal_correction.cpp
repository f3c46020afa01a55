/*
 * Resamples an image through its plane projection and records the quadrilateral that holds content
 * in image.info. focal_correction() builds the projection from the unwarped image, fills a buffer
 * of the new width and the old height, swaps it in, and derives the corners from the same
 * projection. setFullCorners() fills the same two corner fields without touching pixels.
 */
#include "model/single_row/alignment/focal_correction.h"

#include "core/resample/interpolation.h"
#include "core/threads/thread_pool.h"
#include "photo/pano_image.h"

#include <optional>

namespace vlx::singlerow {
namespace {

/// The first pixel of a warped row that does not lie left of the source.
struct RowStart {
    int column;
    double sourceRow;
};

RowStart rowStart(const SRPlaneProjection& projection, int y)
{
    for (int x = 0; x < projection.getNewWidth(); ++x)
        if (const _tpointd source = projection.getPixel(x, y); source.x >= 0)
            return {x, source.y};
    // Column -1 marks a row that lies wholly left of the source; contentCorners() skips it.
    return {-1, 0};
}

/// Follows the left edge; the warp is symmetric, so the right one is its mirror image.
std::array<_tpointd, 4> contentCorners(const SRPlaneProjection& projection, int height, bool oldModel)
{
    constexpr int bottomMargin = 2;

    std::optional<tpoint> top, bottom;
    for (int y = 0; y < height; ++y) {
        const auto [column, sourceRow] = rowStart(projection, y);
        if (column < 0)
            continue;
        if (!top && sourceRow >= 0)
            top = {column, y};
        // The old model stops at the first row whose source has passed the lower edge, or at the
        // last row.
        if (oldModel && !bottom && (sourceRow >= height || y == height - 1))
            bottom = {column, y - bottomMargin};
        // The new model moves on with each row still inside the source and keeps the leftmost
        // column met: if row 95 is the last one inside, the bottom is 93.
        if (!oldModel && y > 0 && sourceRow < height)
            bottom = {bottom ? std::min(bottom->x, column) : column, y - bottomMargin};
    }

    const tpoint topLeft = top.value_or(tpoint{0, 0});
    tpoint bottomLeft = bottom.value_or(tpoint{0, height - 1});
    // Keeps the quadrilateral at least one row high, even if the margin lifts the bottom above the
    // top.
    bottomLeft.y = std::max(bottomLeft.y, topLeft.y + 1);
    const auto left = [](tpoint p) { return _tpointd{double(p.x), double(p.y)}; };
    // With a new width of 200, column 10 mirrors to 189. Column 150 would mirror to 49, so 151 is
    // taken to stay right of the left edge.
    const auto mirrored = [&](tpoint p) { return left({std::max(projection.getNewWidth() - 1 - p.x, p.x + 1), p.y}); };
    return {left(topLeft), mirrored(topLeft), mirrored(bottomLeft), left(bottomLeft)};
}

} // namespace

void focal_correction(PanoImage& image, const PlaneSettings& settings)
{
    const SRPlaneProjection projection(image, settings);
    tbaseImageData warped(projection.getNewWidth(), image.height(), image.pixelType());
    dispatchAmong<Pixel8, Pixel16>(image.pixelType(), [&]<class P>(P) {
        const auto sample = image.sampler<P>(tInterpolationMode::bilinear);
        parallelFor(0, warped.height(), [&, width = warped.width()](int y) {
            P* row = warped.row<P>(y);
            for (int x = 0; x < width; ++x) {
                const _tpointd source = projection.getPixel(x, y);
                row[x] = projection.applyVignetting(sample(source.x, source.y), source);
            }
        });
    });
    image.swap(warped);
    image.info.warped = true;
    image.info.corners = image.info.savedCorners = contentCorners(projection, image.height(), settings.oldModel);
}

void setFullCorners(PanoImage& image)
{
    const double width = image.width(), height = image.height();
    image.info.corners = image.info.savedCorners = {{{0, 0}, {width, 0}, {width, height}, {0, height}}};
}

} // namespace vlx::singlerow
