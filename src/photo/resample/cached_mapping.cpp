// Resampling through a working file, for images too large to be held twice.

#include "core/io/file_operations.h"
#include "core/resample/interpolation.h"
#include "core/threads/thread_pool.h"
#include "core/working_files/bmp_io.h"
#include "photo/resample/image_scale.h"
#include "photo/resample/scaled_formats.h"

#include "core/resample/interpolation.h"
namespace vlx {
namespace {

constexpr int rowsPerProgressStep = 5;
// Rows have to be written in order, so the parallel work is split within a row, by columns.
constexpr int columnsPerTask = 512;

/// `positionOf(x, y)` is the point of the source that pixel (x, y) of the result shows.
template <class Position>
bool writeResampled(const tbaseImageData& image, tpoint size, const std::wstring& path,
                    const ProgressCallback& progress, Position positionOf)
{
    BmpIO writer;
    if (!writer.saveAsRGBBMP_start(size.x, size.y, path, /*alpha=*/true, image.bytesPerPixel(),
                                   isFloat(image.pixelType())))
        return false;
    dispatchRgba(scaledFormat(image.pixelType()), [&]<class P>(P) {
        // No mode is passed, so the image's own interpolator applies; mapWithCache() sets it
        // beforehand, scaleWithCache() leaves it as it is.
        const auto sample = image.sampler<P>();
        std::vector<P> row(size.x);
        for (int done = 0; done < size.y; ++done) {
            if (done % rowsPerProgressStep == 0)
                reportProgress(progress, double(done) / size.y);
            parallelRanges(0, size.x, columnsPerTask, [&](int first, int last) {
                for (int x = first; x < last; ++x) {
                    // A BMP file begins with its bottom row: for a height of 100, the first row
                    // written shows y = 99.
                    const _tpointd position = positionOf(x, size.y - 1 - done);
                    row[x] = sample(position.x, position.y);
                }
            });
            if (!writer.saveAsRGBBMP_nextline(row.data()))
                break;
        }
    });
    return writer.saveAsRGBBMP_close();
}

template <class Position>
bool resampleThroughFile(tbaseImageData& image, tpoint size, const std::wstring& path, const ProgressCallback& progress,
                         Position positionOf)
{
    if (size.x <= 0 || size.y <= 0 || !image.hasMemory() || !canBeScaled(image.pixelType()))
        return false;
    // Deletes the file on each way out, exceptions included. It is set up before writing starts,
    // so a half-written file goes too.
    struct WorkingFile {
        const std::wstring& path;
        ~WorkingFile() { tDeleteFileW(path); }
    } const file{path};

    if (!writeResampled(image, size, path, progress, positionOf))
        return false;
    // The result is complete on disk by now, so the source pixels can be given up before memory
    // for the result is taken. A failed write returns earlier and leaves the image as it was.
    image.init(size.x, size.y, image.pixelType());
    return BmpIO::readRGBImage(&image, path);
}

} // namespace

bool tImageScale::scaleWithCache(tbaseImageData* image, int width, int height, const std::wstring& path,
                                 const ProgressCallback& progress)
{
    if (width <= 0 || height <= 0)
        return false;
    if (width == image->width() && height == image->height())
        return true;
    const _tpointd step{double(image->width()) / width, double(image->height()) / height};
    const _tpointd last{image->width() - 1.0, image->height() - 1.0};
    return resampleThroughFile(*image, {width, height}, path, progress, [=](int x, int y) {
        // Positions are clamped to the last pixel centre: enlarging 4 columns to 8 gives a step of
        // 0.5, and column 7 would read 3.75 but reads 3.
        return _tpointd{std::min((x + 0.5) * step.x, last.x), std::min((y + 0.5) * step.y, last.y)};
    });
}

bool tImageScale::mapWithCache(tbaseImageData* image, const _tmapping& mapping, const std::wstring& path,
                               tInterpolationMode mode, int low, int high, const ProgressCallback& progress)
{
    image->setInterpolator(mode);
    // Corners are points of the source in the order top left, top right, bottom left, bottom
    // right. texturMap() takes them in another order and as points of the result.
    const auto corner = [&](int index) {
        return _tpointd{double(mapping.corners[index].x), double(mapping.corners[index].y)};
    };
    // Dividing last keeps whole positions whole, so that a plain crop copies its pixels exactly.
    const auto between = [](_tpointd from, _tpointd to, int step, int steps) {
        return _tpointd{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps};
    };
    // The part low / high counts as done already: 1 of 4 makes this stage report from 0.25 to 1. A
    // `high` of 0 means no reports.
    const ProgressCallback stage = high > 0 ? subProgress(progress, double(low) / high, 1) : nullptr;
    return resampleThroughFile(*image, {mapping.width, mapping.height}, path, stage, [&](int x, int y) {
        // The far corners are exclusive: a crop from 10 to 110 over 100 columns reads 10 for the
        // first and 109 for the last.
        return between(between(corner(0), corner(2), y, mapping.height),
                       between(corner(1), corner(3), y, mapping.height), x, mapping.width);
    });
}

} // namespace vlx
