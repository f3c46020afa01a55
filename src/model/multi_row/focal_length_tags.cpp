/*
 * Weighs the focal lengths named in the files' EXIF tags against the image circles and frames that
 * the photographs show. The two contradiction tests turn a length in pixels into an angle, compare
 * it with the bounds in CropDetection, and answer false unless the config starts from the tags.
 * The EXIF readers go through image numbers in the order given and stop at the first usable file,
 * so that order decides the result. findImageCircles() uses them to choose the equivalent length
 * handed to the circle search.
 */
#include "model/multi_row/focal_length_tags.h"

#include "model/engine/panorama_metadata.h"
#include "model/multi_row/image_circles.h"
#include "model/multi_row/panorama_multi_row.h"
#include "registration/crop/crop_detection.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vlx {

bool startsFromTags(const _panoconfig& config)
{
    return config.focalMode == FocalMode::estimated && config.useExif;
}

bool spansUnlikeAnyCircle(double angle)
{
    return angle > CropDetection::widestCircleAngle || angle < CropDetection::narrowestCircleAngle;
}

bool tagsContradictCircle(const _panoconfig& config, const InputImage& circled, double distance)
{
    if (!startsFromTags(config))
        return false;
    // Where no angle can be had from the circle, nothing speaks against the tags and the answer is
    // false.
    const std::optional<double> angle = CropDetection::circleAngle(circled, distance);
    return angle && spansUnlikeAnyCircle(*angle);
}

bool tagsContradictFrame(const _panoconfig& config, double diagonal, double distance)
{
    // One pixel high, so that the width stands for the diagonal and the horizontal field computed
    // from it is the field along that diagonal.
    const tImageDimension across(int(std::lround(diagonal)), 1);
    return startsFromTags(config) &&
           toDegrees(tImageProjection::hfovFromWidthAndDistance(across, distance, tLens::fullFrameFisheye)) >
               CropDetection::widestCircleAngle;
}

const InputImage* firstImageCircle(const InputImages& images, const std::vector<int>& numbers, double diagonal)
{
    // Diagonals are compared exactly, so `diagonal` must be the unrounded value of an image here;
    // a nearly equal one matches nothing.
    for (const int number : numbers)
        if (images.fullsize(number)->diagonal() == diagonal && CropDetection::focalDistanceFromCircle(*images[number]))
            return images[number];
    return nullptr;
}

std::optional<double> circleInFrame(const InputImages& images, double diagonal)
{
    const auto largest = std::ranges::find_if(
        images, [diagonal](const InputImage* image) { return image->fullImage->diagonal() == diagonal; });
    return largest == images.end() ? std::nullopt : CropDetection::shownCircleRadius(images, **largest);
}

double filesOwnLength(const InputImages& images, const FocalLengthGroup& group)
{
    // A file that gives just an equivalent ends the search too, even if a later one names its
    // lens's own length.
    for (const int number : group.images)
        if (double own = 0, equivalent = 0;
            PanoramaMetadata::getExifFocalLength(own, equivalent, images[number]->metadata.exif.get()) &&
            (own > 0 || equivalent > 0))
            return own > 0 ? own : equivalent;
    return 0;
}

bool mayRefile(const std::vector<FocalLengthGroup>& named, tLens lens)
{
    // `named` must not be empty; its first group alone answers for the rest.
    return named.front().focalLength > 0 && !isFisheye(lens);
}

std::optional<std::pair<double, double>> namedLengths(const InputImages& images, const std::vector<int>& numbers)
{
    // Both lengths must come from one file, because ofBuiltInLens() judges their ratio.
    for (const int number : numbers)
        if (double own = 0, equivalent = 0;
            PanoramaMetadata::getExifFocalLength(own, equivalent, images[number]->metadata.exif.get()) && own > 0 &&
            equivalent > 0)
            return std::pair{own, equivalent};
    return std::nullopt;
}

bool ofBuiltInLens(std::pair<double, double> lengths)
{
    // An own length of 6 mm with an equivalent of 26 mm passes, as 26 is at least 24; 18 mm with
    // 27 mm does not reach 72.
    constexpr double smallSensorFactor = 4;
    return lengths.second >= smallSensorFactor * lengths.first;
}

bool namesBuiltInLens(const InputImages& images, const FocalLengthGroup& group)
{
    const std::optional<std::pair<double, double>> lengths = namedLengths(images, group.images);
    return lengths && ofBuiltInLens(*lengths);
}

CropDetection::CircleFinding findImageCircles(const PanoramaMultiRow& panorama, double givenEquivalent)
{
    if (givenEquivalent > 0)
        return CropDetection::findImageCircles(panorama.images, givenEquivalent);
    // The tags of a camera with a mount name the lens on it, as those of one with a larger sensor than a compact's
    // name its own; a phone's name its own lens also where another is clipped in front of it.
    const InputImages& images = panorama.images;
    std::vector<int> all(size_t(images.size()));
    std::iota(all.begin(), all.end(), 0);
    const std::optional<std::pair<double, double>> lengths = namedLengths(images, all);
    return CropDetection::findImageCircles(images, lengths && !ofBuiltInLens(*lengths) ? lengths->second : 0);
}

} // namespace vlx
