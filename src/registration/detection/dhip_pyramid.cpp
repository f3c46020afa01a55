#include "registration/detection/dhip_pyramid.h"

#include "core/pixel/float4.h"

#include <cmath>
#include <cstring>

namespace vlx::VxDetection {
namespace {

constexpr int lanes = 4;
constexpr std::array<float, DHIPPyramid::filtersPerLevel> filterSigmas{1.2f, 1.6f, 2.0f};
constexpr std::array<int, DHIPPyramid::filtersPerLevel> filterRadii{4, 5, 7};

Float4 load(const float* values)
{
    Float4 result;
    std::memcpy(&result, values, sizeof result);
    return result;
}

/// A Gaussian and its first two derivatives, from the centre tap outwards. Every second-derivative kernel is the
/// product of two of them plus a constant, so the square kernels are applied as row and column passes.
struct HessianFilter {
    HessianFilter(int filterRadius, double sigma) : radius(filterRadius)
    {
        const double variance = sigma * sigma;
        double gaussSum = 0;
        double secondSum = 0;
        for (int i = 0; i <= radius; ++i) {
            const double value = std::exp(-i * i / (2 * variance));
            const double curvature = (i * i / variance - 1) / variance * value;
            taps.push_back({splat(float(value)), splat(float(i / variance * value)), splat(float(curvature))});
            gaussSum += (i == 0 ? 1 : 2) * value;
            secondSum += (i == 0 ? 1 : 2) * curvature;
        }
        const int side = 2 * radius + 1;
        zeroSumShift = float(-gaussSum * secondSum / (side * side));
    }

    struct Tap {
        Float4 gauss, first, second;
    };

    int radius;
    std::vector<Tap> taps;
    float zeroSumShift; ///< Makes the cut-off kernels blind to uniform brightness.
};

/// The row pass for four neighbouring pixels.
struct RowSums {
    Float4 gauss, first, second, box;
};

RowSums filterRow(const float* centre, const HessianFilter& filter)
{
    const Float4 middle = load(centre);
    RowSums sums{middle, {}, middle * filter.taps[0].second, middle};
    for (int i = 1; i <= filter.radius; ++i) {
        const Float4 before = load(centre - i);
        const Float4 after = load(centre + i);
        sums.gauss += (after + before) * filter.taps[i].gauss;
        sums.first += (after - before) * filter.taps[i].first;
        sums.second += (after + before) * filter.taps[i].second;
        sums.box += after + before;
    }
    return sums;
}

Float4 hessianDeterminant(const RowSums* centre, const HessianFilter& filter)
{
    Float4 xx = centre->second;
    Float4 yy = centre->gauss * filter.taps[0].second;
    Float4 xy{};
    Float4 box = centre->box;
    for (int i = 1; i <= filter.radius; ++i) {
        const RowSums& above = centre[-i];
        const RowSums& below = centre[i];
        xx += (below.second + above.second) * filter.taps[i].gauss;
        yy += (below.gauss + above.gauss) * filter.taps[i].second;
        xy += (below.first - above.first) * filter.taps[i].first;
        box += below.box + above.box;
    }
    const Float4 shift = box * filter.zeroSumShift;
    return (xx + shift) * (yy + shift) - xy * xy;
}

/// The levels as floats around zero, with room for the last vector of each row.
floatImage centredLevels(const byteImage& image)
{
    floatImage result(image.width + lanes, image.height);
    for (int y = 0; y < image.height; ++y)
        std::transform(image.row(y), image.row(y) + image.width, result.row(y),
                       [](uint8_t level) { return float(level - 128); });
    return result;
}

/// Works in strips one vector wide, so that the row sums of a strip stay in the cache.
floatImage computeResponses(const floatImage& levels, const HessianFilter& filter, int step)
{
    const int width = levels.width - lanes;
    const int radius = filter.radius;
    const int firstRow = (radius + step - 1) / step * step;
    floatImage responses(width, levels.height);
    std::vector<RowSums> strip(levels.height);
    for (int x = radius; x < width - radius; x += lanes) {
        for (int y = 0; y < levels.height; ++y)
            strip[y] = filterRow(levels.row(y) + x, filter);
        Int4 wanted{};
        for (int lane = 0; lane < lanes; ++lane)
            wanted[lane] = x + lane < width - radius && (x + lane) % step == 0;
        for (int y = firstRow; y < levels.height - radius; y += step) {
            const Float4 values = wanted ? hessianDeterminant(&strip[y], filter) : Float4{};
            std::memcpy(responses.row(y) + x, &values, sizeof values); // every radius covers the overhang
        }
    }
    return responses;
}

byteImage halved(const byteImage& image)
{
    byteImage half(image.width / 2, image.height / 2);
    const int next = image.width > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* upper = image.row(2 * y);
        const uint8_t* lower = image.row(std::min(2 * y + 1, image.height - 1));
        uint8_t* out = half.row(y);
        for (int x = 0; x < half.width; ++x)
            out[x] = uint8_t((upper[2 * x] + upper[2 * x + next] + lower[2 * x] + lower[2 * x + next] + 2) >> 2);
    }
    half.gauss5x5();
    return half;
}

} // namespace

DHIPPyramid::DHIPPyramid(const byteImage& image, int step)
{
    for (int level = 0; level < levelCount; ++level) {
        levels_.push_back(level == 0 ? image : halved(levels_.back()));
        const floatImage levels = centredLevels(levels_.back());
        for (int filter = 0; filter < filtersPerLevel; ++filter)
            responseMaps_.push_back(computeResponses(levels, {filterRadii[filter], filterSigmas[filter]}, step));
    }
}

float DHIPPyramid::featureScale(int scaleIndex)
{
    const int level = scaleIndex / filtersPerLevel;
    return float(level + 1) * filterSigmas[scaleIndex % filtersPerLevel];
}

} // namespace vlx::VxDetection
