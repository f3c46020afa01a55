#include "registration/neighbours/feature_match.h"

#include "color/internal_cms.h"
#include "photo/input_images.h"

namespace vlx::VxMatching {
namespace {

struct MeanColour {
    int blue = 0, green = 0, red = 0;
};

/// The 8-bit mean of the 5 x 5 pixels around a point, as far as they lie in the image; black when none does.
template <class Pixel>
MeanColour meanColourAround(const PanoImage& image, tpoint centre)
{
    const trect window = trect{centre.x - 2, centre.y - 2, centre.x + 3, centre.y + 3}.intersected(image.bounds());
    if (window.isEmpty())
        return {};
    MeanColour sum;
    for (int y = window.top; y < window.bottom; ++y) {
        for (int x = window.left; x < window.right; ++x) {
            const auto pixel = InternalCMS::default_sRGB.convertPixel<Pixel8>(image.row<Pixel>(y)[x]);
            sum.blue += pixel[channel::blue];
            sum.green += pixel[channel::green];
            sum.red += pixel[channel::red];
        }
    }
    const int count = window.width() * window.height();
    return {(sum.blue + count / 2) / count, (sum.green + count / 2) / count, (sum.red + count / 2) / count};
}

bool isSkyBlue(const MeanColour& colour)
{
    // In the hues of the sky, blue is the strongest channel and red the weakest.
    if (colour.blue <= colour.green || colour.green <= colour.red)
        return false;
    const double chroma = colour.blue - colour.red;
    const double hue = 240 - 60 * (colour.green - colour.red) / chroma;
    const double saturation = chroma / colour.blue;
    const double brightness = colour.blue / 255.0;
    return hue >= 190 && hue <= 219 && saturation >= 0.05 && saturation <= 0.6 && brightness >= 0.3 &&
           brightness <= 0.995;
}

} // namespace

void FeatureMatch::cloudySkyHeuristic(const InputImages& images) const
{
    const auto skyWeight = float(VxDetection::Feature::defaultWeight * m_config->skyWeight);
    for (InputImage* image : images) {
        if (image->features.empty() || !image->workImage || !image->workImage->hasMemory())
            continue;
        const PanoImage& work = *image->workImage;
        const double scaleX = double(work.width()) / image->fullImage->width();
        const double scaleY = double(work.height()) / image->fullImage->height();
        dispatchRgba(work.pixelType(), [&]<class Pixel>(Pixel) {
            for (VxDetection::Feature& feature : image->features.features)
                if (isSkyBlue(
                        meanColourAround<Pixel>(work, {int(feature.x * scaleX + 0.5), int(feature.y * scaleY + 0.5)})))
                    feature.weight = skyWeight;
        });
    }
}

} // namespace vlx::VxMatching
