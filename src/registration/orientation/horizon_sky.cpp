#include "registration/orientation/horizon_search.h"

#include "color/internal_cms.h"
#include "core/interface/debug_message.h"
#include "geometry/mapping/mapper.h"
#include "photo/pano_image.h"

#include <algorithm>
#include <cmath>

namespace vlx::horizon {
namespace {

constexpr int samplesAlong = 64;          // across the longer side of each image
constexpr tvec3<double> zenith{0, -1, 0}; // pitch grows downwards

/// Luma of an 8-bit sRGB pixel, in 8-bit steps.
double brightness(const Pixel8& pixel)
{
    return 0.2126 * pixel.c[channel::red] + 0.7152 * pixel.c[channel::green] + 0.0722 * pixel.c[channel::blue];
}

} // namespace

std::vector<HorizonSearch::Seen> HorizonSearch::seenDirections() const
{
    std::vector<Seen> seen;
    for (int index = 0; index < std::ssize(images_); ++index) {
        const InputImage* image = images_[index];
        const PanoImage* pixels = image->get(size_);
        if (!pixels || !pixels->hasMemory())
            return {};
        const tImageDimension& dimension = pixels->dimension();
        const int width = pixels->width();
        const int height = pixels->height();
        const int step = std::max(1, std::max(width, height) / samplesAlong);
        const _CircularCrop& circle = image->projection.crop;
        const bool cropped = isFisheye(image->projection.lensType()) && circle.isActive();
        const double radius = circle.radius * std::min(width, height) / 2;
        const VxRenderer::Mapper toWorld{
            /*inverse=*/false, image->projection.getMapping(dimension, /*withLens=*/true), {}};
        dispatchRgba(pixels->pixelType(), [&]<class Pixel>(Pixel) {
            for (int y = step / 2; y < height; y += step) {
                const Pixel* row = pixels->row<Pixel>(y);
                for (int x = step / 2; x < width; x += step) {
                    if (cropped && std::hypot(x - circle.centreX * width, y - circle.centreY * height) > radius)
                        continue;
                    const Pixel8 pixel = InternalCMS::default_sRGB.convertPixel<Pixel8>(row[x]);
                    if (pixel.isEmpty())
                        continue;
                    const tvec4<double> ray =
                        tImageProjection::imgPixelToWorldVector(toWorld, x - dimension.centerX, y - dimension.centerY);
                    const tvec3<double> direction{ray.x, ray.y, ray.z};
                    if (const double length = direction.length(); length > 0)
                        seen.push_back({direction / length, brightness(pixel), index});
                }
            }
        });
    }
    return seen;
}

std::optional<double> HorizonSearch::skyOverGround(const std::vector<Seen>& seen, const tvec3<double>& top)
{
    // Clear of the horizon, where either side shows both. Each image is compared with itself, so that the exposure
    // of one image against another does not count; an image counts by the side of its samples that it sees less.
    const double clearOfHorizon = std::sin(toRadians(10.0));
    constexpr double fewest = 0.1; // of the samples, on the side that the images see less
    struct Sides {
        double above = 0, below = 0;
        int aboveCount = 0, belowCount = 0;
    };
    std::vector<Sides> sides;
    for (const Seen& sample : seen) {
        if (size_t(sample.image) >= sides.size())
            sides.resize(sample.image + 1);
        Sides& side = sides[sample.image];
        const double height = dot(sample.direction, top);
        if (height > clearOfHorizon) {
            side.above += sample.brightness;
            ++side.aboveCount;
        } else if (height < -clearOfHorizon) {
            side.below += sample.brightness;
            ++side.belowCount;
        }
    }
    double difference = 0, weight = 0;
    for (const Sides& side : sides) {
        const int count = std::min(side.aboveCount, side.belowCount);
        if (count == 0)
            continue;
        difference += count * (side.above / side.aboveCount - side.below / side.belowCount);
        weight += count;
    }
    if (weight < fewest * double(seen.size()))
        return std::nullopt;
    return difference / weight;
}

std::optional<tvec3<double>> HorizonSearch::upOnItsSide() const
{
    constexpr double asGood = 0.01;
    UpCandidate quarter;
    for (const double extraRoll : {90, -90})
        quarter = std::ranges::min(quarter, upVectorWithSmallestY(extraRoll), {}, &UpCandidate::meanSquareY);
    if (quarter.meanSquareY > meanSquareY() + asGood)
        return std::nullopt;
    return quarter.direction;
}

HorizonGuess HorizonSearch::turnToSky(HorizonGuess guess)
{
    constexpr double clearly = 10; // 8-bit steps; a scene without a sky shows both sides within a few
    const bool onItsSide = guess == HorizonGuess::laidOnItsSideUpLeft || guess == HorizonGuess::laidOnItsSideUpRight;
    const bool maybeOnItsSide =
        (guess == HorizonGuess::columnCentred || guess == HorizonGuess::ringKeptUpright) && allCircularFisheyes();
    if (!onItsSide && !maybeOnItsSide)
        return guess;
    const std::vector<Seen> seen = seenDirections();
    if (seen.empty())
        return guess;
    const double asLevelled = skyOverGround(seen, zenith).value_or(0);
    // The other way the images level alike: upside down, or a quarter turned, either way up.
    std::optional<tvec3<double>> sideUp;
    double otherWay = -asLevelled;
    if (maybeOnItsSide) {
        sideUp = upOnItsSide();
        otherWay = 0;
        if (sideUp)
            for (const double sign : {1.0, -1.0})
                otherWay = std::max(otherWay, skyOverGround(seen, sign * *sideUp).value_or(0));
    }
    debug_message("What lies above the horizon is %.1f steps brighter than what lies below, %.1f the other way",
                  asLevelled, otherWay);
    // A quarter turn has to part the pictures into a bright and a dark half more clearly than the way they lie does,
    // whichever half of that is the brighter: a ground brighter than its sky (snow, a lit floor) parts them as well as
    // a sky, and the halves that a quarter turn compares then differ only as far as the light falls from one side.
    const double toBeat = sideUp ? std::abs(asLevelled) : asLevelled;
    if (otherWay >= clearly && otherWay - toBeat >= clearly) {
        if (sideUp)
            PanoramaOrientation::applyUpVector(images_, *sideUp);
        if (skyOverGround(seenDirections(), zenith).value_or(0) < 0)
            orientation_.rotate180_3d();
        centre(/*centre360=*/true);
        return HorizonGuess::laidOnItsSideSkyUp;
    }
    return onItsSide && asLevelled >= clearly ? HorizonGuess::laidOnItsSideSkyUp : guess;
}

} // namespace vlx::horizon
