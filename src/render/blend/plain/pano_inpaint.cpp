/*
 * Fills holes by shrinking the image, which narrows them, and growing it again. pullAndPush()
 * works on a pyramid of its own: the level operations of FmbBlendV2 turn a copy of the image into
 * differences, fillWithMean() closes what is still open at the top, and the collapse brings
 * colours back down. Only the holes of the caller's image are then written.
 */
#include "render/blend/plain/pano_inpaint.h"

#include "core/interface/pano_interface.h"
#include "render/blend/plain/fmb_blend_v2.h"
#include "render/pyramid/level_pixel.h"

namespace vlx {
namespace {

using namespace VxRenderer;

/// Replaces the empty pixels of `image` by `filling(x, y)`.
template <class P, class Filling>
void fillEmpty(StreamImage& image, Filling filling, const ProgressCallback& progress = {})
{
    // Rows may run on several threads at once, so `filling` must not change shared state.
    const auto fillRow = [&](int y) {
        const LockedRow<P> row(image, y);
        for (int x = 0; x < image.width(); ++x)
            if (!holdsData(row[x]))
                row[x] = filling(x, y);
    };
    parallelFor(0, image.height(), fillRow, progress);
}

template <class P>
void fillWithMean(StreamImage& level)
{
    // The fourth channel counts the covered pixels: each adds 1, whatever its own coverage.
    Float4 sum{};
    for (int y = 0; y < level.height(); ++y) {
        const LockedRow<const P> row(level, y);
        for (int x = 0; x < level.width(); ++x)
            if (holdsData(row[x]))
                sum += withFourth(loadLevelPixel(row[x]), 1.0f);
    }
    // A wholly empty level has no mean; it stays empty, which avoids a division by 0.
    if (sum[3] == 0)
        return;
    P mean = filledHole<P>();
    storeColour(mean, (P::isFloating ? sum : sum + 0.5f) / sum[3]);
    fillEmpty<P>(level, [&](int, int) { return mean; });
}

template <class P>
void pullAndPush(StreamImage& image, const BlenderOptions& options, bool wrap)
{
    constexpr int minLevelSize = 2;
    int levels = 0;
    int cappedLevels = 0;
    FmbBlendHelpers::calcLevels(levels, cappedLevels, image.width(), image.height(), wrap, minLevelSize);
    StreamPyramid pyramid;
    pyramid.alloc(levels, image.width(), image.height(), P::type, 0, 0, wrap, tDefaultPixel::transparentBlack);
    pyramid[0]->copyContent(&image);

    const LevelPlan plan{.input = pyramid, .output = pyramid, .wrap = wrap};
    BlenderStatus status;
    FmbV2Params params;
    createLevelData(params, plan, options);
    FmbBlendV2::reduceExpandStripe(laplaceType::Sub, image.height(), params, status);
    fillWithMean<P>(*pyramid[levels - 1]);
    // expand() needs fresh level records, not those the reduction has worked through; the pixels
    // stay in `pyramid`.
    createLevelData(params, plan, options);
    FmbBlendV2::expand(laplaceType::AddInpaint, params, levels - 2, status, options, /*finish=*/false);

    // Covered pixels keep their exact values, without the rounding of a trip through the pyramid.
    fillEmpty<P>(image, [&](int x, int y) { return LockedRow<const P>(*pyramid[0], y)[x]; });
}

} // namespace

bool PanoInpaint::fillColorRGBA16(StreamImage* image, const Pixel16& colour)
{
    // The rows are accessed as Pixel16 below, so other pixel types must be turned away first.
    if (image->pixelType() != tPixelType::rgba16 && image->pixelType() != tPixelType::rgbaSigned16)
        return false;
    fillEmpty<Pixel16>(
        *image, [&](int, int) { return colour; }, PanoInterface->progressProcs.setProgress);
    return true;
}

bool PanoInpaint::inpaint(StreamImage* image, const BlenderOptions& options, bool wrap)
{
    dispatchLevelPixel(image->pixelType(), [&]<class P>(P) { pullAndPush<P>(*image, options, wrap); });
    return true;
}

bool PanoInpaint::hasGap(StreamImage& level, int y)
{
    bool gap = false;
    dispatchLevelPixel(level.pixelType(), [&]<class P>(P) {
        const LockedRow<const P> row(level, y);
        gap = std::any_of(row.data(), row.data() + level.width(), [](const P& pixel) { return !holdsData(pixel); });
    });
    return gap;
}

} // namespace vlx
