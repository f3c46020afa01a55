/*
 * Holds the pixel operations that work on a whole image: cutting out a part, relief, marking or
 * clearing pixels, and conversion to grey. Each operation picks its pixel type once through a
 * dispatcher and then runs a typed loop, in parallel over rows except for the plain copy in
 * crop(). Row tasks write only to their own row, which is what lets them run without locks.
 */
#include "photo/pano_image.h"

#include "color/internal_cms.h"
#include "core/threads/thread_pool.h"
#include "photo/features/byte_image.h"

#include <cstring>
#include <numeric>

namespace vlx {
namespace {

template <class P>
bool isMarkedInvalid(const P& pixel)
{
    return pixel[channel::alpha] == P::emptyAlpha;
}

/// Three parts relief, centred on middle grey, and one part the left neighbour's own colour.
template <class P>
P embossed(const P& left, const P& above, const P& right, const P& below)
{
    // An empty left neighbour makes the result empty, so the mask moves one pixel to the right
    // together with the picture.
    if (isMarkedInvalid(left))
        return left;
    constexpr int middle = (P::maxValue + 1) / 2;
    P result = left;
    for (int c = 0; c < 3; ++c) {
        const auto value = [&](const P& neighbour) -> int {
            // An empty neighbour is replaced by the left colour, so the border of a masked area
            // does not show up as a steep edge.
            return isMarkedInvalid(neighbour) ? left[c] : neighbour[c];
        };
        // On an even 8-bit area of value 100 the slope is 0 and the relief 128, which gives (100 +
        // 384) / 4 = 121. The clamp keeps the relief within 0 to 255, so the mixed value fits the
        // component.
        const int slope = value(above) + left[c] - value(below) - value(right);
        const int relief = std::clamp(slope, -middle, middle - 1) + middle;
        result[c] = static_cast<typename P::Component>((left[c] + 3 * relief) / 4);
    }
    return result;
}

// Does nothing for an image whose pixels were freed. `change` is run from several threads at once,
// so it must not modify shared state.
template <class P, class Change>
void changeEachPixel(tbaseImageData& image, Change change)
{
    if (image.hasMemory())
        parallelFor(0, image.height(), [&](int y) { std::for_each_n(image.row<P>(y), image.width(), change); });
}

using GreyWeights = std::array<double, 3>;
// Colour channels are stored blue, green, red, so the smallest weight comes first.
constexpr GreyWeights lumaWeights{0.114, 0.587, 0.299};
constexpr GreyWeights evenWeights{0.3333, 0.3333, 0.3333};

/// On the 8-bit scale, with the half level added that makes truncation round.
template <class P>
double greyLevel(const P& pixel, const GreyWeights& weights, const InternalCMS& cms)
{
    if constexpr (P::isFloating) {
        return greyLevel(cms.convertPixel<Pixel8>(pixel), weights, cms);
    } else {
        constexpr double toByteScale = 256.0 / (P::maxValue + 1);
        return (weights[0] * pixel[0] + weights[1] * pixel[1] + weights[2] * pixel[2]) * toByteScale + 0.5;
    }
}

// The half level added for rounding can push white past the range: 255 becomes 255.5, which is
// limited to 255 before the cast.
uint8_t toByte(double level)
{
    return static_cast<uint8_t>(std::min(level, 255.0));
}

} // namespace

std::unique_ptr<PanoImage> PanoImage::crop(trect area) const
{
    // The corners may come in either order. After clipping, 1 is added to turn the inclusive right
    // and bottom into exclusive ones: columns 90 to 120 of an image 100 wide become 90 to 100, ten
    // columns.
    const auto [left, right] = std::minmax(area.left, area.right);
    const auto [top, bottom] = std::minmax(area.top, area.bottom);
    const trect inside{std::max(left, 0), std::max(top, 0), std::min(right, width() - 1) + 1,
                       std::min(bottom, height() - 1) + 1};
    if (inside.isEmpty())
        return nullptr;

    auto part = std::make_unique<PanoImage>(inside.width(), inside.height(), pixelType());
    part->profile = profile;
    const size_t skipped = static_cast<size_t>(inside.left) * bytesPerPixel();
    for (int y = 0; y < part->height(); ++y)
        std::memcpy(part->getLine(y), getLine(inside.top + y) + skipped, part->rowBytes());
    return part;
}

void PanoImage::emboss()
{
    dispatchAmong<Pixel8, Pixel16>(pixelType(), [&]<class P>(P) {
        // The relief needs a second image, since each pixel reads neighbours that must still hold
        // their original values. At the edges the nearest pixel inside stands in for the missing
        // neighbour.
        tbaseImageData relief(width(), height(), pixelType());
        parallelFor(0, height(), [&, last = width() - 1](int y) {
            const P* above = row<P>(std::max(y - 1, 0));
            const P* level = row<P>(y);
            const P* below = row<P>(std::min(y + 1, height() - 1));
            P* target = relief.row<P>(y);
            for (int x = 0; x <= last; ++x)
                target[x] = embossed(level[std::max(x - 1, 0)], above[x], level[std::min(x + 1, last)], below[x]);
        });
        swap(relief);
    });
}

void PanoImage::_invalidate()
{
    dispatchAmong<Pixel8, Pixel16>(pixelType(), [&]<class P>(P) {
        changeEachPixel<P>(*this, [](P& pixel) {
            // The 16-bit limit is 255 * 256 = 65280 per channel, so values slightly below full
            // scale also count as white. Only the sum is tested: 65535, 65535 and 64770 just reach
            // it.
            constexpr int white = P::type == tPixelType::rgba8 ? 0xFF : 0xFF00;
            const int sum = pixel[0] + pixel[1] + pixel[2];
            if (sum == 0 || sum >= 3 * white)
                pixel.setEmpty();
        });
    });
}

void PanoImage::clearMask()
{
    dispatchRgba(pixelType(), [&]<class P>(P) { changeEachPixel<P>(*this, [](P& pixel) { pixel.setOpaque(); }); });
}

void PanoImage::clearPixels()
{
    dispatchRgba(pixelType(), [&]<class P>(P) { changeEachPixel<P>(*this, [](P& pixel) { pixel = P::invalid(); }); });
}

std::unique_ptr<VxDetection::byteImage> PanoImage::tobyteImage(bool luma, InternalCMS& cms, int& mean) const
{
    auto grey = std::make_unique<VxDetection::byteImage>(width(), height());
    // Avoids dividing by a width or height of zero below; the mean is then a middle grey.
    if (bounds().isEmpty()) {
        mean = 127;
        return grey;
    }

    const GreyWeights weights = luma ? lumaWeights : evenWeights;
    // One sum per row keeps the threads apart. The sums use the unrounded levels, which already
    // contain the half level, so the mean is rounded as well.
    std::vector<double> rowSums(height());
    dispatchRgba(pixelType(), [&]<class P>(P) {
        parallelFor(0, height(), [&, columns = width()](int y) {
            const P* source = row<P>(y);
            uint8_t* target = grey->row(y);
            double sum = 0;
            for (int x = 0; x < columns; ++x) {
                const double level = greyLevel(source[x], weights, cms);
                target[x] = toByte(level);
                sum += level;
            }
            rowSums[y] = sum;
        });
    });
    mean = toByte(std::accumulate(rowSums.begin(), rowSums.end(), 0.0) / width() / height());
    return grey;
}

} // namespace vlx
