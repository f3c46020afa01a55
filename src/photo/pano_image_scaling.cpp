/*
 * Makes reduced or resized copies of a panorama, each returned to the caller as its owner.
 * Reductions by a whole factor go through averageBlocks(), which settles the pixel types once and
 * has averageArea() work out each target pixel on its own, so rows can be filled in parallel. A
 * free target size goes either to tImageScale, with colour management, or to a quick sampler that
 * reads one position per target pixel.
 */
#include "photo/pano_image.h"

#include "core/resample/interpolation.h"
#include "core/threads/thread_pool.h"
#include "photo/resample/image_scale.h"

namespace vlx {
namespace {

/// The mean colour of the non-empty pixels in the square at `corner`, each brightened by `offset`.
template <class From, class To>
To averageArea(const tbaseImageData& image, tpoint corner, int size, int offset)
{
    // Clipping lets a block at the right or lower edge average the pixels it has. With a width of
    // 10 and blocks of 4, the third block begins at 8 and covers just columns 8 and 9.
    const trect block = trect{corner.x, corner.y, corner.x + size, corner.y + size}.intersected(image.bounds());
    std::array<int64_t, 3> sums{};
    int64_t count = 0;
    for (int y = block.top; y < block.bottom; ++y) {
        const From* row = image.row<From>(y);
        for (int x = block.left; x < block.right; ++x) {
            if (row[x][channel::alpha] == From::emptyAlpha)
                continue;
            // Clamping comes before summing, so a brightened pixel saturates instead of lifting
            // the mean beyond maxValue.
            for (int c = 0; c < 3; ++c)
                sums[c] += std::clamp(row[x][c] + offset, 0, From::maxValue);
            ++count;
        }
    }
    if (count == 0)
        return To::invalid();
    const auto mean = [&](int c) { return static_cast<typename From::Component>(sums[c] / count); };
    // The mean is taken at the source depth and converted afterwards. Alpha 0 makes it fully
    // opaque, even where partly transparent pixels went in.
    return convertDepth<To>(From{mean(0), mean(1), mean(2), 0});
}

/// Fills `target` with the averages of blocks counted from `origin`. Blocks that begin outside are empty.
void averageBlocks(const tbaseImageData& source, tbaseImageData& target, tpoint origin, int size, int offset)
{
    dispatchAmong<Pixel8, Pixel16>(source.pixelType(), [&]<class From>(From) {
        dispatchAmong<Pixel8, Pixel16>(target.pixelType(), [&]<class To>(To) {
            parallelFor(0, target.height(), [&](int y) {
                To* row = target.row<To>(y);
                for (int x = 0; x < target.width(); ++x) {
                    const tpoint corner = origin + tpoint{x, y} * size;
                    row[x] = source.bounds().contains(corner) ? averageArea<From, To>(source, corner, size, offset)
                                                              : To::invalid();
                }
            });
        });
    });
}

} // namespace

std::unique_ptr<PanoImage> PanoImage::scale(int newWidth, int newHeight, bool reportProgress,
                                            const ProgressCallback& progress, InternalCMS& cms, tPixelType type)
{
    auto scaled = std::make_unique<PanoImage>(newWidth, newHeight, type == tPixelType::none ? pixelType() : type);
    tImageScale::scaleImage(this, scaled.get(), tInterpolationMode::bicubicNormal, cms, nullptr, reportProgress,
                            progress);
    scaled->profile = profile;
    return scaled;
}

std::unique_ptr<PanoImage> PanoImage::scale(int factor, bool to8bit, bool roundUp) const
{
    factor = std::max(factor, 1);
    // A width of 10 with factor 4 gives 2 blocks, which leave out columns 8 and 9, or 3 when
    // rounding up. An image narrower than the factor still gets one block.
    const auto blocks = [&](int pixels) { return std::max(1, (pixels + (roundUp ? factor - 1 : 0)) / factor); };
    auto scaled =
        std::make_unique<PanoImage>(blocks(width()), blocks(height()), to8bit ? tPixelType::rgba8 : pixelType());
    averageBlocks(*this, *scaled, {0, 0}, factor, /*offset=*/0);
    return scaled;
}

std::unique_ptr<PanoImage> PanoImage::scale2tile(trect area, int factor, int offset) const
{
    factor = std::max(factor, 1);
    auto tile = std::make_unique<PanoImage>(std::max(1, area.width() / factor), std::max(1, area.height() / factor),
                                            tPixelType::rgba8);
    averageBlocks(*this, *tile, {area.left, area.top}, factor, offset);
    return tile;
}

std::unique_ptr<PanoImage> PanoImage::fastDownScale8bit(int newWidth, int newHeight)
{
    auto scaled = std::make_unique<PanoImage>(newWidth, newHeight, tPixelType::rgba8);
    const double stepX = static_cast<double>(width()) / newWidth, stepY = static_cast<double>(height()) / newHeight;
    // Samples sit a quarter into each step: with a step of 4, pixel 1 reads position 1.25 * 4 = 5.
    constexpr double phase = 0.25;
    // This changes the image's own mode and must come before sampler(), which is given none.
    setInterpolator(tInterpolationMode::bilinear);
    dispatchAmong<Pixel8, Pixel16>(pixelType(), [&]<class P>(P) {
        const auto sample = sampler<P>();
        parallelFor(0, newHeight, [&](int y) {
            Pixel8* target = scaled->row<Pixel8>(y);
            for (int x = 0; x < newWidth; ++x)
                target[x] = convertDepth<Pixel8>(sample((x + phase) * stepX, (y + phase) * stepY));
        });
    });
    return scaled;
}

} // namespace vlx
