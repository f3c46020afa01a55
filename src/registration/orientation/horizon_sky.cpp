// What the images see on either side of a horizon: their pixels on a coarse grid as directions in the world, and
// how those compare across it, in brightness, texture and colour, as a sky does against the ground under it.

#include "registration/orientation/horizon_search.h"

#include "color/internal_cms.h"
#include "core/interface/debug_message.h"
#include "geometry/mapping/mapper.h"
#include "photo/pano_image.h"
#include "registration/image_angles.h"
#include "registration/orientation/sky_steps.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vlx::horizon {
namespace {

constexpr int samplesAlong = 64;                         // across the longer side of each image
const double clearOfHorizon = std::sin(toRadians(10.0)); // where a sample shows one side, not both

/// How much of its blue an 8-bit sRGB pixel lacks in red: 0 for grey, below for warm colours.
double blueness(const Pixel8& pixel)
{
    const double blue = pixel.c[channel::blue];
    return (blue - pixel.c[channel::red]) / std::max(blue, 1.0);
}

} // namespace

std::vector<Seen> HorizonSearch::seenDirections() const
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
            const auto sRGB = [](const Pixel& pixel) { return InternalCMS::default_sRGB.convertPixel<Pixel8>(pixel); };
            for (int y = step / 2; y < height; y += step) {
                const Pixel* row = pixels->row<Pixel>(y);
                const Pixel* nextRow = pixels->row<Pixel>(y + 1 < height ? y + 1 : std::max(0, y - 1));
                for (int x = step / 2; x < width; x += step) {
                    if (cropped && std::hypot(x - circle.centreX * width, y - circle.centreY * height) > radius)
                        continue;
                    const Pixel8 pixel = sRGB(row[x]);
                    if (pixel.isEmpty())
                        continue;
                    // Against the next pixels across and down, where the picture goes on there.
                    double texture = 0;
                    int neighbours = 0;
                    for (const Pixel8 next : {sRGB(row[x + 1 < width ? x + 1 : std::max(0, x - 1)]), sRGB(nextRow[x])})
                        if (!next.isEmpty()) {
                            texture += std::abs(brightness(next) - brightness(pixel));
                            ++neighbours;
                        }
                    texture /= std::max(1, neighbours);
                    const tvec4<double> ray =
                        tImageProjection::imgPixelToWorldVector(toWorld, x - dimension.centerX, y - dimension.centerY);
                    const tvec3<double> direction{ray.x, ray.y, ray.z};
                    if (const double length = direction.length(); length > 0)
                        seen.push_back({direction / length, brightness(pixel), texture, blueness(pixel),
                                        double(pixel.c[channel::blue]) - pixel.c[channel::red], index});
                }
            }
        });
    }
    return seen;
}

std::optional<double> skyOverGround(const std::vector<Seen>& seen, const tvec3<double>& top, double Seen::*measure,
                                    double fewest)
{
    const std::optional<SidesSeen> sides = sidesSeen(seen, top, measure, fewest);
    return sides ? std::optional(sides->difference) : std::nullopt;
}

std::optional<SidesSeen> sidesSeen(const std::vector<Seen>& seen, const tvec3<double>& top, double Seen::*measure,
                                   double fewest)
{
    // Clear of the horizon, where either side shows both. Each image is compared with itself, so that the exposure
    // of one image against another does not count; an image counts by the side of its samples that it sees less.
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
            side.above += sample.*measure;
            ++side.aboveCount;
        } else if (height < -clearOfHorizon) {
            side.below += sample.*measure;
            ++side.belowCount;
        }
    }
    double difference = 0, above = 0, weight = 0;
    for (const Sides& side : sides) {
        const int count = std::min(side.aboveCount, side.belowCount);
        if (count == 0)
            continue;
        difference += count * (side.above / side.aboveCount - side.below / side.belowCount);
        above += count * side.above / side.aboveCount;
        weight += count;
    }
    if (weight < fewest * double(seen.size()))
        return std::nullopt;
    return SidesSeen{difference / weight, above / weight};
}

std::vector<Seen> acrossImagesWhereNeeded(std::vector<Seen> seen, const tvec3<double>& top)
{
    if (!skyOverGround(seen, top))
        for (Seen& sample : seen)
            sample.image = 0;
    return seen;
}

std::optional<double> deepening(const std::vector<Seen>& seen, const tvec3<double>& top)
{
    // Each image is parted at the mean height of its samples on that side and compared with itself, so that its white
    // balance does not count.
    struct Side {
        double height = 0, nearer = 0, farther = 0;
        int count = 0, nearerCount = 0, fartherCount = 0;
    };
    std::vector<Side> sides;
    for (const Seen& sample : seen) {
        if (size_t(sample.image) >= sides.size())
            sides.resize(sample.image + 1);
        if (const double height = dot(sample.direction, top); height > clearOfHorizon) {
            sides[sample.image].height += height;
            ++sides[sample.image].count;
        }
    }
    for (const Seen& sample : seen) {
        Side& side = sides[sample.image];
        const double height = dot(sample.direction, top);
        if (height <= clearOfHorizon)
            continue;
        if (height > side.height / side.count) {
            side.farther += sample.blueness;
            ++side.fartherCount;
        } else {
            side.nearer += sample.blueness;
            ++side.nearerCount;
        }
    }
    double difference = 0, weight = 0;
    for (const Side& side : sides) {
        const int count = std::min(side.nearerCount, side.fartherCount);
        if (count == 0)
            continue;
        difference += count * (side.farther / side.fartherCount - side.nearer / side.nearerCount);
        weight += count;
    }
    return weight > 0 ? std::optional(difference / weight) : std::nullopt;
}

std::optional<double> darkerWhereTextured(const std::vector<Seen>& seen, const tvec3<double>& top)
{
    // Each image against itself, as its exposure sets its brightness and its size how far neighbours differ; the
    // correlation, negated, counts by the image's samples on that side.
    constexpr int fewest = 10;
    struct Sums {
        double count = 0, light = 0, texture = 0, lightSquared = 0, textureSquared = 0, product = 0;
    };
    std::vector<Sums> sums;
    for (const Seen& sample : seen) {
        if (size_t(sample.image) >= sums.size())
            sums.resize(sample.image + 1);
        if (dot(sample.direction, top) <= clearOfHorizon)
            continue;
        Sums& sum = sums[sample.image];
        sum.count += 1;
        sum.light += sample.brightness;
        sum.texture += sample.texture;
        sum.lightSquared += sample.brightness * sample.brightness;
        sum.textureSquared += sample.texture * sample.texture;
        sum.product += sample.brightness * sample.texture;
    }
    double darker = 0, weight = 0;
    for (const Sums& sum : sums) {
        if (sum.count < fewest)
            continue;
        const double light = sum.light / sum.count, texture = sum.texture / sum.count;
        const double lightSpread = sum.lightSquared / sum.count - light * light;
        const double textureSpread = sum.textureSquared / sum.count - texture * texture;
        if (lightSpread <= 0 || textureSpread <= 0)
            continue;
        darker -= sum.count * (sum.product / sum.count - light * texture) / std::sqrt(lightSpread * textureSpread);
        weight += sum.count;
    }
    return weight > 0 ? std::optional(darker / weight) : std::nullopt;
}

std::optional<double> deepeningWithHeight(const std::vector<Seen>& seen, const tvec3<double>& top)
{
    // A slope in each image against itself, so that neither its white balance nor how far up and down its view reaches
    // counts; an image counts by its samples on that side. Only the samples at least half as blue as that side of the
    // image is on the whole count: posts, trunks or furniture by the horizon, grey or dark, would otherwise make a
    // plain blue look paler there. Chairs, cupboards or boats of a paler blue stand there as well, and in a room the
    // floor shows between them only farther down: the slope is read between the medians of the lower and the upper
    // half of the samples, which such a fringe by the horizon hardly moves, as it does a least-squares line.
    constexpr int fewest = 10;
    struct Side {
        double steps = 0;
        int all = 0;
        std::vector<std::pair<double, double>> blueAtHeight; // the sine of the height, the blueness
    };
    std::vector<Side> sides;
    for (const Seen& sample : seen) {
        if (size_t(sample.image) >= sides.size())
            sides.resize(sample.image + 1);
        if (dot(sample.direction, top) > clearOfHorizon) {
            sides[sample.image].steps += sample.blueOverRed;
            sides[sample.image].all += 1;
        }
    }
    for (const Seen& sample : seen) {
        const double height = dot(sample.direction, top);
        Side& side = sides[sample.image];
        if (height > clearOfHorizon && 2 * sample.blueOverRed >= side.steps / side.all)
            side.blueAtHeight.emplace_back(height, sample.blueness);
    }
    const auto median = [](std::vector<double> values) {
        const auto middle = values.begin() + std::ssize(values) / 2;
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    };
    constexpr double flat = 0.02; // of the sine of the height between the halves, as of a view along the horizon only
    double slope = 0, weight = 0;
    for (Side& side : sides) {
        const int count = int(side.blueAtHeight.size());
        if (count < fewest)
            continue;
        std::sort(side.blueAtHeight.begin(), side.blueAtHeight.end());
        std::vector<double> heights[2], blues[2];
        for (int index = 0; index < count; ++index) {
            const int half = 2 * index < count ? 0 : 1;
            heights[half].push_back(side.blueAtHeight[index].first);
            blues[half].push_back(side.blueAtHeight[index].second);
        }
        const double rise = median(heights[1]) - median(heights[0]);
        if (rise <= flat)
            continue;
        slope += count * (median(blues[1]) - median(blues[0])) / rise;
        weight += count;
    }
    return weight > 0 ? std::optional(slope / weight) : std::nullopt;
}

bool skyBlueOver(const std::vector<Seen>& seen, const tvec3<double>& brighter, double blueOfBrighter)
{
    // A pale ceiling over a blue carpet or a blue-painted floor, or a grey sky over blue water seen from a height, is
    // white or grey, where sunlit sand or a lit street at dusk lacks some 40 to 90 steps of blue. Over snow or pale
    // paving, which are grey as well, a clear sky still pales towards the horizon: from a fifth or less of blue there
    // to half or more towards the zenith, a quarter or more for each unit of the sine of the height. A floor, a pool or
    // water keeps its blue whichever way one looks down, within a twentieth for each unit.
    constexpr double warm = -2 * clearly;  // steps of blue over red, as sunlit sand or a lit street is
    constexpr double deepensAsASky = 0.15; // of the blue's share for each unit of the sine of the height
    if (blueOfBrighter <= warm)
        return true;
    const double deeper = deepeningWithHeight(seen, -brighter).value_or(0);
    debug_message("The bluer side of the horizon is %.2f bluer for each unit of height away from it, over a side %.1f "
                  "steps blue",
                  deeper, blueOfBrighter);
    return deeper >= deepensAsASky;
}

bool blueSkyAgainst(const std::vector<Seen>& seen, const tvec3<double>& brighter, double fewest)
{
    // Sunlit sand is far the warmer of the two and snow far the greyer, by some 60 to 130 steps; a grey sky over blue
    // water may be as far from its colour, but it is the plainer half, where the waves are not. A dim ceiling over a
    // floor under warm lamps is far the bluer too, but hardly blue itself. A pale ceiling with a grid of darker tiles
    // over a blue carpet is as far the brighter, the busier for the tiles' edges and the less blue, but its blue
    // is no sky's.
    constexpr double farBluer = 3 * clearly; // steps of blue over red
    constexpr double plainer = 1;            // 8-bit steps of texture, as a sky is against a ground
    const std::optional<SidesSeen> colour = sidesSeen(seen, brighter, &Seen::blueOverRed, fewest);
    if (!colour)
        return false;
    const double blueOfTheOther = colour->above - colour->difference;
    const double busier = skyOverGround(seen, brighter, &Seen::texture, fewest).value_or(0);
    debug_message("The brighter side of the horizon is %.1f steps bluer than the other, which is %.1f steps blue, and "
                  "%.2f steps more textured",
                  colour->difference, blueOfTheOther, busier);
    return colour->difference <= -farBluer && blueOfTheOther >= clearly && busier >= plainer &&
           skyBlueOver(seen, brighter, colour->above);
}

} // namespace vlx::horizon
