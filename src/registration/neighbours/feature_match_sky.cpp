/*
 * Samples the work image around each feature and gives features on sky-coloured spots a fixed
 * weight taken from the configuration. Images are handled in parallel, and the pixel type is
 * resolved once per image before its features are visited.
 */
#include "registration/neighbours/feature_match.h"

#include "color/hsb.h"
#include "color/internal_cms.h"
#include "core/threads/thread_pool.h"
#include "photo/input_images.h"

namespace vlx::VxMatching {
namespace {

/// The mean of the 5 x 5 pixels around a point in 8-bit steps, as far as they lie in the image; black when none does.
template <class Pixel>
_tRGBF meanColourAround(const PanoImage& image, tpoint centre)
{
    // The right and bottom edges are exclusive, hence + 3. Around the corner pixel (0, 0) the
    // window shrinks to 3 x 3, and the sum is later divided by 9.
    const trect window = trect{centre.x - 2, centre.y - 2, centre.x + 3, centre.y + 3}.intersected(image.bounds());
    if (window.isEmpty())
        return {};
    Float4 sum{};
    for (int y = window.top; y < window.bottom; ++y)
        for (int x = window.left; x < window.right; ++x)
            sum += toFloat4(InternalCMS::default_sRGB.convertPixel<Pixel8>(image.row<Pixel>(y)[x]));
    const auto mean = [&](int index) { return std::round(sum[index] / float(window.width() * window.height())) / 255; };
    return {mean(channel::red), mean(channel::green), mean(channel::blue)};
}

bool isSkyBlue(_tRGBF colour)
{
    // The colour 100, 150, 200 has hue 210, saturation 0.5 and brightness 0.78 and counts as sky.
    // Grey and white fail on saturation; the black returned for an empty window fails on
    // brightness.
    const auto [hue, saturation, brightness] = rgb2hsb(colour);
    return hue >= 190 && hue <= 219 && saturation >= 0.05f && saturation <= 0.6f && brightness >= 0.3f &&
           brightness <= 0.995f;
}

} // namespace

void FeatureMatch::cloudySkyHeuristic(const InputImages& images) const
{
    const auto skyWeight = float(VxDetection::Feature::defaultWeight * config_->skyWeight);
    // Each image weighs only its own features.
    parallelFor(0, images.size(), [&](int index) {
        InputImage* image = images[index];
        // Without work pixels in memory there is nothing to sample, and the features keep their
        // weights.
        if (image->features.empty() || !image->workImage || !image->workImage->hasMemory())
            return;
        const PanoImage& work = *image->workImage;
        // Features are placed in full-size pixels: with a work image a quarter as wide, x = 1001
        // gives 250.25 and is sampled at 250.
        const double scaleX = double(work.width()) / image->fullImage->width();
        const double scaleY = double(work.height()) / image->fullImage->height();
        dispatchRgba(work.pixelType(), [&]<class Pixel>(Pixel) {
            for (VxDetection::Feature& feature : image->features.features)
                if (isSkyBlue(
                        meanColourAround<Pixel>(work, {int(feature.x * scaleX + 0.5), int(feature.y * scaleY + 0.5)})))
                    feature.weight = skyWeight;
        });
    });
}

} // namespace vlx::VxMatching
