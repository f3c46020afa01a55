// Copying, turning and mirroring whole images.

#include "core/interface/pano_interface.h"
#include "core/resample/interpolation.h"
#include "core/stream/stream_image.h"
#include "photo/resample/image_scale.h"
#include "photo/resample/scaled_formats.h"
#include "photo/resample/swap_errors.h"

#include "core/resample/interpolation.h"
#include <cmath>
#include <cstring>

namespace vlx {
namespace {

using VxRenderer::StreamImage;

void resize(StreamImage& image, int width, int height)
{
    image.realloc(width, height);
}

void resize(tbaseImageData& image, int width, int height)
{
    // Memory that already has the right size is kept. The pixel type stays the target's own,
    // whatever the source has.
    if (!image.hasMemory() || image.width() != width || image.height() != height)
        image.init(width, height, image.pixelType());
}

/// Has `render(pixel, source, result)` fill a new image of the same kind and type, which then takes the image's place.
template <class Render>
bool replaceImage(tbaseImageProperties& anyImage, int width, int height, Render render)
{
    return canBeScaled(anyImage.pixelType()) && visitImage(anyImage, [&]<class Image>(Image& image) {
               Image result(width, height, image.pixelType());
               dispatchRgba(scaledFormat(image.pixelType()),
                            [&](auto pixel) { render(pixel, std::as_const(image), result); });
               // Both images are checked before anything is replaced, so a failed rendering leaves
               // the original in place.
               if (!isIntact(image) || !isIntact(result))
                   return false;
               // A stream image gets the pixels copied back instead of being swapped. That copy
               // can fail as well, which is why the image is checked once more at the end.
               if constexpr (std::is_same_v<Image, StreamImage>)
                   tImageScale::resizeCopy(&result, &image);
               else
                   image.swap(result);
               return isIntact(image);
           });
}

/// Every band passes once over the whole result, so a stream image, whose passes may go to disk, gets tall ones.
int bandHeightFor(const tbaseImageData&)
{
    return 256;
}
int bandHeightFor(const StreamImage& image)
{
    return std::clamp(image.linesPerBlock(), 256, 2048);
}

template <class P, class Image>
void turnSideways(const Image& source, Image& result, bool clockwise, const ProgressCallback& progress)
{
    const int width = source.width();
    const int height = source.height();
    const int bandHeight = bandHeightFor(source);
    for (int top = 0; top < height; top += bandHeight) {
        reportProgress(progress, double(top) / height);
        // The rows stay locked for the whole band, as each task below reads one pixel from every
        // one of them.
        std::vector<LockedRow<const P>> band;
        for (int y = top; y < std::min(top + bandHeight, height); ++y)
            band.emplace_back(source, y);
        parallelFor(0, width, [&](int x) {
            // Source column x becomes a result row, so no two tasks write the same one. In an
            // image 3 wide and 2 high, pixel (0, 0) goes to row 0, column 1 clockwise, and to row
            // 2, column 0 the other way.
            const LockedRow<P> row(result, clockwise ? x : width - 1 - x);
            // Turning clockwise puts the top source row in the last column, so the columns are
            // filled backwards.
            int column = clockwise ? height - 1 - top : top;
            for (const LockedRow<const P>& from : band) {
                row[column] = from[x];
                column += clockwise ? -1 : 1;
            }
        });
    }
}

template <class P>
void turnUpsideDown(tbaseImageProperties& image, const ProgressCallback& progress)
{
    const int width = image.width();
    const auto exchangeRows = [&](int y) {
        const LockedRow<P> upper(image, y);
        const LockedRow<P> lower(image, image.height() - 1 - y);
        // With an odd height the middle row meets itself. It is swapped up to its half, since a
        // full pass would undo itself: of 5 pixels, 0 and 4 change places, then 1 and 3.
        const int count = upper.data() == lower.data() ? width / 2 : width;
        std::swap_ranges(upper.data(), upper.data() + count, std::reverse_iterator(lower.data() + width));
    };
    // Rounding up takes in the middle row: a height of 5 gives rows 0, 1 and 2.
    parallelFor(0, (image.height() + 1) / 2, exchangeRows, progress);
}

} // namespace

void tImageScale::resizeCopy(const tbaseImageProperties* source, tbaseImageProperties* target)
{
    if (source == target)
        return;
    visitImage(*target, [source](auto& image) { resize(image, source->width(), source->height()); });
    // Bytes are copied without conversion. The smaller row size keeps the copy inside both rows
    // when their lengths differ.
    const size_t bytes = std::min(source->rowBytes(), target->rowBytes());
    parallelFor(0, source->height(), [&](int y) {
        std::memcpy(LockedRow<uint8_t>(*target, y).data(), LockedRow<const uint8_t>(*source, y).data(), bytes);
    });
    passOnSwapErrors(*source, *target);
}

bool tImageScale::quarterRotation(tbaseImageProperties* image, int angle, const ProgressCallback& progress)
{
    // A half turn keeps the size and works in place, without the second image that a quarter turn
    // needs.
    if (angle == 180)
        return dispatchRgba(scaledFormat(image->pixelType()),
                            [&]<class P>(P) { turnUpsideDown<P>(*image, progress); }) &&
               isIntact(*image);
    if (angle != 90 && angle != 270)
        return false;
    return replaceImage(*image, image->height(), image->width(), [&]<class P>(P, const auto& source, auto& result) {
        turnSideways<P>(source, result, /*clockwise=*/angle == 90, progress);
    });
}

bool tImageScale::flipHorizontal(tbaseImageProperties* image)
{
    const bool flipped = dispatchRgba(scaledFormat(image->pixelType()), [image]<class P>(P) {
        parallelFor(0, image->height(), [image](int y) {
            const LockedRow<P> row(*image, y);
            std::reverse(row.data(), row.data() + image->width());
        });
    });
    return flipped && isIntact(*image);
}

bool tImageScale::rotate(tbaseImageProperties* image, bool crop, double angle, const ProgressCallback& progress)
{
    if (angle == 0)
        return true;
    if (!std::isfinite(angle))
        return false;

    const double cx = image->dimension().centerX;
    const double cy = image->dimension().centerY;
    // The corners run round the image from the top left, relative to its centre. texturMap()
    // relies on this order, so just the copies in xs and ys are sorted below.
    std::array<_tpointd, 4> corners{{{-cx, -cy}, {cx, -cy}, {cx, cy}, {-cx, cy}}};
    std::array<double, 4> xs;
    std::array<double, 4> ys;
    for (int i = 0; i < 4; ++i) {
        corners[i] = rotatePoint(corners[i], {}, angle);
        xs[i] = corners[i].x;
        ys[i] = corners[i].y;
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    // The outer values enclose the whole turned image, the inner ones give the cropped box. For
    // 200 x 100 turned by 30 degrees, xs are about -111.6, -61.6, 61.6 and 111.6, which makes the
    // full result 223 wide and the cropped one 123.
    const _trectd box = crop ? _trectd{xs[1], ys[1], xs[2], ys[2]} : _trectd{xs[0], ys[0], xs[3], ys[3]};

    // A square turned by 45 degrees has an inner box of no extent; the result still gets one
    // pixel.
    _tmapping mapping{std::max(1, int(box.width() + 0.5)), std::max(1, int(box.height() + 0.5))};
    for (int i = 0; i < 4; ++i)
        mapping.corners[i] = {int(corners[i].x - box.left), int(corners[i].y - box.top)};
    return texturMap(image, mapping, progress);
}

// Works backwards from the result: each pixel's offset from corner 0 is written as u * across + v
// * down and solved for u and v with determinants, and the source position is u * width, v *
// height. Corner 2 is not read, as the other three fix the parallelogram.
bool tImageScale::texturMap(tbaseImageProperties* image, const _tmapping& mapping, const ProgressCallback& progress)
{
    const tpoint origin = mapping.corners[0];
    const tpoint across = mapping.corners[1] - origin;
    const tpoint down = mapping.corners[3] - origin;
    // Degenerate corners give positions that are not finite, and those sample as empty pixels.
    const double determinant = tDeterminant2D(across.x, down.x, across.y, down.y);
    // With across (200, 0), down (0, 100) and a source 400 wide, the determinant is 20000 and
    // scaleX 0.02. An offset of (50, 50) then gives 5000 * 0.02 = 100, a quarter of the width.
    const double scaleX = image->width() / determinant;
    const double scaleY = image->height() / determinant;

    return replaceImage(*image, mapping.width, mapping.height, [&]<class P>(P, const auto& source, auto& result) {
        const auto sample = source.template sampler<P>(tInterpolationMode::bilinear);
        const auto mapRow = [&](int y) {
            const LockedRow<P> row(result, y);
            const double dy = y - origin.y;
            for (int x = 0; x < mapping.width; ++x) {
                const double dx = x - origin.x;
                row[x] = sample(tDeterminant2D(dx, down.x, dy, down.y) * scaleX,
                                tDeterminant2D(across.x, dx, across.y, dy) * scaleY);
            }
        };
        parallelFor(0, mapping.height, mapRow, progress);
    });
}

void arb_rot_progress(double fraction)
{
    PanoInterface->progressProcs.setProgress(fraction);
}

void rot_progress(double fraction)
{
    // Cuts the fraction down to whole hundredths, so 0.456 is passed on as 0.45.
    arb_rot_progress(int(fraction * 100) / 100.0);
}

} // namespace vlx
