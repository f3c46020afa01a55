/*
 * Rates how visible a seam would be at each pixel of the overlap, in three ways that all end in
 * mapOverlap and toEnergy. The first compares how two images depart from coarser references, the
 * second adds up the differences of two Laplace pyramids, and the third strips the coarsest part
 * from the difference of two whole images. Each dispatches on the type of one image and reads the
 * others as the same type. unitColor brings integer and floating colours to a common scale before
 * they are weighted.
 */
#include "render/seams/energy_image.h"

#include "core/stream/stream_image.h"
#include "render/pyramid/level_pixel.h"
#include "render/pyramid/pyramid_operations.h"

#include <cmath>
#include <optional>

namespace vlx::VxRenderer {
namespace {

constexpr int maxEnergy = impassable - 1;
constexpr Float4 lumaWeights{0.11f, 0.59f, 0.30f, 0};

/// `energyOfRow(y)` returns the function that gives the energy of the overlap's pixels in that row.
template <class EnergyOfRow>
std::unique_ptr<StreamImage> mapOverlap(const StreamImage& covered, EnergyOfRow energyOfRow)
{
    auto energy = std::make_unique<StreamImage>(covered.width(), covered.height(), tPixelType::gray8);
    parallelFor(0, covered.height(), [&](int y) {
        const LockedRow<const uint8_t> bits(covered, y);
        const LockedRow<uint8_t> row(*energy, y);
        // Called once per row, so the rows that the returned function locks are released after it.
        // The function itself is asked only for pixels of the overlap.
        const auto energyAt = energyOfRow(y);
        for (int x = 0; x < covered.width(); ++x)
            row[x] = bits[x] >= coverage::both ? energyAt(x) : impassable;
    });
    return energy;
}

/// Truncates; what is not a number costs the most.
uint8_t toEnergy(float value)
{
    // The test fails for NaN, which therefore takes the last branch. 12.9 gives 12 and 300 gives
    // 254, so the result never reaches `impassable`.
    return value < maxEnergy ? uint8_t(value) : maxEnergy;
}

float weightedSize(Float4 difference, Float4 weights)
{
    const Float4 terms = absolute(difference) * weights;
    return terms[0] + terms[1] + terms[2];
}

Float4 withSignOf(Float4 sign, Float4 magnitude)
{
    return sign < 0 ? -magnitude : magnitude;
}

template <class P>
Float4 unitColor(const P& pixel)
{
    return P::isFloating ? loadLevelPixel(pixel) : loadLevelPixel(pixel) / maxLevelValue;
}

/// Bilinear samples of a coarse image along one row of the mask, over the pixels that hold data.
template <class P>
class ReferenceRow {
public:
    // The image is stretched to the mask's size: row 10 of a 400-row mask over 100 image rows lies
    // at 2.5, halfway between rows 2 and 3. The last row serves as its own lower neighbour.
    ReferenceRow(const StreamImage& image, const StreamImage& mask, int y, bool wrap)
        : width_(image.width()), scale_(double(image.width()) / mask.width()), wrap_(wrap)
    {
        const double position = y * double(image.height()) / mask.height();
        const int row = int(position);
        fraction_ = float(position - row);
        upper_ = {image, row};
        lower_ = {image, std::min(row + 1, image.height() - 1)};
    }

    Float4 at(int x) const
    {
        const double position = x * scale_;
        const int left = int(position);
        const int right = left + 1 < width_ ? left + 1 : wrap_ ? 0 : left;
        const auto along = [&](const LockedRow<const P>& row) {
            return mix(colorOf(row[left]), colorOf(row[right]), float(position - left));
        };
        // Four empty neighbours give black, so the whole colour of the pixel then counts as
        // detail.
        return mix(along(upper_), along(lower_), fraction_).value_or(Color{}).value;
    }

private:
    struct Color {
        Float4 value;
    };
    using MaybeColor = std::optional<Color>;

    static MaybeColor colorOf(const P& pixel)
    {
        return holdsData(pixel) ? MaybeColor(Color{unitColor(pixel)}) : std::nullopt;
    }

    static MaybeColor mix(const MaybeColor& a, const MaybeColor& b, float fraction)
    {
        // An empty neighbour is left out instead of pulling the sample towards black: 0.2 and 0.6
        // at a fraction of 0.25 give 0.3, but 0.2 beside an empty pixel stays 0.2.
        if (a && b)
            return Color{a->value + (b->value - a->value) * fraction};
        return a ? a : b;
    }

    int width_;
    double scale_;
    bool wrap_;
    float fraction_ = 0;
    LockedRow<const P> upper_;
    LockedRow<const P> lower_;
};

template <class P>
Float4 detailOf(const P& pixel, Float4 reference)
{
    // Floating colours can be negative, so the curve is applied to their size and the sign put
    // back. `reference` is already on the unit scale.
    const auto perceived = [](Float4 color) {
        return P::isFloating ? withSignOf(color, GammaConversions::compand(absolute(color))) : color;
    };
    return perceived(unitColor(pixel)) - perceived(reference);
}

/// Spreads the small energies apart, since that is where routes are decided.
const std::array<uint8_t, maxEnergy + 1>& energyCurve()
{
    // Filled on first use; if several rows ask at once, the language lets one fill it while the
    // others wait. 0 and 254 keep their values, 10 becomes 26 and 100 becomes 132.
    static const auto curve = [] {
        std::array<uint8_t, maxEnergy + 1> table;
        for (int value = 0; value <= maxEnergy; ++value)
            table[value] = uint8_t(std::pow(double(value) / maxEnergy, 0.7) * maxEnergy);
        return table;
    }();
    return curve;
}

/// The colour difference of two level pixels; with `withAlpha`, their difference in coverage becomes its transparency.
template <class P>
P pixelDelta(const P& a, const P& b, bool withAlpha)
{
    const Float4 difference = loadLevelPixel(a) - loadLevelPixel(b);
    if constexpr (P::isFloating) {
        // The fourth root lifts small differences, such as 0.0001 to 0.1. The sign survives, so
        // opposite differences of two levels can cancel when the levels are added; the integer
        // branch keeps sizes only.
        const Float4 size = absolute(difference);
        return floatingPixel<P>(
            withFourth(withSignOf(difference, squareRoot(squareRoot(size))), withAlpha ? 1 - size[channel::alpha] : 1));
    } else {
        P delta = fromFloat4<P>(absolute(difference));
        // 0 stands for equal coverage, like an opacity of 1 in the floating branch. energyOfDelta
        // reads both as the imbalance.
        delta[channel::alpha] = int16_t(withAlpha ? std::abs(transparencyOf(a) - transparencyOf(b)) : 0);
        return delta;
    }
}

template <class P>
void levelDelta(StreamImage& delta, const StreamImage& accumulated, const StreamImage& layer, bool withAlpha)
{
    const P empty = P::filled(tDefaultPixel::transparentBlack);
    parallelFor(0, delta.height(), [&](int y) {
        const LockedRow<const P> a(accumulated, y);
        const LockedRow<const P> b(layer, y);
        const LockedRow<P> row(delta, y);
        for (int x = 0; x < delta.width(); ++x)
            row[x] = holdsData(a[x]) && holdsData(b[x]) ? pixelDelta(a[x], b[x], withAlpha) : empty;
    });
}

/// A difference counts up to twice where one image is much nearer to its edge than the other.
template <class P>
uint8_t energyOfDelta(const P& delta, const CoverageImbalance& imbalanceWeight)
{
    constexpr Float4 channelWeights{0.33f, 0.47f, 0.2f, 0};
    constexpr float gain = 186;
    float imbalance = 1 - delta.opacity();
    if constexpr (!P::isFloating)
        imbalance = std::min(float(transparencyOf(delta)) / emptyTransparency, 1.0f);
    const float squared = imbalance * imbalance;
    const float power = imbalanceWeight.power;
    // The shortcut is a fourth power, so it matches std::pow only while usualPower is 4.
    const float raised = power == CoverageImbalance::usualPower ? squared * squared : std::pow(imbalance, power);
    const float size = (1 + imbalanceWeight.factor * raised) * weightedSize(unitColor(delta), channelWeights);
    // A size of 0.5 gives 46 and a size of 1 gives 186. With a factor of 1, full imbalance turns
    // the first into the second.
    return toEnergy(gain * size * size);
}

/// Opaque inside the overlap and empty outside. Only half floats keep the difference's sign.
template <class P>
void overlapDifference(StreamImage& difference, const StreamImage& covered, const StreamImage& accumulated,
                       const StreamImage& layer)
{
    parallelFor(0, difference.height(), [&](int y) {
        const LockedRow<const uint8_t> bits(covered, y);
        const LockedRow<const P> a(accumulated, y);
        const LockedRow<const P> b(layer, y);
        const LockedRow<P> row(difference, y);
        for (int x = 0; x < difference.width(); ++x) {
            const bool inside = bits[x] >= coverage::both;
            row[x] = P::filled(inside ? tDefaultPixel::opaqueBlack : tDefaultPixel::transparentBlack);
            const Float4 change = detailOf(a[x], unitColor(b[x])) * (P::isFloating ? 1 : maxLevelValue);
            if (inside)
                storeColour(row[x], std::is_same_v<P, PixelHalf> ? change : absolute(change));
        }
    });
}

} // namespace

std::unique_ptr<StreamImage> createEnergyImage(const StreamImage& covered, const SeamGuides& guides, bool wrap)
{
    std::unique_ptr<StreamImage> energy;
    dispatchLevelPixel(guides.referenceA->pixelType(), [&]<class P>(P) {
        energy = mapOverlap(covered, [&](int y) {
            return [a = LockedRow<const P>(*guides.accumulated, y), b = LockedRow<const P>(*guides.layer, y),
                    coarseA = ReferenceRow<P>(*guides.referenceA, covered, y, wrap),
                    coarseB = ReferenceRow<P>(*guides.referenceB, covered, y, wrap), &curve = energyCurve()](int x) {
                // Equal detail costs nothing even if the brightness differs: for integer pixels,
                // 0.6 over a reference of 0.5 against 0.4 over 0.3 gives 0.1 - 0.1 = 0.
                const Float4 difference = detailOf(a[x], coarseA.at(x)) - detailOf(b[x], coarseB.at(x));
                return curve[toEnergy(255 * weightedSize(difference, lumaWeights))];
            };
        });
    });
    return energy;
}

std::unique_ptr<StreamImage> createEnergyImageFromLp(const StreamImage& covered, const StreamPyramid& accumulated,
                                                     const StreamPyramid& layer, StreamPyramid& delta, int depth,
                                                     bool wrap, const CoverageImbalance& imbalance)
{
    // In a pyramid that has enough levels, a depth of 5 uses levels 0 to 3. Depths 1 and 2 use
    // level 0 alone, and then nothing is expanded below.
    const int levels = std::clamp(depth - 1, 1, accumulated.size());
    std::unique_ptr<StreamImage> energy;
    dispatchLevelPixel(accumulated[0]->pixelType(), [&]<class P>(P) {
        // Only level 0 records the imbalance, since energyOfDelta gets the pixels of that level.
        for (int level = 0; level < levels; ++level)
            levelDelta<P>(*delta[level], *accumulated[level], *layer[level], /*withAlpha=*/level == 0);
        // Goes from coarse to fine, so that each level already contains the coarser ones when it
        // is added to the next.
        for (int level = levels - 1; level > 0; --level)
            PyramidOperations::expandLevel(delta[level], delta[level - 1], delta[level - 1]->bounds(),
                                           laplaceType::AddPlain, wrap);
        energy = mapOverlap(covered, [&](int y) {
            return [row = LockedRow<const P>(*delta[0], y), &imbalance](int x) {
                return energyOfDelta(row[x], imbalance);
            };
        });
    });
    return energy;
}

std::unique_ptr<StreamImage> createEnergyImage(const StreamImage& covered, const StreamImage& accumulated,
                                               const StreamImage& layer, int levels, bool wrap)
{
    std::unique_ptr<StreamImage> energy;
    dispatchLevelPixel(accumulated.pixelType(), [&]<class P>(P) {
        StreamImage difference(covered.width(), covered.height(), P::type);
        overlapDifference<P>(difference, covered, accumulated, layer);
        summedLaplace(difference, levels, wrap);
        energy = mapOverlap(covered, [&](int y) {
            return [row = LockedRow<const P>(difference, y), &curve = energyCurve()](int x) {
                constexpr Float4 channelWeights{0.3f, 0.59f, 0.11f, 0};
                const float size = weightedSize(unitColor(row[x]), channelWeights);
                // The root lifts small floating differences: a size of 0.05 gives 57 before the
                // curve, against 12 for an integer pixel.
                return curve[toEnergy(255 * (P::isFloating ? std::sqrt(size) : size))];
            };
        });
    });
    return energy;
}

void summedLaplace(StreamImage& image, int levels, bool wrap)
{
    constexpr int fewestLevels = 3;
    StreamPyramid pyramid;
    pyramid.alloc(std::max(levels, fewestLevels), &image, wrap, tDefaultPixel::opaqueBlack);
    for (int level = 0; level + 1 < pyramid.size(); ++level) {
        const trect whole = pyramid[level]->bounds();
        // Reducing comes first because it needs the level still whole. The next call subtracts the
        // expanded coarser level and leaves only the band between the two.
        PyramidOperations::reduceLevel(pyramid[level], pyramid[level + 1], whole, wrap);
        PyramidOperations::expandLevel(pyramid[level + 1], pyramid[level], whole, laplaceType::SubPlain, wrap);
    }
    // Starts one above the coarsest level, which is thereby left out: of four levels, 2 is added
    // to 1 and then 1 to 0.
    for (int level = pyramid.size() - 2; level > 0; --level)
        PyramidOperations::expandLevel(pyramid[level], pyramid[level - 1], pyramid[level - 1]->bounds(),
                                       laplaceType::AddPlain, wrap);
}

} // namespace vlx::VxRenderer
