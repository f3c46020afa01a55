#include "registration/crop/crop_detection.h"

#include "color/internal_cms.h"
#include "core/math/angle_units.h"
#include "core/threads/thread_pool.h"
#include "photo/input_images.h"
#include "registration/crop/circle_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <span>

namespace vlx {

using VxDetection::byteImage;

namespace {

using Group = std::vector<InputImage*>;

/// In millimetres: the diagonal of the frame to which 35 mm equivalents refer.
const double fullFrameDiagonal = std::hypot(36.0, 24.0);

bool lacksCrop(const InputImage* image)
{
    return image->projection.crop.radius < 0;
}

_CircularCrop fullFrameCrop(const InputImage& image)
{
    const tImageDimension& size = image.fullImage->dimension();
    return {0.5, 0.5, std::hypot(size.width, size.height) / size.shorterSide};
}

/// In pixels of the full-size image: the radius of the image circle that the crop of `image` outlines. None when
/// there is no crop or when it is the circle through the corners.
std::optional<double> circleRadius(const InputImage& image)
{
    // A circle found in the frame is always smaller than the one through its corners.
    constexpr double fullFrameShare = 0.999;
    const _CircularCrop& crop = image.projection.crop;
    if (!crop.isActive() || crop.radius >= fullFrameShare * fullFrameCrop(image).radius)
        return std::nullopt;
    return crop.radius * image.fullImage->dimension().shorterSide / 2;
}

constexpr std::array thresholds{11, 19, 27, 35, 43};
/// Each colour channel of a bright-area image holds the areas of one threshold: the scaler averages the channels
/// independently, so three thresholds take one pass where they would take three.
constexpr std::array thresholdChannels{channel::blue, channel::green, channel::red};
constexpr size_t areaImages = (thresholds.size() + thresholdChannels.size() - 1) / thresholdChannels.size();
using BrightAreas = std::array<std::unique_ptr<PanoImage>, areaImages>;

/// White where the mean over all channels of work images of one size, times `gain`, exceeds a threshold; empty pixels
/// count as black. Threshold i lies in channel i % 3 of image i / 3.
BrightAreas brightAreas(const Group& group, double gain = 1)
{
    const int width = group.front()->workImage->width();
    const int height = group.front()->workImage->height();
    BrightAreas areas;
    for (auto& area : areas)
        area = std::make_unique<PanoImage>(width, height, tPixelType::rgba8);
    // The pixels of each image for every mean level.
    std::array<std::array<Pixel8, 256>, areaImages> areaPixels{};
    for (size_t i = 0; i < areas.size(); ++i)
        for (unsigned level = 0; level < 256; ++level)
            for (size_t c = 0; c < thresholdChannels.size(); ++c)
                if (const size_t t = i * thresholdChannels.size() + c;
                    t < thresholds.size() && level > unsigned(thresholds[t]))
                    areaPixels[i][level][thresholdChannels[c]] = 255;
    const auto values = unsigned(3 * group.size());
    parallelFor(0, height, [&](int y) {
        std::vector<unsigned> sums(width);
        for (const InputImage* image : group) {
            dispatchRgba(image->workImage->pixelType(), [&]<class Pixel>(Pixel) {
                const Pixel* row = image->workImage->row<Pixel>(y);
                for (int x = 0; x < width; ++x)
                    if (const auto pixel = InternalCMS::default_sRGB.convertPixel<Pixel8>(row[x]); !pixel.isEmpty())
                        sums[x] += pixel[channel::blue] + pixel[channel::green] + pixel[channel::red];
            });
        }
        if (gain != 1)
            for (unsigned& sum : sums)
                sum = std::min(unsigned(sum * gain), 255 * values);
        for (size_t i = 0; i < areas.size(); ++i) {
            Pixel8* out = areas[i]->row<Pixel8>(y);
            for (int x = 0; x < width; ++x)
                out[x] = areaPixels[i][(sums[x] + values / 2) / values];
        }
    });
    return areas;
}

/// What lifts a frame shot in very low light to the levels at which its bright areas are told: the factor that brings
/// the brightest hundredth of its pixels, by their mean over the channels, to a level a frame shows by day. 1 for a
/// frame that reaches that level.
double gainOfDarkFrame(const PanoImage& image)
{
    constexpr int usualLevel = 64;
    constexpr double brightestShare = 0.01;
    // Every fourth pixel each way tells the spread of levels well enough.
    constexpr int step = 4;
    std::array<size_t, 256> counts{};
    size_t total = 0;
    dispatchRgba(image.pixelType(), [&]<class Pixel>(Pixel) {
        for (int y = 0; y < image.height(); y += step) {
            const Pixel* row = image.row<Pixel>(y);
            for (int x = 0; x < image.width(); x += step)
                if (const auto pixel = InternalCMS::default_sRGB.convertPixel<Pixel8>(row[x]); !pixel.isEmpty()) {
                    ++counts[(pixel[channel::blue] + pixel[channel::green] + pixel[channel::red]) / 3];
                    ++total;
                }
        }
    });
    size_t brighter = 0;
    int level = 255;
    while (level > 0 && brighter + counts[size_t(level)] < brightestShare * double(total))
        brighter += counts[size_t(level--)];
    return level >= usualLevel ? 1 : double(usualLevel) / std::max(level, 1);
}

/// In pixels: the longer side of the areas in which the circle is looked for. A circle that the frame cuts on all four
/// sides leaves only slivers of black in the corners, a few pixels at that size, and is looked for again at a finer
/// one; the cleaning of the areas then reaches as far in the frame as it does at the first.
constexpr int analysedSide = 256;
constexpr int finerAnalysedSide = 4 * analysedSide;

/// The areas of threshold `index` as a grey image.
byteImage thresholdArea(const BrightAreas& areas, size_t index)
{
    const PanoImage& image = *areas[index / thresholdChannels.size()];
    const int channel = thresholdChannels[index % thresholdChannels.size()];
    byteImage area(image.width(), image.height());
    for (int y = 0; y < area.height; ++y)
        std::transform(image.row<Pixel8>(y), image.row<Pixel8>(y) + area.width, area.row(y),
                       [channel](const Pixel8& pixel) { return pixel[channel]; });
    return area;
}

using ThresholdAreas = std::vector<byteImage>;

/// The areas of every threshold, scaled down so that their longer side is at most `side`.
ThresholdAreas thresholdAreas(const BrightAreas& areas, int side)
{
    const int width = areas.front()->width();
    const int height = areas.front()->height();
    const double factor = double(side) / std::max(width, height);
    BrightAreas scaled;
    if (factor < 1) {
        const auto scaledSide = [factor](int length) { return std::max(int(length * factor + 0.5), 2); };
        for (size_t i = 0; i < areas.size(); ++i)
            scaled[i] = areas[i]->scale(scaledSide(width), scaledSide(height), /*reportProgress=*/false, {},
                                        InternalCMS::default_sRGB);
    }
    ThresholdAreas result;
    for (size_t i = 0; i < thresholds.size(); ++i)
        result.push_back(thresholdArea(factor < 1 ? scaled : areas, i));
    return result;
}

/// Applies `pick` along `count` values `stride` apart over a window reaching `radius` values each way, clipped to the
/// line. `neutral` is a value that `pick` never prefers, so the window can run over the ends. Each value takes a
/// constant number of steps, whatever the radius: the extremes are kept running forwards and backwards within blocks
/// as long as the window, and any window spans the end of one block and the start of the next.
template <class Pick>
void extremesAlong(uint8_t* values, int count, ptrdiff_t stride, int radius, uint8_t neutral, Pick pick,
                   std::vector<uint8_t>& forwards, std::vector<uint8_t>& backwards)
{
    const int window = 2 * radius + 1;
    const int length = count + 2 * radius;
    const auto padded = [&](int i) {
        return i < radius || i >= radius + count ? neutral : values[(i - radius) * stride];
    };
    forwards.resize(length);
    backwards.resize(length);
    for (int i = 0; i < length; ++i)
        forwards[i] = i % window == 0 ? padded(i) : pick(forwards[i - 1], padded(i));
    for (int i = length - 1; i >= 0; --i)
        backwards[i] = i % window == window - 1 || i == length - 1 ? padded(i) : pick(backwards[i + 1], padded(i));
    for (int i = 0; i < count; ++i)
        values[i * stride] = pick(backwards[i], forwards[i + window - 1]);
}

/// The extreme by `pick` over a square window reaching `radius` pixels each way, clipped to the image.
template <class Pick>
byteImage windowExtreme(byteImage image, int radius, uint8_t neutral, Pick pick)
{
    std::vector<uint8_t> forwards, backwards;
    for (int y = 0; y < image.height; ++y)
        extremesAlong(image.row(y), image.width, 1, radius, neutral, pick, forwards, backwards);
    for (int x = 0; x < image.width; ++x)
        extremesAlong(image.row(0) + x, image.height, image.width, radius, neutral, pick, forwards, backwards);
    return image;
}

byteImage minimumFilter(const byteImage& image, int radius)
{
    return windowExtreme(image, radius, 255, [](uint8_t a, uint8_t b) { return std::min(a, b); });
}

byteImage maximumFilter(const byteImage& image, int radius)
{
    return windowExtreme(image, radius, 0, [](uint8_t a, uint8_t b) { return std::max(a, b); });
}

/// Removes bright specks, then fills dark holes and notches, `scale` times as wide as at the first size of analysis.
/// Everything outside the frame counts as dark.
void applyImageProcessing(byteImage& area, double scale)
{
    const int speckRadius = int(std::lround(2 * scale));
    const int holeRadius = int(std::lround(10 * scale));
    const int border = int(std::lround(16 * scale));
    byteImage padded(area.width + 2 * border, area.height + 2 * border);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(area.row(y), area.width, padded.row(y + border) + border);
    padded = minimumFilter(maximumFilter(minimumFilter(padded, speckRadius), speckRadius + holeRadius), holeRadius);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(padded.row(y + border) + border, area.width, area.row(y));
}

/// Whether every edge of `work` cuts the disc that `crop` outlines, which then shows its rim in the corners alone.
bool cutOnAllSides(const PanoImage& work, const _CircularCrop& crop)
{
    const double centreX = crop.centreX * (work.width() - 1);
    const double centreY = crop.centreY * (work.height() - 1);
    const double radius = crop.radius * std::min(work.width(), work.height()) / 2;
    return radius > std::max({centreX, work.width() - 1 - centreX, centreY, work.height() - 1 - centreY});
}

/// The mean levels of the work image of `image` around the disc that `crop` outlines, in `sectors` equal sectors,
/// each in rings `ringWidth` of the disc's radius wide from the centre out to `reach` radii: sector s, ring i is at
/// s * rings + i. A ring that the frame leaves without pixels holds -1; empty pixels count as black.
std::vector<double> sectorProfiles(const InputImage& image, const _CircularCrop& crop, int sectors, double ringWidth,
                                   double reach)
{
    const PanoImage& work = *image.workImage;
    const double centreX = crop.centreX * (work.width() - 1);
    const double centreY = crop.centreY * (work.height() - 1);
    const double radius = crop.radius * std::min(work.width(), work.height()) / 2;
    const auto rings = size_t(std::ceil(reach / ringWidth));
    std::vector<double> sums(rings * size_t(sectors));
    std::vector<int> counts(sums.size());
    dispatchRgba(work.pixelType(), [&]<class Pixel>(Pixel) {
        for (int y = 0; y < work.height(); ++y) {
            const Pixel* row = work.row<Pixel>(y);
            for (int x = 0; x < work.width(); ++x) {
                const double dx = x - centreX;
                const double dy = y - centreY;
                const double distance = std::hypot(dx, dy) / radius;
                if (distance >= reach)
                    continue;
                const double turn = (std::atan2(dy, dx) + std::numbers::pi) / (2 * std::numbers::pi);
                const size_t sector = std::min(size_t(turn * sectors), size_t(sectors - 1));
                const size_t index = sector * rings + size_t(distance / ringWidth);
                if (const auto pixel = InternalCMS::default_sRGB.convertPixel<Pixel8>(row[x]); !pixel.isEmpty())
                    sums[index] += (pixel[channel::blue] + pixel[channel::green] + pixel[channel::red]) / 3.0;
                ++counts[index];
            }
        }
    });
    for (size_t i = 0; i < sums.size(); ++i)
        sums[i] = counts[i] > 0 ? sums[i] / counts[i] : -1;
    return sums;
}

/// The mean of the rings of `profile`, each `ringWidth` radii wide, whose middles lie from `from` to `to` radii; -1
/// where none of them holds pixels.
double meanOver(std::span<const double> profile, double ringWidth, double from, double to)
{
    double sum = 0;
    int count = 0;
    for (size_t i = 0; i < profile.size(); ++i)
        if (const double middle = (double(i) + 0.5) * ringWidth; middle >= from && middle < to && profile[i] >= 0) {
            sum += profile[i];
            ++count;
        }
    return count > 0 ? sum / count : -1;
}

/// Along one sector's `profile` of rings `ringWidth` radii wide: the share of the brightness that the picture has a
/// fifth of the radius inside the rim which it keeps just inside it, both above the dark surround. None where the
/// sector shows no rim with the surround beyond it for `surroundShown` radii, or too little light to tell.
std::optional<double> shareKeptAtTheRim(std::span<const double> profile, double ringWidth, double surroundShown = 0.03)
{
    // In 8-bit levels: less light than this above the surround is the scene's texture or noise.
    constexpr double leastLight = 8;
    // In radii of the disc, which lies a little inside the rim: the picture well inside it, and where the surround
    // may begin.
    constexpr std::pair inside{0.83, 0.87};
    constexpr double firstOutside = 0.9;
    // In radii before where the rim's fall begins: just inside it, and a fifth of the radius further in. Past where
    // it ends the surround must show, from `surroundShown` on as far again.
    constexpr std::pair edge{0.04, 0.02};
    constexpr std::pair within{0.22, 0.2};
    const std::pair beyond{-surroundShown, -2 * surroundShown};

    const double picture = meanOver(profile, ringWidth, inside.first, inside.second);
    double surround = -1;
    for (auto i = size_t(firstOutside / ringWidth); i < profile.size(); ++i)
        if (profile[i] >= 0 && (surround < 0 || profile[i] < surround))
            surround = profile[i];
    if (picture < 0 || surround < 0 || picture - surround < leastLight)
        return std::nullopt;
    // The rim's fall ends where the level comes within this share of the surround. A soft rim, or light scattered
    // just past it, draws that end out beyond the rim, and the band just inside would lie on the fall itself. Such a
    // fall is even about its steepest slope: as far before it as its end lies beyond, the level still keeps most of
    // the picture's light, and the bands are measured from there. The fall-off of vignetting is steepest at its very
    // end, and before it the level has long been falling; there the bands are measured from the end.
    constexpr double endShare = 0.1;
    constexpr double beginShare = 0.6;
    // In radii before the end: where the fall of a soft rim lies.
    constexpr double fallReach = 0.05;
    double end = -1;
    for (auto i = size_t(inside.second / ringWidth); i < profile.size() && end < 0; ++i)
        if (profile[i] >= 0 && profile[i] <= surround + endShare * (picture - surround))
            end = double(i) * ringWidth;
    if (end < 0)
        return std::nullopt;
    double steepest = 0;
    double inner = end;
    for (auto i = std::max(size_t((end - fallReach) / ringWidth), size_t(inside.second / ringWidth));
         double(i) * ringWidth < end && i + 1 < profile.size(); ++i)
        if (profile[i - 1] >= 0 && profile[i + 1] >= 0)
            if (const double slope = (profile[i - 1] - profile[i + 1]) / (2 * ringWidth);
                slope >= steepest && slope > 0) {
                steepest = slope;
                inner = std::min(end, 2 * (double(i) + 0.5) * ringWidth - end);
            }
    if (meanOver(profile, ringWidth, inner - ringWidth, inner + ringWidth) <
        surround + beginShare * (picture - surround))
        inner = end;
    const auto before = [&](double from, std::pair<double, double> band) {
        return meanOver(profile, ringWidth, from - band.first, from - band.second);
    };
    if (before(end, beyond) < 0)
        return std::nullopt;
    const double atTheEdge = before(inner, edge);
    const double further = before(inner, within);
    if (atTheEdge < 0 || further - surround < leastLight)
        return std::nullopt;
    return (atTheEdge - surround) / (further - surround);
}

/// The share of the picture's light that the disc which `crop` outlines in the work images of `group` keeps at its
/// rim, which tells a disc that is but where the fall-off of a lens with strong vignetting reaches black towards the
/// corners from an image circle; none where the frame does not cut the disc, as it cuts every such fall-off, or no
/// direction shows a rim. The rim of a fall-off is no step: the level falls as a power of the distance left to where
/// the light ends, ever faster, so that just inside that end the picture keeps mostly less than half of its
/// brightness a fifth of the radius further in. An image circle keeps
/// its picture up to a rim that drops to the surround within its blur; even a lens that darkens its rim by two and a
/// half stops, or a canopy overhead, leaves about two thirds or more there. Each image and each direction is measured
/// apart, as the circles of a rig's lenses lie a little apart and the scene darkens some directions only; the median
/// of all speaks for the disc. A disc that the frame cuts on all four sides shows its rim only in the corners, in a
/// few directions, whose shares scatter with the scene's texture far more than a median of so few can tell; there the
/// mean profile of those directions speaks for it.
std::optional<double> shareKeptAtTheRims(const Group& group, const _CircularCrop& crop)
{
    // In halves of the shorter side: a tenth beyond the longer edges, which a circle framed to touch them stays within
    // and the black corners of a fall-off always lie beyond.
    constexpr double cutByTheFrame = 1.1;
    constexpr int sectors = 72;
    constexpr double ringWidth = 0.01;
    constexpr double reach = 1.2;
    if (crop.radius < cutByTheFrame)
        return std::nullopt;
    struct Sector {
        std::vector<double> profile;
        std::optional<double> share;
    };
    std::vector<std::vector<Sector>> measured(group.size());
    ThreadPool::pool.loop(
        0, int(group.size()),
        [&](int i) {
            const std::vector<double> profiles = sectorProfiles(*group[size_t(i)], crop, sectors, ringWidth, reach);
            const size_t rings = profiles.size() / sectors;
            for (size_t sector = 0; sector < sectors; ++sector) {
                const auto profile = std::span(profiles).subspan(sector * rings, rings);
                measured[size_t(i)].push_back(
                    {{profile.begin(), profile.end()}, shareKeptAtTheRim(profile, ringWidth)});
            }
        },
        tLoopStrategy::perItem);
    std::vector<Sector> all;
    for (std::vector<Sector>& image : measured)
        std::ranges::move(image, std::back_inserter(all));
    if (cutOnAllSides(*group.front()->workImage, crop)) {
        // The directions into the corners, which reach past the disc. The black there may be a sliver only a ring or
        // two deep, so the surround need show only in the ring past the rim's fall.
        const auto firstOutside = size_t(1 / ringWidth);
        std::vector<double> sums(all.front().profile.size());
        std::vector<int> counts(sums.size());
        for (const Sector& sector : all)
            if (std::ranges::any_of(std::span(sector.profile).subspan(firstOutside),
                                    [](double level) { return level >= 0; }))
                for (size_t ring = 0; ring < sums.size(); ++ring)
                    if (sector.profile[ring] >= 0) {
                        sums[ring] += sector.profile[ring];
                        ++counts[ring];
                    }
        for (size_t ring = 0; ring < sums.size(); ++ring)
            sums[ring] = counts[ring] > 0 ? sums[ring] / counts[ring] : -1;
        return shareKeptAtTheRim(sums, ringWidth, ringWidth);
    }
    std::vector<double> shares;
    for (const Sector& sector : all)
        if (sector.share)
            shares.push_back(*sector.share);
    if (shares.empty())
        return std::nullopt;
    const auto median = shares.begin() + ptrdiff_t(shares.size() / 2);
    std::ranges::nth_element(shares, median);
    return *median;
}

/// The crop that `crop` becomes when it is widened out to the rim that the work images of `group` show, short of it
/// by a margin of a few of their pixels. The disc is found in areas scaled down to a few hundred pixels and kept clear
/// of its rim by one of their pixels and a share of its radius, which stays clear of the soft rim that a lens
/// darkens; where the rim is sharp, that left 2 to 4 % of the radius unused. Fisheyes of 185 to 190 degrees back to
/// back overlap in a band of a few degrees at the rim, and losing that much of each circle halved it or took it all:
/// their frames were left as sharing nothing. The rim lies in each direction where the level falls halfway from the
/// picture inside to the surround beyond; the middle half of all directions of all images that show it speaks for
/// the disc. A crop is never narrowed: where the rim's fall begins inside it, as a lens that darkens its rim leaves
/// it, it stays as it is.
_CircularCrop upToTheRim(const Group& group, const _CircularCrop& crop)
{
    constexpr int sectors = 72;
    // In radii of the crop: fine enough to tell the rim to a pixel in frames of a few thousand; the rim of a sharp
    // circle lies a few hundredths beyond the crop, and the surround must show past it.
    constexpr double ringWidth = 0.002;
    constexpr double reach = 1.08;
    constexpr std::pair picture{0.9, 0.96};
    // In 8-bit levels: less light than this above the surround is the scene's texture or noise.
    constexpr double leastLight = 8;
    // Directions that the frame leaves without a rim, or whose scene is dark at the rim, tell nothing; a circle that
    // the frame cuts at top and bottom still shows its rim in a third of them.
    constexpr double leastShareOfDirections = 0.1;
    // In pixels of the work image: keeps the crop clear of the rim's blur and of what the coder's blocks smear over it.
    constexpr double margin = 2;
    // A sharp rim falls from most of the picture's light to little of it within a few pixels of the work image. The
    // fall-off of a lens whose light ends towards black corners takes tens of them, as does a rim that a lens darkens
    // over a band, and there the crop stays as it was found.
    constexpr double fallBegins = 0.8;
    constexpr double sharpFall = 4;
    const PanoImage& work = *group.front()->workImage;
    const double halfShorter = std::min(work.width(), work.height()) / 2.0;
    const double radius = crop.radius * halfShorter;
    std::vector<double> rims;
    for (const InputImage* image : group) {
        const std::vector<double> profiles = sectorProfiles(*image, crop, sectors, ringWidth, reach);
        const size_t rings = profiles.size() / sectors;
        for (size_t sector = 0; sector < sectors; ++sector) {
            const auto profile = std::span(profiles).subspan(sector * rings, rings);
            const double inside = meanOver(profile, ringWidth, picture.first, picture.second);
            const double surround = std::ranges::min(profile.subspan(size_t(1 / ringWidth)), {}, [](double level) {
                return level < 0 ? std::numeric_limits<double>::max() : level;
            });
            if (inside < 0 || surround < 0 || inside - surround < leastLight)
                continue;
            // The first ring whose level lies below `share` of the way from the surround to the picture.
            const auto firstBelow = [&](double share) {
                for (auto ring = size_t(picture.second / ringWidth); ring < rings; ++ring)
                    if (profile[ring] >= 0 && profile[ring] < surround + share * (inside - surround))
                        return ring;
                return rings;
            };
            const size_t begins = firstBelow(fallBegins);
            const size_t ends = firstBelow(1 - fallBegins);
            if (ends == rings || double(ends - begins) * ringWidth * radius > sharpFall)
                continue;
            // Between the middles of the last ring above half the light and the first below it, where the level
            // would cross it along a straight line; a ring holds a fraction of a pixel only in the smallest frames.
            const double half = (inside + surround) / 2;
            const size_t ring = firstBelow(0.5);
            if (const double before = profile[ring - 1]; before >= half)
                rims.push_back((double(ring) - 0.5 + (before - half) / (before - profile[ring])) * ringWidth);
        }
    }
    if (double(rims.size()) < leastShareOfDirections * sectors * double(group.size()))
        return crop;
    // The mean of the middle half: the lenses of a rig are told apart by their circles to a tenth of a pixel.
    std::ranges::sort(rims);
    const auto middle = std::span(rims).subspan(rims.size() / 4, rims.size() - rims.size() / 4 * 2);
    const double rim = std::accumulate(middle.begin(), middle.end(), 0.0) / double(middle.size());
    _CircularCrop widened = crop;
    widened.radius = std::max(crop.radius, rim * crop.radius - margin / halfShorter);
    return widened;
}

/// What the work images of one size show of a bright disc in a dark surround.
struct Disc {
    // Shares kept at the rim: between the 0.45 or less that fall-offs of the usual shape keep and the 0.65 or more of
    // image circles; and the most that a fall-off ever steeper towards its end keeps, as one of light that falls as the
    // square root of 1 - 1.3 r² does, which darkened and soft rims of image circles keep too.
    static constexpr double largestFadingShare = 0.56;
    static constexpr double largestSteepFadingShare = 0.72;

    std::optional<_CircularCrop> crop;
    /// Where the frame cuts the disc: the median share of its picture's light that the disc keeps at its rim.
    std::optional<double> shareKept;
    /// The four corners are dark at some threshold, as around image circles that lie apart, whose mean shows no disc.
    bool darkCorners = false;

    /// The disc is but where vignetting reaches black towards the corners.
    bool fadesIntoTheCorners() const { return shareKept && *shareKept < largestFadingShare; }
    /// The rim may be where the light of a lens ends ever more steeply, or that of an image circle.
    bool mayFadeSteeply() const { return shareKept && *shareKept < largestSteepFadingShare; }
    std::optional<_CircularCrop> imageCircle() const { return fadesIntoTheCorners() ? std::nullopt : crop; }
};

/// Whether all four corner pixels of `area` lie outside the bright area.
bool darkInEveryCorner(const byteImage& area)
{
    const int right = area.width - 1;
    const int bottom = area.height - 1;
    return area.at(0, 0) == 0 && area.at(right, 0) == 0 && area.at(0, bottom) == 0 && area.at(right, bottom) == 0;
}

using ThresholdCrops = std::array<std::optional<_CircularCrop>, thresholds.size()>;

/// The disc that the area of each threshold in `selected` shows.
ThresholdCrops discsIn(ThresholdAreas areas, const std::array<bool, thresholds.size()>& selected)
{
    const double scale = std::max(1.0, double(std::max(areas.front().width, areas.front().height)) / analysedSide);
    ThresholdCrops crops;
    ThreadPool::pool.loop(
        0, int(thresholds.size()),
        [&](int i) {
            if (!selected[size_t(i)])
                return;
            applyImageProcessing(areas[size_t(i)], scale);
            crops[size_t(i)] = analyzeCircularCrop(areas[size_t(i)]);
        },
        tLoopStrategy::perItem);
    return crops;
}

/// The disc at the lowest threshold that shows one. Images without a disc, the usual case, go through every threshold,
/// so all are tried side by side; only those whose corners are black at some threshold are looked at again finer.
Disc findDisc(const Group& group)
{
    const BrightAreas areas = brightAreas(group);
    const ThresholdAreas coarse = thresholdAreas(areas, analysedSide);
    std::array<bool, thresholds.size()> selected;
    selected.fill(true);
    ThresholdCrops crops = discsIn(coarse, selected);
    const auto firstFound = [&crops] {
        return std::ranges::find_if(crops, [](const auto& crop) { return crop.has_value(); });
    };
    const bool darkCorners = std::ranges::any_of(coarse, darkInEveryCorner);
    if (firstFound() == crops.end() && std::max(areas.front()->width(), areas.front()->height()) > analysedSide) {
        std::ranges::transform(coarse, selected.begin(), darkInEveryCorner);
        if (darkCorners)
            crops = discsIn(thresholdAreas(areas, finerAnalysedSide), selected);
    }
    const auto found = firstFound();
    if (found == crops.end())
        return {.crop = std::nullopt, .shareKept = std::nullopt, .darkCorners = darkCorners};
    return {.crop = *found, .shareKept = shareKeptAtTheRims(group, **found), .darkCorners = darkCorners};
}

/// The disc that each image of `group` shows, in the order of the group. The lenses of a rig each draw a circle of
/// their own, a few pixels off the middle of the frame and of a size of their own: where the images, each alone,
/// show circles that lie apart by more than their fits scatter, each keeps its own. The mean of such images shows a
/// blurred disc, larger than each circle and round none of their centres, or none at all where two circles lie far
/// apart; cut to it, the frames kept a crescent of their black surround, and through one lens centred on it a rig of
/// four came out doubled. Elsewhere, as for the frames of one lens, every image takes the disc of their mean, which
/// the scene's dark parts near the rim of a single frame do not move. The mean's disc is as large as the largest
/// circle of the frames, so a circle larger than it was misread: in the frames of a rig of large circles that the frame
/// cut on three sides, dark parts of the scene along the short arcs of rim that showed made one frame's circle 8 %
/// larger than the others' and 140 pixels off, where its rim lay within 15 pixels of theirs.
std::vector<Disc> discsOf(const Group& group)
{
    // In halves of the shorter side: like circles fit alike to a ten-thousandth; a lens's circle lies off the middle
    // of its frame by a percent or more, and the circles of a rig's lenses differ in size by as much.
    constexpr double circlesApart = 0.01;
    Disc shared = findDisc(group);
    std::vector<Disc> discs(group.size(), shared);
    if (group.size() < 2 || (!shared.crop && !shared.darkCorners))
        return discs;
    // Each search already runs its thresholds side by side.
    std::vector<Disc> own;
    for (InputImage* image : group)
        own.push_back(findDisc({image}));
    const tImageDimension& size = group.front()->fullImage->dimension();
    const double halfShorter = size.shorterSide / 2.0;
    const auto beyondTheMean = [&](const Disc& disc) {
        return shared.crop && disc.crop->radius > shared.crop->radius + circlesApart;
    };
    if (std::ranges::any_of(own, [&](const Disc& disc) { return !disc.crop || beyondTheMean(disc); }))
        return discs;
    const _CircularCrop& first = *own.front().crop;
    const auto apart = [&](const Disc& disc) {
        const _CircularCrop& crop = *disc.crop;
        return std::abs(crop.radius - first.radius) > circlesApart ||
               std::abs(crop.centreX - first.centreX) * size.width / halfShorter > circlesApart ||
               std::abs(crop.centreY - first.centreY) * size.height / halfShorter > circlesApart;
    };
    return std::ranges::any_of(own, apart) ? own : discs;
}

/// The images whose work images are in memory, by the size of their work images.
std::map<std::pair<int, int>, Group> groupsBySize(const InputImages& images)
{
    std::map<std::pair<int, int>, Group> groups;
    for (InputImage* image : images)
        if (image->workImage && image->workImage->hasMemory())
            groups[{image->workImage->width(), image->workImage->height()}].push_back(image);
    return groups;
}

/// Where the columns of `area` from `left` on, `width` of them, are dark in their four corners and outline a disc about
/// their middle that fills most of them, as one lens of a two-lens camera does its half of the frame: the disc's radius
/// in halves of the shorter side. None where they show no such disc.
std::optional<double> viewOfOneLens(const byteImage& area, int left, int width)
{
    // In halves of the shorter side: a circle drawn small in its half, and one that its half cuts at the top and
    // bottom, as some cameras store them, still short of the corners that must stay dark. The middle may lie a tenth
    // of the half's side off.
    constexpr double smallestRadius = 0.6;
    constexpr double largestRadius = 1.35;
    constexpr double largestOffset = 0.1;
    byteImage half(width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(area.row(y) + left, width, half.row(y));
    if (!darkInEveryCorner(half))
        return std::nullopt;
    applyImageProcessing(half, 1);
    const std::optional<_CircularCrop> disc = analyzeCircularCrop(half);
    if (!disc || disc->radius < smallestRadius || disc->radius > largestRadius ||
        std::abs(disc->centreX - 0.5) > largestOffset || std::abs(disc->centreY - 0.5) > largestOffset)
        return std::nullopt;
    return disc->radius;
}

/// Whether the two halves of `area` each show the view of one lens, both of one size.
bool showsTwoViewsSideBySide(const byteImage& area)
{
    // The two circles of one camera are alike to a few pixels; the fit comes within a few per cent of that.
    constexpr double largestRadiusRatio = 1.1;
    const int width = area.width / 2;
    const std::optional<double> left = viewOfOneLens(area, 0, width);
    const std::optional<double> right = left ? viewOfOneLens(area, area.width - width, width) : std::nullopt;
    if (!right)
        return false;
    const auto [smaller, larger] = std::minmax(*left, *right);
    return larger <= largestRadiusRatio * smaller;
}

} // namespace

CropDetection::CircleFinding CropDetection::findImageCircles(const InputImages& images, double namedEquivalent)
{
    const std::map<std::pair<int, int>, Group> groups = groupsBySize(images);
    if (groups.empty())
        return CircleFinding::none;
    auto finding = CircleFinding::imageCircles;
    for (const auto& [dimensions, group] : groups)
        for (const Disc& disc : discsOf(group)) {
            const std::optional<_CircularCrop> circle = disc.imageCircle();
            if (!circle)
                return CircleFinding::none;
            if (namedEquivalent <= 0 || !disc.mayFadeSteeply())
                continue;
            const tImageDimension& size = group.front()->fullImage->dimension();
            const double distance = namedEquivalent / fullFrameDiagonal * std::hypot(size.width, size.height);
            if (angleOfCircle(circle->radius * size.shorterSide / 2, distance) < narrowestCircleAngle)
                finding = CircleFinding::fallOffOfTheNamedLens;
        }
    return finding;
}

bool CropDetection::showImageCircles(const InputImages& images, double namedEquivalent)
{
    return findImageCircles(images, namedEquivalent) == CircleFinding::imageCircles;
}

bool CropDetection::showDarkenedCorners(const InputImages& images)
{
    return std::ranges::any_of(groupsBySize(images),
                               [](const auto& entry) { return findDisc(entry.second).fadesIntoTheCorners(); });
}

bool CropDetection::showSteeplyFadingDisc(const InputImages& images)
{
    return std::ranges::any_of(groupsBySize(images),
                               [](const auto& entry) { return findDisc(entry.second).mayFadeSteeply(); });
}

void CropDetection::detectFisheyeCrop(const InputImages& images)
{
    for (const auto& [size, group] : groupsBySize(images)) {
        if (std::ranges::none_of(group, lacksCrop))
            continue;
        // Frames given as circular fisheyes are cut to the disc they show, whatever its rim looks like.
        const std::vector<Disc> discs = discsOf(group);
        // The images that show each disc, which all measure its rim.
        std::map<size_t, Group> showing;
        for (size_t i = 0; i < group.size(); ++i)
            if (discs[i].crop)
                showing[size_t(
                            std::ranges::find_if(discs, [&](const Disc& disc) { return disc.crop == discs[i].crop; }) -
                            discs.begin())]
                    .push_back(group[i]);
        for (const auto& [first, shown] : showing) {
            const _CircularCrop crop = upToTheRim(shown, *discs[first].crop);
            for (InputImage* image : shown)
                if (lacksCrop(image))
                    image->projection.crop = crop;
        }
    }
    for (InputImage* image : images)
        if (lacksCrop(image))
            image->projection.crop = fullFrameCrop(*image);
}

void CropDetection::setFullframeCrop(const InputImages& images)
{
    for (InputImage* image : images)
        image->projection.crop = fullFrameCrop(*image);
}

std::vector<int> CropDetection::twoLensFrames(const InputImages& images)
{
    // Two square views side by side; a little either way for frames trimmed to the coder's blocks.
    constexpr double narrowest = 1.9;
    constexpr double widest = 2.1;
    std::vector<int> found;
    for (int i = 0; i < images.size(); ++i) {
        InputImage* image = images[i];
        if (!image->workImage || !image->workImage->hasMemory())
            continue;
        const double aspect = double(image->workImage->width()) / image->workImage->height();
        if (aspect < narrowest || aspect > widest)
            continue;
        // At night the circles may lie under every threshold, where their black surround still lies far below them.
        const ThresholdAreas areas =
            thresholdAreas(brightAreas({image}, gainOfDarkFrame(*image->workImage)), analysedSide);
        if (std::ranges::any_of(areas, showsTwoViewsSideBySide))
            found.push_back(i);
    }
    return found;
}

std::optional<double> CropDetection::focalDistanceFromCircle(const InputImage& image)
{
    const std::optional<double> radius = circleRadius(image);
    if (!radius)
        return std::nullopt;
    return *radius / toRadians(usualCircleAngle / 2);
}

std::optional<double> CropDetection::circleAngle(const InputImage& image, double distance)
{
    const std::optional<double> radius = circleRadius(image);
    if (!radius)
        return std::nullopt;
    return angleOfCircle(*radius, distance);
}

double CropDetection::angleOfCircle(double radius, double distance)
{
    // To the pixel, which the circle's fit does not beat.
    const tImageDimension diameter(int(std::lround(2 * radius)), 1);
    return toDegrees(tImageProjection::hfovFromWidthAndDistance(diameter, distance, tLens::circularFisheye));
}

std::optional<double> CropDetection::shownCircleRadius(const InputImages& images, const InputImage& image)
{
    if (!image.workImage || !image.workImage->hasMemory())
        return std::nullopt;
    const std::map<std::pair<int, int>, Group> groups = groupsBySize(images);
    const auto group = groups.find({image.workImage->width(), image.workImage->height()});
    if (group == groups.end())
        return std::nullopt;
    const std::optional<_CircularCrop> crop = findDisc(group->second).imageCircle();
    if (!crop)
        return std::nullopt;
    return crop->radius * image.fullImage->dimension().shorterSide / 2;
}

} // namespace vlx
