/*
 * Turns each feature's surroundings into a descriptor of weighted gradient sums. For one feature,
 * the pixels around it are resampled to a 33 x 33 patch from a fitting pyramid level, the
 * orientation is measured on that patch, and the patch is turned by this angle before the regions
 * are summed. The order matters, as each step reads what the one before left in the working
 * images. The region and pixel tables are shared by all threads and only read once they are built.
 */
#include "registration/detection/dhip_descriptor.h"

#include "core/math/angle_units.h"
#include "core/pixel/float4.h"
#include "core/threads/progress.h"
#include "registration/detection/idle_workers.h"
#include "registration/detection/patch_measures.h"

#include <cmath>

namespace vlx::VxDetection {
namespace {

constexpr int patchSize = 33;
constexpr int patchCentre = patchSize / 2;
constexpr int orientationRadius = 10;
constexpr float patchRadiusPerScale = 8.5f;
constexpr double weightSigma = 8.9;
constexpr int featuresPerRange = 32;

struct Ring {
    double innerRadius, outerRadius;
    int sectors;
};
// The rings share the radii 7.5 to 8.5, so pixels there count in both, and pixels nearer to the
// centre than 1.5 count in none. Their 5 + 11 sectors make 16 regions.
constexpr Ring rings[] = {{1.5, 8.5, 5}, {7.5, 14.5, 11}};
constexpr double sectorOverlap = toRadians(2);

struct RegionPixel {
    int index;    ///< Into the patch.
    float weight; ///< Gaussian around the centre, over the number of pixels of the region.
};
using Region = std::vector<RegionPixel>;

Region polarRegion(const Ring& ring, int sector)
{
    // One border between sectors lies at angle 0.
    const double sectorWidth = twoPi / ring.sectors;
    // With 5 sectors of 72 degrees this is -2, so sector 0 has its middle at -1.5 * 72 = -108
    // degrees and sector 4 at 180.
    const int firstSector = -(ring.sectors / 2);
    const double middle = (firstSector + sector + 0.5) * sectorWidth;
    Region region;
    for (int y = -patchCentre; y <= patchCentre; ++y) {
        for (int x = -patchCentre; x <= patchCentre; ++x) {
            const double radius = std::hypot(x, y);
            // The remainder wraps the difference into half a turn either way. Without it, the
            // sector around 180 degrees would lose its pixels at negative angles, which atan2
            // gives for y below 0.
            const double offAxis = std::abs(std::remainder(std::atan2(y, x) - middle, twoPi));
            if (radius >= ring.innerRadius && radius <= ring.outerRadius && offAxis < sectorWidth / 2 + sectorOverlap)
                region.push_back({(y + patchCentre) * patchSize + x + patchCentre,
                                  float(std::exp(-radius * radius / (2 * weightSigma * weightSigma)))});
        }
    }
    // Dividing by the pixel count keeps regions of different size comparable; it has to wait until
    // the region is complete.
    for (RegionPixel& pixel : region)
        pixel.weight /= float(region.size());
    return region;
}

const std::vector<Region>& regions()
{
    static const std::vector<Region> all = [] {
        std::vector<Region> result;
        for (const Ring& ring : rings)
            for (int sector = 0; sector < ring.sectors; ++sector)
                result.push_back(polarRegion(ring, sector));
        return result;
    }();
    return all;
}

/// The patch pixels that the gradients of the regions read.
const std::vector<tpoint>& neededPixels()
{
    // A gradient reads the direct neighbours of a region pixel, hence one pixel more than the
    // outer radius: 14.5 + 1 = 15.5.
    static const std::vector<tpoint> all = [] {
        std::vector<tpoint> result;
        for (int y = 0; y < patchSize; ++y)
            for (int x = 0; x < patchSize; ++x)
                if (std::hypot(x - patchCentre, y - patchCentre) <= rings[1].outerRadius + 1)
                    result.push_back({x, y});
        return result;
    }();
    return all;
}

/// The two pixels of a line around a sample position, and the share of the second.
struct Taps {
    int first, second;
    float share;
};

std::array<Taps, patchSize> lineTaps(float start, float step, int size)
{
    std::array<Taps, patchSize> taps;
    for (int i = 0; i < patchSize; ++i) {
        // The start must not be negative. The last sample can pass the last pixel: from 12 in
        // steps of 18/33, sample 32 lies at 29.45, and in a line of 30 pixels it moves to 28.99,
        // which mixes pixels 28 and 29. A line of one pixel uses pixel 0 twice.
        float position = start + float(i) * step;
        if (position > float(size - 1))
            position = std::max(float(size) - 1.01f, 0.0f);
        const int first = int(position);
        taps[i] = {first, std::min(first + 1, size - 1), position - float(first)};
    }
    return taps;
}

float mix(float a, float b, float share)
{
    return a + (b - a) * share;
}

using CutPatch = std::array<uint8_t, size_t(patchSize) * patchSize>;
using UprightPatch = std::array<float, size_t(patchSize) * patchSize>;

/// Turns `patch` by `angle` about its centre into `upright`, where the regions read it.
void rotatePatch(const CutPatch& patch, float angle, UprightPatch& upright)
{
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // The needed pixels form a disc that stays inside the patch at every angle.
    for (const tpoint pixel : neededPixels()) {
        const auto dx = float(pixel.x - patchCentre);
        const auto dy = float(pixel.y - patchCentre);
        // Reading at the position turned forward by the angle turns the content back, so the
        // feature's orientation comes to lie along the x axis. At most 15.5 from the centre 16,
        // positions stay within 0.5 to 31.5, and the right and lower neighbours exist too.
        const float x = cosine * dx - sine * dy + patchCentre;
        const float y = sine * dx + cosine * dy + patchCentre;
        const int column = int(x);
        const int row = int(y);
        const uint8_t* source = patch.data() + ptrdiff_t(row) * patchSize + column;
        const float upper = mix(source[0], source[1], x - float(column));
        const float lower = mix(source[patchSize], source[patchSize + 1], x - float(column));
        // The mixed value is truncated to a whole grey level, whereas cutPatch() rounds.
        upright[pixel.y * patchSize + pixel.x] = float(int(mix(upper, lower, y - float(row))));
    }
}

FloatDescriptor describeAllRegions(const UprightPatch& upright)
{
    // Each region writes four sums, so the 16 regions fill 64 values in the order of regions();
    // changing the rings changes both length and layout.
    FloatDescriptor descriptor;
    auto out = descriptor.begin();
    for (const Region& region : regions()) {
        Float4 sums{};
        for (const RegionPixel& pixel : region) {
            const float* centre = upright.data() + pixel.index;
            const float dx = centre[1] - centre[-1];
            const float dy = centre[patchSize] - centre[-patchSize];
            sums += Float4{dx, dy, std::abs(dx), std::abs(dy)} * pixel.weight;
        }
        for (int i = 0; i < 4; ++i)
            *out++ = sums[i];
    }
    normalize(descriptor);
    return descriptor;
}

} // namespace

/// The working images of one feature after the other, on the stack of each range of features described at a time.
struct DHIPDescriptor::Patch {
    CutPatch cut{};
    UprightPatch upright{};
};

DHIPDescriptor::DHIPDescriptor(const DHIPPyramid& pyramid) : pyramid_(pyramid), centroid_(orientationRadius)
{
    // The tables are made once for good, here rather than by a helper thread, whose memory they would hold on to.
    regions();
    neededPixels();
}

void DHIPDescriptor::describeFeatures(std::vector<Feature>& features, const std::function<void(double)>& progress) const
{
    reportProgress(progress, unknownProgress);
    const ProgressCallback signOfLife = [&progress](double) { reportProgress(progress, unknownProgress); };
    withIdleWorkers(
        0, int(features.size()), featuresPerRange,
        [&](int first, int last) {
            // One patch per range keeps threads apart. Reuse needs no clearing, since each feature
            // overwrites all pixels that are read later.
            Patch patch;
            for (int i = first; i < last; ++i) {
                if (!describeFeature(features[i], patch))
                    features[i].descriptor.reset();
            }
        },
        progress ? signOfLife : ProgressCallback{});
    // Removal waits until all ranges are done, because erasing earlier would shift features that
    // other threads address by index. An empty descriptor marks a failure, which is why one left
    // from before is reset above.
    std::erase_if(features, [](const Feature& feature) { return !feature.descriptor; });
}

bool DHIPDescriptor::describeFeature(Feature& feature, Patch& patch) const
{
    const byteImage& image = pyramid_.level(0);
    const float radius = patchRadiusPerScale * feature.scale;
    const trect area{int(feature.x - radius + 0.5f), int(feature.y - radius + 0.5f), int(feature.x + radius + 0.5f),
                     int(feature.y + radius + 0.5f)};
    // Right and bottom are the last pixels covered, so they must be below the image size. A
    // rejected feature keeps its old orientation.
    if (area.left < 0 || area.top < 0 || area.right >= image.width || area.bottom >= image.height)
        return false;

    cutPatch(area, patch);
    feature.orientation =
        centroid_.IC_Angle(patch.cut.data() + ptrdiff_t(patchCentre) * patchSize + patchCentre, patchSize);
    rotatePatch(patch.cut, feature.orientation, patch.upright);
    feature.descriptor = describeAllRegions(patch.upright);
    return true;
}

/// `area` includes its right and bottom edge.
void DHIPDescriptor::cutPatch(const trect& area, Patch& patch) const
{
    constexpr float largestStep = 2;
    tpointf step{float(area.width() + 1) / patchSize, float(area.height() + 1) / patchSize};
    tpointf origin{float(area.left), float(area.top)};
    int level = 0;
    // Takes a coarser level until samples lie at most two pixels apart or the levels run out. For
    // scale 10 at x = 200, the area spans 115 to 285: the step 171/33 = 5.18 halves to 2.59 and
    // 1.30, and the origin 115 becomes 28.75 on level 2.
    for (; step.x > largestStep && level + 1 < DHIPPyramid::levelCount; ++level) {
        step = step * 0.5f;
        origin = origin * 0.5f;
    }

    const byteImage& image = pyramid_.level(level);
    const auto columns = lineTaps(origin.x, step.x, image.width);
    const auto rows = lineTaps(origin.y, step.y, image.height);
    uint8_t* out = patch.cut.data();
    for (const Taps& row : rows) {
        const uint8_t* upper = image.row(row.first);
        const uint8_t* lower = image.row(row.second);
        for (const Taps& column : columns)
            *out++ = uint8_t(mix(mix(upper[column.first], upper[column.second], column.share),
                                 mix(lower[column.first], lower[column.second], column.share), row.share) +
                             0.5f);
    }
}

} // namespace vlx::VxDetection
