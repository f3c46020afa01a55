#pragma once

// Which source images overlap on the sphere, judged by their corners, edge middles and centres.
// Everything here may run on worker threads.

#include "geometry/photometric/exposure_sample.h"
#include "photo/input_image.h"

#include <vector>

namespace vlx {

/// Two positions in an image list.
struct _OverlapInfo3D {
    int32_t first = 0;
    int32_t second = 0;

    friend bool operator==(const _OverlapInfo3D&, const _OverlapInfo3D&) = default;
};

/// Appends every overlapping pair, with first < second.
void findOverlaps(const std::vector<InputImage*>& images, tInputSize size, std::vector<_OverlapInfo3D>& out);
/// Appends (index, j) for every other image j that overlaps image `index`.
void findOverlaps(int index, const std::vector<InputImage*>& images, tInputSize size, std::vector<_OverlapInfo3D>& out);

/// Whether `image` overlaps any of `others`, itself included if it is listed.
bool hasOverlaps(const InputImage* image, const std::vector<InputImage*>& others, tInputSize size, double toleranceDeg);

/// `closeness` always receives 1 - (angle between the centres) / (the larger diagonal field of view).
bool doesOverlap(const InputImage* a, const InputImage* b, tInputSize size, double& closeness, double toleranceDeg);

/// The recorded value, 0..1, from which on a channel of a photograph may be clipped, for img2imgSampleCompare().
inline constexpr float nearlyClippedWhite = 0.985f;

/// Draws `fraction` of the well-exposed pixels that both images show (at least 4, at most `maxSamples`) into `out`,
/// and stores their number in `count`. Returns how many there were to draw from, or 0 for fewer than 4. A pixel is
/// well exposed where each colour channel lies above 0.015 and below `brightest`, 0..1.
/// The fields numbered 1 describe `second`; the image indices are left to the caller. Both images must be in memory.
/// The same images always give the same samples.
int img2imgSampleCompare(const InputImage* first, const InputImage* second, tInputSize size,
                         VxRegistration::_ExposureSample* out, int& count, int maxSamples, double fraction,
                         float brightest = nearlyClippedWhite);

/// Up to `maxSamples` pixels that both integer images show where one of them may have clipped some colour channel,
/// not all, that the other recorded below clipping::doubtful; numbered as by img2imgSampleCompare(). Empty for
/// floating-point images, which hold light beyond white.
std::vector<VxRegistration::_ExposureSample> img2imgClippedSamples(const InputImage* first, const InputImage* second,
                                                                   tInputSize size, int maxSamples);

} // namespace vlx
