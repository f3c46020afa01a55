#pragma once

#include "core/image/image_data.h"
#include "core/threads/progress.h"

#include <array>
#include <string>
#include <utility>

namespace vlx {

class InternalCMS;
namespace hdr {
class PostProcessTonemap;
}

/// The size of a result and four corners, whose meaning each operation states.
struct _tmapping {
    int32_t width = 0;
    int32_t height = 0;
    std::array<tpoint, 4> corners{};
};

/// Geometric operations on whole RGBA images. A tbaseImageProperties may be in memory or a stream image. Signed
/// 16-bit pixels are treated as unsigned. The work runs on the main pool; std::bad_alloc reaches the caller.
class tImageScale {
public:
    /// Fills `target`, which has its final size and pixel type: by downscaleImage() when it is smaller both ways,
    /// otherwise by getScaledImage(). `tonemapper`, which may be null, takes floating-point pixels to integer ones.
    static void scaleImage(const tbaseImageProperties* source, tbaseImageProperties* target, tInterpolationMode mode,
                           InternalCMS& cms, hdr::PostProcessTonemap* tonemapper = nullptr, bool reportProgress = false,
                           const ProgressCallback& progress = {});
    /// Interpolates so that the first and last pixel centres of both images coincide.
    static bool getScaledImage(const tbaseImageProperties* source, tbaseImageProperties* target,
                               tInterpolationMode mode, InternalCMS& cms, hdr::PostProcessTonemap* tonemapper = nullptr,
                               const ProgressCallback& progress = {});
    /// Each target pixel is the average, by exact area, of the non-empty pixels it covers, and empty when they fill
    /// half of it or less. False for a target that is empty or larger than the source.
    static bool downscaleImage(const tbaseImageProperties* source, tbaseImageProperties* target, InternalCMS& cms,
                               hdr::PostProcessTonemap* tonemapper = nullptr, const ProgressCallback& progress = {});
    /// downscaleImage() for a source that is read in bands of whole rows: fills the target rows from `firstRow` up to
    /// `lastRow` (exclusive) out of `band`, whose first row is row `top` of a source `sourceHeight` rows high, with
    /// the pixels that downscaleImage() gives them from the whole source. False, and nothing filled, unless the band
    /// holds all the source rows that bandRows() names for them.
    static bool downscaleBand(const tbaseImageData& band, int top, int sourceHeight, tbaseImageProperties* target,
                              int firstRow, int lastRow, InternalCMS& cms);
    /// The first and last source row (inclusive) that downscaleImage() averages into the target rows from
    /// `firstRow` up to `lastRow` (exclusive).
    static std::pair<int, int> bandRows(int firstRow, int lastRow, int targetHeight, int sourceHeight);
    /// downscaleImage() in place.
    static bool downscale(tbaseImageData* image, int width, int height);

    /// Gives `target`, which has the same pixel type, the size and pixels of `source`.
    static void resizeCopy(const tbaseImageProperties* source, tbaseImageProperties* target);

    // These replace the image they are given. For stream images, false also means that swapping failed.

    /// `angle` is 90, 180 or 270 degrees clockwise; false for any other.
    static bool quarterRotation(tbaseImageProperties* image, int angle, const ProgressCallback& progress = {});
    static bool flipHorizontal(tbaseImageProperties* image);
    /// `angle` is in radians, clockwise. The result is the bounding box, or with `crop` the box between the corners.
    static bool rotate(tbaseImageProperties* image, bool crop, double angle, const ProgressCallback& progress = {});
    /// An affine map. The corners say where the image's top-left, top-right, bottom-right (not used) and bottom-left
    /// land in the result. What the image does not cover is empty.
    static bool texturMap(tbaseImageProperties* image, const _tmapping& mapping, const ProgressCallback& progress = {});

    // These pass the result through a working file at `path`, so that it is never in memory together with the source.
    // When writing fails the image is unchanged; when reading back fails its pixels are undefined.

    /// Uses the interpolation mode that is selected in the image.
    [[nodiscard]] static bool scaleWithCache(tbaseImageData* image, int width, int height, const std::wstring& path,
                                             const ProgressCallback& progress = {});
    /// The corners are the points of the image that the result's top-left, top-right, bottom-left and bottom-right
    /// show. Progress runs from low / high to 1.
    [[nodiscard]] static bool mapWithCache(tbaseImageData* image, const _tmapping& mapping, const std::wstring& path,
                                           tInterpolationMode mode, int low = 0, int high = 100,
                                           const ProgressCallback& progress = {});
};

/// Callbacks that pass a rotation's progress to the progress window, as it is or in whole percents.
void arb_rot_progress(double fraction);
void rot_progress(double fraction);

} // namespace vlx
