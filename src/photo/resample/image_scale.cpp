/*
 * Resizes images in two ways: by averaging the area each target pixel covers, or by sampling the
 * source at one interpolated position. scaleImage() chooses between them by size. Both split the
 * target rows among tasks that own their line buffers, and both can hand finished lines to
 * LineConverter, which brings them to the target's format. Averaging also serves bands of a taller
 * image, with footprints measured against the whole height so that the bands fit together.
 */
#include "photo/resample/image_scale.h"

#include "color/tone/post_process_tonemap.h"
#include "core/resample/interpolation.h"
#include "core/stream/stream_image.h"
#include "photo/resample/scaled_formats.h"
#include "photo/resample/swap_errors.h"

namespace vlx {
namespace {

/// Takes lines from one photo format to another.
struct LineConverter {
    const InternalCMS& cms;
    const hdr::PostProcessTonemap* tonemapper;

    template <class From, class To>
    To convertPixel(const From& from) const
    {
        // The tonemapper, which may be null, is used just from floating to integer formats; other
        // pairs go through the colour management.
        if constexpr (From::isFloating && !To::isFloating) {
            if (tonemapper) {
                To to;
                tonemapper->apply(from, to);
                return to;
            }
        }
        return cms.convertPixel<To>(from);
    }

    // The target's type is settled once per line rather than per pixel. The line must be as long
    // as the target is wide.
    template <class From>
    void write(const std::vector<From>& line, tbaseImageProperties& target, int y) const
    {
        dispatchRgba(scaledFormat(target.pixelType()), [&]<class To>(To) {
            std::ranges::transform(line, LockedRow<To>(target, y).data(),
                                   [this](const From& from) { return convertPixel<From, To>(from); });
        });
    }
};

/// The source pixels that one target pixel covers along an axis; those at the ends only in part.
struct Footprint {
    int first;
    int last;
    float firstShare;
    float lastShare;

    // For 10 pixels reduced to 4, index 1 spans 10 to 20 quarters: pixels 2 to 4 with shares 0.5,
    // 1 and 1, which add up to 10 / 4 = 2.5.
    Footprint(int index, int targetSize, int sourceSize)
    {
        // In units of 1 / targetSize pixels, where every border is a whole number.
        const int64_t begin = int64_t(index) * sourceSize;
        const int64_t end = begin + sourceSize;
        first = int(begin / targetSize);
        // Taking 1 off keeps out a pixel that merely touches the border: an end of 20 quarters
        // gives pixel 4, not 5.
        last = int((end - 1) / targetSize);
        firstShare = float(double(int64_t(first + 1) * targetSize - begin) / targetSize);
        lastShare = float(double(end - int64_t(last) * targetSize) / targetSize);
    }

    // First and last coincide just when both sizes are equal, as callers do not enlarge here, and
    // then either share is 1.
    float shareOf(int position) const { return position == first ? firstShare : position == last ? lastShare : 1.0f; }
};

/// Averages areas for a run of target rows, with one source row in hand at a time. The source may be a band of a
/// taller image, `sourceHeight` rows high, that begins at its row `top`.
class AreaAverager {
public:
    // `columns` and `converter` are kept by reference and must outlive the averager. The buffers
    // belong to one task and are reused from row to row.
    AreaAverager(const tbaseImageProperties& source, int top, int sourceHeight, tbaseImageProperties& target,
                 const LineConverter& converter, const std::vector<Footprint>& columns)
        : source_(source), top_(top), sourceHeight_(sourceHeight), target_(target), converter_(converter),
          columns_(columns), sums_(source.width()), weights_(source.width()), line_(target.width())
    {
    }

    void averageRow(int y)
    {
        std::ranges::fill(sums_, Float4{});
        std::ranges::fill(weights_, 0.0f);
        // The footprint counts rows of the whole image; subtracting top_ turns them into rows of
        // the band, so image row 7 is row 2 of a band that begins at 5.
        const Footprint rows(y, target_.height(), sourceHeight_);
        dispatchRgba(scaledFormat(source_.pixelType()), [&]<class P>(P) {
            for (int row = rows.first; row <= rows.last; ++row)
                addRow(LockedRow<const P>(source_, row - top_).data(), rows.shareOf(row));
        });
        // Rows are summed per source column first and joined across columns afterwards, so the
        // horizontal shares are applied once per target row.
        averageColumns();
        if (staysEncoded())
            dispatchAmong<Pixel8, Pixel16>(scaledFormat(target_.pixelType()),
                                           [&]<class P>(P) { writeEncoded(LockedRow<P>(target_, y).data()); });
        else
            converter_.write(line_, target_, y);
    }

private:
    /// Between two integer formats the codes are averaged as they are; in all other cases linear light is.
    bool staysEncoded() const { return !isFloat(source_.pixelType()) && !isFloat(target_.pixelType()); }

    template <class P>
    void addRow(const P* row, float share)
    {
        const auto add = [row, share, sums = sums_.data(), weights = weights_.data(),
                          width = source_.width()](auto valueOf) {
            for (int x = 0; x < width; ++x) {
                // Empty pixels add neither colour nor weight, so they do not darken the average of
                // their neighbours.
                if (row[x].isEmpty())
                    continue;
                sums[x] += share * valueOf(row[x]);
                weights[x] += share;
            }
        };
        if constexpr (P::isFloating) {
            add([](const P& pixel) { return toFloat4(pixel); });
        } else if (staysEncoded()) {
            add([](const P& pixel) {
                constexpr float color = P::maxValue;
                constexpr float transparent = P::maxPartialAlpha + 1;
                // Colours are scaled to 0..1 and the alpha code, which measures transparency, is
                // turned into opacity: 0 becomes 1, and maxPartialAlpha becomes 1 /
                // (maxPartialAlpha + 1).
                return (toFloat4(pixel) - Float4{0, 0, 0, transparent}) / Float4{color, color, color, -transparent};
            });
        } else {
            // The target is floating here, so integer pixels are converted before they are summed;
            // averaging their codes would give a different brightness.
            add([this](const P& pixel) { return toFloat4(converter_.cms.convertPixel<PixelFloat>(pixel)); });
        }
    }

    void averageColumns()
    {
        // A footprint that is exactly half filled must come out empty, whichever way its sum was rounded.
        constexpr double overHalf = 0.500005;
        // This is just over half the area of a full footprint. From 10 x 10 to 4 x 4 the area is
        // 6.25, so a weight of 3.125 comes out empty and 3.5 is averaged. Starting with a double
        // keeps the divisions from being cut to whole numbers.
        const auto minWeight = float(overHalf * source_.width() / target_.width() * sourceHeight_ / target_.height());
        std::ranges::transform(columns_, line_.begin(), [&](const Footprint& column) {
            Float4 sum{};
            float weight = 0;
            for (int x = column.first; x <= column.last; ++x) {
                sum += column.shareOf(x) * sums_[x];
                weight += column.shareOf(x) * weights_[x];
            }
            // Dividing by the weight found, not by the full area, gives the mean of the non-empty
            // pixels alone.
            return fromFloat4<PixelFloat>(weight > minWeight ? sum / weight : Float4{});
        });
    }

    template <class P>
    void writeEncoded(P* row) const
    {
        std::ranges::transform(line_, row, [](const PixelFloat& average) {
            // Adding 0.5 rounds to the nearest code. Opacity is set separately, because the last
            // component of an integer pixel is transparency on a scale of its own.
            P pixel = fromFloat4<P>(toFloat4(average) * float(P::maxValue) + 0.5f);
            pixel.setOpacity(average.opacity());
            return pixel;
        });
    }

    const tbaseImageProperties& source_;
    int top_;
    int sourceHeight_;
    tbaseImageProperties& target_;
    const LineConverter& converter_;
    const std::vector<Footprint>& columns_;
    std::vector<Float4> sums_; ///< by source column, over the non-empty pixels of the footprint's rows
    std::vector<float> weights_;
    std::vector<PixelFloat> line_;
};

bool canResample(const tbaseImageProperties& source, const tbaseImageProperties& target)
{
    return canBeScaled(source.pixelType()) && canBeScaled(target.pixelType()) && !target.bounds().isEmpty();
}

// Puts the first and last target pixels on the first and last source pixels: 4 to 7 gives 3 / 6 =
// 0.5, so pixel 6 reads position 3. A single target pixel gets step 0 and avoids a division by
// zero.
double stepBetweenCenters(int sourceSize, int targetSize)
{
    return targetSize > 1 ? (sourceSize - 1.0) / (targetSize - 1) : 0;
}

constexpr int rowsPerTask = 8;

/// Fills the target rows from `firstRow` up to `lastRow` with the averages of their footprints in `source`, which
/// holds the rows of a `sourceHeight` rows high image from its row `top` on.
void averageAreas(const tbaseImageProperties& source, int top, int sourceHeight, tbaseImageProperties& target,
                  int firstRow, int lastRow, const LineConverter& converter, const ProgressCallback& progress)
{
    std::vector<Footprint> columns;
    columns.reserve(size_t(target.width()));
    // Column footprints are the same for all rows, so they are worked out once and shared
    // read-only by the tasks.
    for (int x = 0; x < target.width(); ++x)
        columns.emplace_back(x, target.width(), source.width());
    const auto averageRows = [&](int first, int last) {
        AreaAverager averager(source, top, sourceHeight, target, converter, columns);
        for (int y = first; y < last; ++y)
            averager.averageRow(y);
    };
    parallelRanges(firstRow, lastRow, rowsPerTask, averageRows, progress);
}

} // namespace

void tImageScale::scaleImage(const tbaseImageProperties* source, tbaseImageProperties* target, tInterpolationMode mode,
                             InternalCMS& cms, hdr::PostProcessTonemap* tonemapper, bool reportProgress,
                             const ProgressCallback& progress)
{
    const ProgressCallback receiver = reportProgress ? progress : nullptr;
    // Both sides must shrink for averaging, which ignores `mode`: 100 x 50 to 50 x 50 is
    // interpolated.
    if (target->width() < source->width() && target->height() < source->height())
        downscaleImage(source, target, cms, tonemapper, receiver);
    else
        getScaledImage(source, target, mode, cms, tonemapper, receiver);
}

bool tImageScale::getScaledImage(const tbaseImageProperties* source, tbaseImageProperties* target,
                                 tInterpolationMode mode, InternalCMS& cms, hdr::PostProcessTonemap* tonemapper,
                                 const ProgressCallback& progress)
{
    if (!canResample(*source, *target))
        return false;
    const LineConverter converter{cms, tonemapper};
    const double stepX = stepBetweenCenters(source->width(), target->width());
    const double stepY = stepBetweenCenters(source->height(), target->height());
    const auto scaleRows = [&](int first, int last) {
        dispatchRgba(scaledFormat(source->pixelType()), [&]<class P>(P) {
            std::vector<P> line(target->width());
            for (int y = first; y < last; ++y) {
                visitImage(*source, [&](const auto& image) {
                    const auto sample = image.template sampler<P>(mode);
                    for (int x = 0; x < target->width(); ++x)
                        line[x] = sample(x * stepX, y * stepY);
                });
                converter.write(line, *target, y);
            }
        });
    };
    parallelRanges(0, target->height(), rowsPerTask, scaleRows, progress);
    return passOnSwapErrors(*source, *target);
}

bool tImageScale::downscaleImage(const tbaseImageProperties* source, tbaseImageProperties* target, InternalCMS& cms,
                                 hdr::PostProcessTonemap* tonemapper, const ProgressCallback& progress)
{
    // Unlike the choice in scaleImage(), an equal width or height is accepted here.
    if (!canResample(*source, *target) || source->width() < target->width() || source->height() < target->height())
        return false;
    averageAreas(*source, 0, source->height(), *target, 0, target->height(), {cms, tonemapper}, progress);
    return passOnSwapErrors(*source, *target);
}

bool tImageScale::downscaleBand(const tbaseImageData& band, int top, int sourceHeight, tbaseImageProperties* target,
                                int firstRow, int lastRow, InternalCMS& cms)
{
    if (!canResample(band, *target) || band.width() < target->width() || sourceHeight < target->height() ||
        firstRow < 0 || lastRow > target->height() || firstRow >= lastRow)
        return false;
    const auto [first, last] = bandRows(firstRow, lastRow, target->height(), sourceHeight);
    // Refuses a band that lacks a row it needs: one of 3 rows from 5 on holds 5..7 and cannot
    // serve a last row of 8.
    if (top > first || top + band.height() <= last)
        return false;
    averageAreas(band, top, sourceHeight, *target, firstRow, lastRow, {cms, nullptr}, {});
    return passOnSwapErrors(band, *target);
}

// The returned rows are both inclusive, while `lastRow` is exclusive. BandedReduction plans its
// spans with this and downscaleBand() checks against it, so the two agree.
std::pair<int, int> tImageScale::bandRows(int firstRow, int lastRow, int targetHeight, int sourceHeight)
{
    return {Footprint(firstRow, targetHeight, sourceHeight).first,
            Footprint(lastRow - 1, targetHeight, sourceHeight).last};
}

bool tImageScale::downscale(tbaseImageData* image, int width, int height)
{
    if (width <= 0 || height <= 0 || width > image->width() || height > image->height())
        return false;
    tbaseImageData reduced(width, height, image->pixelType());
    // Both images have the same type, so integer codes are averaged as they stand and the colour
    // management is not consulted for them. A failure leaves the image untouched.
    if (!downscaleImage(image, &reduced, InternalCMS::default_sRGB))
        return false;
    image->swap(reduced);
    return true;
}

} // namespace vlx
