#include "registration/orientation/horizon_search.h"

#include "color/internal_cms.h"
#include "core/interface/debug_message.h"
#include "geometry/mapping/mapper.h"
#include "photo/pano_image.h"
#include "registration/image_angles.h"
#include "render/overlap/image_hits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <ranges>

namespace vlx::horizon {
namespace {

constexpr int samplesAlong = 400;         // luma samples across the longer side of each image
constexpr tvec3<double> zenith{0, -1, 0}; // pitch grows downwards

} // namespace

std::vector<HorizonSearch::UprightTilts> HorizonSearch::uprightTilts(const tvec3<double>& axis,
                                                                     const tvec3<double>& heading,
                                                                     const std::vector<double>& sideways,
                                                                     LinesWhere where, bool shortOfRims) const
{
    // An edge counts where it is clear against the noise and the grain of a plain surface, straight over a few
    // samples, and where its circle crosses the plane that the zenith is tilted in steeply enough to tell the tilt:
    // an upright line straight ahead lies in that plane whatever the tilt.
    constexpr double clearEdge = 24;    // 8-bit steps of the gradient over two samples
    constexpr double straight = 0.8;    // of the gradients round a sample, how far they point one way
    constexpr int around = 2;           // samples on either side over which an edge is straight
    constexpr double converging = 0.75; // the cosine of how far an upright line leans in a frame tilted steeply
    constexpr double tellsTilt = 0.2;   // of the circle's normal, in the plane of the tilt
    constexpr double alongAxis = 0.5;   // of the same along the axis, which a line across the column's plane lacks
    std::vector<UprightTilts> tilts(sideways.size());
    for (UprightTilts& ofLean : tilts)
        ofLean.ofQuadrants.fill(std::vector<double>(uprightBins, 0));
    const tvec3<double> up = (zenith - axis * dot(zenith, axis)).normalized();
    std::vector<tvec3<double>> ups;
    ups.reserve(sideways.size());
    for (const double side : sideways)
        ups.push_back(up * std::cos(toRadians(side)) + axis * std::sin(toRadians(side)));
    for (const InputImage* image : images_) {
        const PanoImage* pixels = image->get(size_);
        if (!pixels || !pixels->hasMemory())
            return {};
        for (UprightTilts& ofLean : tilts)
            ofLean.ofImages.emplace_back(uprightBins, 0);
        const tImageDimension& dimension = pixels->dimension();
        const int step = std::max(1, std::max(pixels->width(), pixels->height()) / samplesAlong);
        const int columns = pixels->width() / step;
        const int rows = pixels->height() / step;
        if (columns <= 2 * around + 2 || rows <= 2 * around + 2)
            continue;
        const auto index = [&](int column, int row) { return size_t(row) * size_t(columns) + size_t(column); };
        // A circular fisheye's picture ends at its image circle, and the edge to the black beyond it is no line of
        // the scene: the rim lies about a quarter turn from where the lens looks, so that the rims of a pair tilted
        // up and down, read on its side, all meet at its zenith. Short of the rims, the lines are read where the
        // lens's fall to black no longer shades the picture: an edge is read from the gradients `around` samples
        // round it, each over a sample on either side, and the lens and the file's compression smear the rim over
        // a couple of samples more.
        constexpr double shortOfRim = 5; // samples
        const _CircularCrop& circle = image->projection.crop;
        const bool cropped = shortOfRims && isFisheye(image->projection.lensType()) && circle.isActive();
        const double radius = circle.radius * std::min(pixels->width(), pixels->height()) / 2 - shortOfRim * step;
        const auto insideCircle = [&](int column, int row) {
            return !cropped || std::hypot(column * step - circle.centreX * pixels->width(),
                                          row * step - circle.centreY * pixels->height()) <= radius;
        };
        std::vector<double> grey(index(0, rows), -1);
        dispatchRgba(pixels->pixelType(), [&]<class Pixel>(Pixel) {
            for (int row = 0; row < rows; ++row) {
                const Pixel* line = pixels->row<Pixel>(row * step);
                for (int column = 0; column < columns; ++column) {
                    if (!insideCircle(column, row))
                        continue;
                    const Pixel8 pixel =
                        InternalCMS::default_sRGB.convertPixel<Pixel8>(line[size_t(column) * size_t(step)]);
                    if (!pixel.isEmpty())
                        grey[index(column, row)] = brightness(pixel);
                }
            }
        });
        // Scharr gradients, none where the picture ends. Sobel's would turn a sharp edge that leans a few degrees
        // toward the nearer axis of the samples, so that the upright lines of a frame tilted up or down converge
        // less than they do and meet short of the zenith.
        std::vector<std::array<double, 2>> gradients(grey.size(), {0, 0});
        for (int row = 1; row + 1 < rows; ++row)
            for (int column = 1; column + 1 < columns; ++column) {
                double near[3][3];
                bool inside = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        inside &= (near[dy + 1][dx + 1] = grey[index(column + dx, row + dy)]) >= 0;
                if (!inside)
                    continue;
                const double right = 3 * (near[0][2] + near[2][2]) + 10 * near[1][2];
                const double left = 3 * (near[0][0] + near[2][0]) + 10 * near[1][0];
                const double below = 3 * (near[2][0] + near[2][2]) + 10 * near[2][1];
                const double above = 3 * (near[0][0] + near[0][2]) + 10 * near[0][1];
                gradients[index(column, row)] = {(right - left) / 16, (below - above) / 16};
            }
        const VxRenderer::Mapper toWorld{
            /*inverse=*/false, image->projection.getMapping(dimension, /*withLens=*/true), {}};
        const auto world = [&](double column, double row) {
            const tvec4<double> ray = tImageProjection::imgPixelToWorldVector(
                toWorld, column * step - dimension.centerX, row * step - dimension.centerY);
            return tvec3<double>{ray.x, ray.y, ray.z};
        };
        // A column is shot with the camera held upright about its axis, so that an upright line runs across that
        // axis in the frame, leaning as far as the frame's side converges it and no further.
        const tvec3<double> middle = world(columns / 2.0, rows / 2.0);
        const bool uprightAlongX = std::abs(dot((world(columns / 2.0 + 1, rows / 2.0) - middle).normalized(), axis)) <
                                   std::abs(dot((world(columns / 2.0, rows / 2.0 + 1) - middle).normalized(), axis));
        for (int row = around + 1; row + around + 1 < rows; ++row)
            for (int column = around + 1; column + around + 1 < columns; ++column) {
                const auto [gx, gy] = gradients[index(column, row)];
                const double strength = std::hypot(gx, gy);
                if (strength < clearEdge)
                    continue;
                // The edge's direction from the gradients round it, which a single one gives only roughly.
                double xx = 0, xy = 0, yy = 0;
                for (int dy = -around; dy <= around; ++dy)
                    for (int dx = -around; dx <= around; ++dx) {
                        const auto [x, y] = gradients[index(column + dx, row + dy)];
                        xx += x * x;
                        xy += x * y;
                        yy += y * y;
                    }
                if (std::hypot(xx - yy, 2 * xy) < straight * (xx + yy))
                    continue;
                const double across = std::atan2(2 * xy, xx - yy) / 2;
                const double alongX = -std::sin(across), alongY = std::cos(across);
                if (std::abs(uprightAlongX ? alongX : alongY) < converging)
                    continue;
                const tvec3<double> normal = cross(world(column - around * alongX, row - around * alongY),
                                                   world(column + around * alongX, row + around * alongY));
                if (normal.length() <= 0)
                    continue;
                if (where != LinesWhere::anywhere) {
                    const double height = dot(world(column, row).normalized(), zenith);
                    if ((height > 0) != (where == LinesWhere::aboveTheHorizon))
                        continue;
                }
                const tvec3<double> unit = normal.normalized();
                // The zenith tilted by t toward `heading` is up cos t + heading sin t; it lies on the circle where
                // that is across the normal.
                const double acrossUp = dot(unit, up), acrossHeading = dot(unit, heading);
                const double inPlane = std::hypot(acrossUp, acrossHeading);
                if (inPlane < tellsTilt || std::abs(dot(unit, axis)) < alongAxis)
                    continue;
                const tvec3<double> at = world(column, row);
                const size_t quadrant = dot(at, axis) * dot(at, heading) < 0;
                for (size_t side = 0; side < ups.size(); ++side) {
                    const double tilt = toDegrees(std::atan(-dot(unit, ups[side]) / acrossHeading));
                    const int bin = std::clamp(int((tilt + 90) / 180 * uprightBins), 0, uprightBins - 1);
                    // A circle crossing the plane steeply tells the tilt the more closely.
                    const double weight = strength * inPlane * inPlane;
                    tilts[side].ofImages.back()[size_t(bin)] += weight;
                    tilts[side].ofQuadrants[quadrant][size_t(bin)] += weight;
                }
            }
    }
    return tilts;
}

namespace {

// The tilt is read over a window of a couple of degrees, which the lens and the alignment leave an upright line
// within. Texture without upright lines, and lines that lie level, spread their edges over many tilts; the edges of
// buildings and trunks gather at one, clearly above what most tilts gather.
constexpr int window = 4;          // bins on either side, of half a degree each
constexpr double clearlyAbove = 5; // times what most tilts gather
constexpr double pastAPole = 5;    // degrees that a view may look past the zenith or the nadir
// A fisheye's lines, read over half the sphere, spread one gathering over a few degrees, so that the lens looking up
// may gather most up to two windows off where the pair does: it shows the pair's gathering where it holds this much of
// its own peak there.
constexpr double nearlyAsMuch = 0.9;
// A row's own upright lines meet at its zenith read on its side, as a column's level lines along its axis do, which
// face the camera less often: where they gather this many times as sharply as any tilt of the column does, it is
// that row.
constexpr double clearlyMoreAsARow = 3;
constexpr double clearlyMoreUpright = 3; // times what gathers at the zenith of another up, that the lines stand so

double tiltOf(int bin)
{
    return (bin + 0.5) * 180.0 / uprightBins - 90;
}

int binOf(double tilt)
{
    return std::clamp(int((tilt + 90) / 180 * uprightBins), 0, uprightBins - 1);
}

struct Gathered {
    std::vector<double> counts; ///< Of each tilt, over the window round it; 0 outside those read.
    double most = 0;            ///< The median of those read.
};

Gathered gatheredOver(const std::vector<double>& bins, int first, int last)
{
    Gathered gathered{std::vector<double>(bins.size(), 0)};
    for (int centre = first; centre <= last; ++centre)
        for (int bin = centre - window; bin <= centre + window; ++bin)
            gathered.counts[size_t(centre)] += bins[size_t(bin)];
    std::vector<double> read(gathered.counts.begin() + first, gathered.counts.begin() + last + 1);
    std::ranges::nth_element(read, read.begin() + std::ssize(read) / 2);
    gathered.most = read[read.size() / 2];
    return gathered;
}

/// The lean at which the tilts that two pairs of opposite quadrants tell (`splits` apart, one for each lean of
/// `sideways`) agree: a line's tilt moves with the lean one way in one pair and the other way in the other, so that
/// the split grows steadily with the lean. Nothing where it does not, as where one pair shows too few lines.
std::optional<double> leanWhereQuadrantsAgree(const std::vector<double>& sideways, const std::vector<double>& splits)
{
    constexpr double steadily = 0.9; // the correlation of split and lean
    if (sideways.size() < 3)
        return std::nullopt;
    const double count = double(sideways.size());
    const double meanLean = std::accumulate(sideways.begin(), sideways.end(), 0.0) / count;
    const double meanSplit = std::accumulate(splits.begin(), splits.end(), 0.0) / count;
    double both = 0, leans = 0, ofSplits = 0;
    for (size_t side = 0; side < sideways.size(); ++side) {
        both += (sideways[side] - meanLean) * (splits[side] - meanSplit);
        leans += (sideways[side] - meanLean) * (sideways[side] - meanLean);
        ofSplits += (splits[side] - meanSplit) * (splits[side] - meanSplit);
    }
    if (both <= 0 || both < steadily * std::sqrt(leans * ofSplits))
        return std::nullopt;
    return meanLean - meanSplit * leans / both;
}

/// How many times as much as most tilts the lines of the images numbered `images` gather at `bin`, of the tilts
/// read from bin `first` to `last`.
double sharpnessOver(const std::vector<std::vector<double>>& ofImages, const std::vector<size_t>& images, int bin,
                     int first, int last)
{
    std::vector<double> summed(ofImages.front().size(), 0);
    for (const size_t image : images)
        std::ranges::transform(summed, ofImages[image], summed.begin(), std::plus{});
    const Gathered gathered = gatheredOver(summed, first, last);
    return gathered.counts[size_t(std::clamp(bin, first, last))] / std::max(gathered.most, 1e-9);
}

} // namespace

int tiltShownByBothLenses(const std::vector<tvec3<double>>& views, const tvec3<double>& up,
                          const tvec3<double>& heading, const std::vector<std::vector<double>>& ofImages,
                          const std::vector<double>& all, int first, int last)
{
    const Gathered gathered = gatheredOver(all, first, last);
    const int sharpest = int(std::max_element(gathered.counts.begin() + first, gathered.counts.begin() + last + 1) -
                             gathered.counts.begin());
    const auto laysALensOnTheZenith = [&](int bin) {
        const double turn = toRadians(tiltOf(bin));
        const tvec3<double> tiltedUp = up * std::cos(turn) + heading * std::sin(turn);
        return std::ranges::any_of(
            views, [&](const tvec3<double>& view) { return dot(view, tiltedUp) >= std::cos(toRadians(pastAPole)); });
    };
    if (!laysALensOnTheZenith(sharpest))
        return sharpest;
    // A lens shot straight up sees every wall around rise to its middle, and the other lens sees them rise toward its
    // rim: both show them meet there. Where at a tilt that lays a lens onto the zenith only the other lens's lines
    // gather, as those of a plaza or a street may toward the end of the tilts read, that lens looks elsewhere: the
    // walls meet where both lenses show them, counted in times what most tilts gather in the lens that shows them
    // least.
    std::vector<Gathered> ofLenses;
    ofLenses.reserve(ofImages.size());
    for (const std::vector<double>& image : ofImages)
        ofLenses.push_back(gatheredOver(image, first, last));
    const auto shownByBoth = [&](int bin) {
        double least = std::numeric_limits<double>::infinity();
        for (const Gathered& own : ofLenses)
            least = std::min(least, own.counts[size_t(bin)] / std::max(own.most, 1e-9));
        return least;
    };
    // The sharpest of the tilts that lay no lens onto the zenith, unless it but rises toward those.
    int other = -1;
    for (int bin = first; bin <= last; ++bin)
        if (!laysALensOnTheZenith(bin) && (other < 0 || gathered.counts[size_t(bin)] > gathered.counts[size_t(other)]))
            other = bin;
    if (other < 0 || (other > first && laysALensOnTheZenith(other - 1)) ||
        (other < last && laysALensOnTheZenith(other + 1)) || shownByBoth(other) <= shownByBoth(sharpest))
        return sharpest;
    debug_message("The upright lines gather most sharply %.1f degrees from the zenith, where the tilt lays a lens "
                  "onto it but both lenses show them meet only %.1f times as much as most tilts; %.1f degrees from "
                  "the zenith, %.1f times",
                  tiltOf(sharpest), shownByBoth(sharpest), tiltOf(other), shownByBoth(other));
    return other;
}

std::optional<HorizonSearch::Uprights> HorizonSearch::readUprights(LinesWhere where, bool shortOfRims) const
{
    Uprights uprights;
    tvec3<double> views{0, 0, 0};
    for (const InputImage* image : images_) {
        const tvec3<double> view = viewingDirection(image->projection.orientation);
        views = views + view;
        const double height = toDegrees(std::asin(std::clamp(dot(view, zenith), -1.0, 1.0)));
        uprights.lowest = std::min(uprights.lowest, height);
        uprights.highest = std::max(uprights.highest, height);
    }
    const tvec3<double> level = views - zenith * dot(views, zenith);
    if (level.length() < 1e-6)
        return std::nullopt;
    uprights.heading = level.normalized();
    // A fisheye sees upright lines far to its sides too, whose circles cross the plane of the tilt where any
    // sideways lean that the levelling left moves them far: its lines are read at each of a few such leans, and
    // gather most sharply at the one that the world has, unless the quadrants clearly tell another (below).
    constexpr double farthestSideways = 3; // degrees, well past what the levelling leaves
    constexpr double sidewaysStep = 0.25;
    constexpr double clearlyAnotherLean = 1.5; // degrees, well past how closely the quadrants tell it
    std::vector<double> sideways{0};
    if (allCircularFisheyes()) {
        sideways.clear();
        for (double side = -farthestSideways; side <= farthestSideways + sidewaysStep / 2; side += sidewaysStep)
            sideways.push_back(side);
    }
    const tvec3<double> axis = cross(uprights.heading, zenith).normalized();
    const std::vector<UprightTilts> read = uprightTilts(axis, uprights.heading, sideways, where, shortOfRims);
    // Only tilts that carry no view past a pole.
    uprights.first = binOf(-90 - pastAPole - uprights.lowest) + window;
    uprights.last = binOf(90 + pastAPole - uprights.highest) - window;
    if (read.empty() || read.front().ofImages.empty() || uprights.last - uprights.first < 4 * window)
        return std::nullopt;
    // How far apart, in bins, the two pairs of opposite quadrants gather their lines most sharply, near where all the
    // lines do at that lean.
    const auto splitOf = [&](const UprightTilts& ofLean, int peak) {
        const int from = std::max(uprights.first, peak - 4 * window);
        const int to = std::min(uprights.last, peak + 4 * window);
        const auto centredAt = [&](const std::vector<double>& bins) {
            const Gathered gathered = gatheredOver(bins, uprights.first, uprights.last);
            const int own = int(std::max_element(gathered.counts.begin() + from, gathered.counts.begin() + to + 1) -
                                gathered.counts.begin());
            double weighted = 0, weights = 0;
            for (int bin = own - window; bin <= own + window; ++bin) {
                weighted += bins[size_t(bin)] * bin;
                weights += bins[size_t(bin)];
            }
            return weights > 0 ? weighted / weights : double(own);
        };
        return centredAt(ofLean.ofQuadrants[0]) - centredAt(ofLean.ofQuadrants[1]);
    };
    std::vector<std::vector<double>> alls;
    std::vector<double> splits;
    size_t chosen = 0;
    double sharpest = -1;
    for (const UprightTilts& ofLean : read) {
        std::vector<double>& all = alls.emplace_back(uprightBins, 0);
        for (const std::vector<double>& image : ofLean.ofImages)
            std::ranges::transform(all, image, all.begin(), std::plus{});
        const Gathered gathered = gatheredOver(all, uprights.first, uprights.last);
        const auto peak =
            std::max_element(gathered.counts.begin() + uprights.first, gathered.counts.begin() + uprights.last + 1);
        splits.push_back(splitOf(ofLean, int(peak - gathered.counts.begin())));
        if (*peak > sharpest) {
            sharpest = *peak;
            chosen = alls.size() - 1;
        }
    }
    // A plaza's low lines spread their tilt wide and may gather most sharply far from the lean the world has; the
    // two pairs of quadrants then tell it apart, and where they clearly say another lean, theirs is taken.
    if (const std::optional<double> agreed = leanWhereQuadrantsAgree(sideways, splits);
        agreed && std::abs(*agreed) <= farthestSideways && std::abs(*agreed - sideways[chosen]) >= clearlyAnotherLean)
        chosen = size_t(std::ranges::min_element(sideways, {}, [&](double side) { return std::abs(side - *agreed); }) -
                        sideways.begin());
    uprights.ofImages = read[chosen].ofImages;
    uprights.all = std::move(alls[chosen]);
    const double lean = toRadians(sideways[chosen]);
    uprights.up = zenith * std::cos(lean) + axis * std::sin(lean);
    return uprights;
}

double HorizonSearch::uprightsAsARowOnItsSide(int* framesShowingThem, bool shortOfRims) const
{
    if (framesShowingThem)
        *framesShowingThem = 0;
    const std::optional<tvec3<double>> up = upOnItsSide();
    if (!up)
        return 0;
    const double atZenith = uprightsAtZenith(*up, framesShowingThem, shortOfRims);
    debug_message("Read as a row on its side, the images' upright lines gather at the zenith %.1f times as much as "
                  "most tilts",
                  atZenith);
    return atZenith;
}

double HorizonSearch::uprightsAtZenith(const tvec3<double>& up, int* framesShowingThem, bool shortOfRims) const
{
    if (framesShowingThem)
        *framesShowingThem = 0;
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, up);
    const std::optional<Uprights> turned = readUprights(LinesWhere::anywhere, shortOfRims);
    setOrientations(images_, saved);
    if (!turned)
        return 0;
    const Gathered gathered = gatheredOver(turned->all, turned->first, turned->last);
    const int centre = std::clamp(binOf(0), turned->first, turned->last);
    const double atLevel = gathered.counts[size_t(centre)];
    if (framesShowingThem) {
        // A frame shows them where it holds at least a quarter of an even share of the lines gathered there.
        const double quarterShare = atLevel / (4.0 * double(std::max<size_t>(turned->ofImages.size(), 1)));
        for (const std::vector<double>& image : turned->ofImages) {
            const double own =
                std::accumulate(image.begin() + centre - window, image.begin() + centre + window + 1, 0.0);
            *framesShowingThem += atLevel > 0 && own >= quarterShare;
        }
    }
    return atLevel / std::max(gathered.most, 1e-9);
}

bool HorizonSearch::uprightsTellAPairOnItsSide(const tvec3<double>& sideUp) const
{
    // Both readings are taken at their zenith alone. Read as a column, how far the pair is tilted is a guess, but a
    // window wide enough for it finds the vanishing point of a street's level lines as often as not, far more
    // sharply than a row of two shows its own upright lines meet.
    const double turned = uprightsAtZenith(sideUp, nullptr, /*shortOfRims=*/true);
    const double asTheyLie = uprightsAtZenith(zenith, nullptr, /*shortOfRims=*/true);
    debug_message("Read as a column on its side, the images' upright lines gather at the zenith %.1f times as much "
                  "as most tilts, as they lie %.1f times",
                  turned, asTheyLie);
    return turned >= clearlyAbove && turned >= clearlyMoreUpright * asTheyLie;
}

std::optional<HorizonSearch::UprightsAboutTheHorizon> HorizonSearch::uprightsAboutTheHorizon() const
{
    const std::optional<Uprights> all = readUprights();
    const std::optional<Uprights> above = readUprights(LinesWhere::aboveTheHorizon);
    const std::optional<Uprights> below = readUprights(LinesWhere::belowTheHorizon);
    if (!all || !above || !below)
        return std::nullopt;
    const double most = std::max(gatheredOver(all->all, all->first, all->last).most, 1e-9);
    const auto atZenith = [&](const Uprights& uprights) {
        const Gathered gathered = gatheredOver(uprights.all, uprights.first, uprights.last);
        return gathered.counts[size_t(std::clamp(binOf(0), uprights.first, uprights.last))] / most;
    };
    const UprightsAboutTheHorizon about{atZenith(*above), atZenith(*below)};
    debug_message("As they lie, the images' upright lines above the horizon gather at the zenith %.1f times as much as "
                  "most tilts, those below it %.1f times",
                  about.above, about.below);
    return about;
}

std::optional<LinesWhere> HorizonSearch::uprightsStandOnOneSide(const tvec3<double>& up) const
{
    // A wall's upright lines rise far above a camera held at the height of a head and reach only a little below it;
    // the facade of a column read on its side lies as far on either side of the horizon as the column's two halves.
    constexpr double clearlyMoreOnOneSide = 2; // times what gathers on the other side
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, up);
    const std::optional<UprightsAboutTheHorizon> lines = uprightsAboutTheHorizon();
    setOrientations(images_, saved);
    if (!lines)
        return std::nullopt;
    const auto [more, less] = std::minmax(lines->above, lines->below, std::greater{});
    if (more < clearlyAbove || more < clearlyMoreOnOneSide * less)
        return std::nullopt;
    return lines->above >= lines->below ? LinesWhere::aboveTheHorizon : LinesWhere::belowTheHorizon;
}

std::optional<tvec3<double>> HorizonSearch::upByUprights(const tvec3<double>& turned, const tvec3<double>& kept) const
{
    const double atTurned = uprightsAtZenith(turned);
    const double atKept = uprightsAtZenith(kept);
    debug_message("The images' upright lines gather at the zenith %.1f times as much as most tilts turned, %.1f times "
                  "as they are",
                  atTurned, atKept);
    if (atTurned >= clearlyAbove && atTurned >= clearlyMoreUpright * atKept)
        return turned;
    if (atKept >= clearlyAbove && atKept >= atTurned)
        return kept;
    return std::nullopt;
}

std::optional<HorizonSearch::AsTheyLie> HorizonSearch::uprightsAsTheyLie() const
{
    const std::optional<Uprights> uprights = readUprights();
    if (!uprights)
        return std::nullopt;
    const Gathered gathered = gatheredOver(uprights->all, uprights->first, uprights->last);
    const double most = std::max(gathered.most, 1e-9);
    const auto sharpestOver = [&](int first, int last) {
        return *std::max_element(gathered.counts.begin() + first, gathered.counts.begin() + last + 1) / most;
    };
    // A column from the paving up, centred on the horizon, leans by about half of how much further it looks up
    // than down: its upright lines meet that far from the zenith.
    constexpr double centredLean = 15; // degrees
    const AsTheyLie asTheyLie{
        sharpestOver(uprights->first, uprights->last),
        gathered.counts[size_t(std::clamp(binOf(0), uprights->first, uprights->last))] / most,
        sharpestOver(std::max(binOf(-centredLean), uprights->first), std::min(binOf(centredLean), uprights->last))};
    debug_message("As they lie, the images' upright lines gather at most %.1f times as much as most tilts, %.1f times "
                  "at the zenith, %.1f times near it",
                  asTheyLie.sharpest, asTheyLie.atZenith, asTheyLie.nearZenith);
    return asTheyLie;
}

bool HorizonSearch::uprightsTellAColumnAsItLies() const
{
    const std::optional<AsTheyLie> asTheyLie = uprightsAsTheyLie();
    if (!asTheyLie || asTheyLie->nearZenith < clearlyAbove)
        return false;
    // A row stored turned shows its own upright lines meet at its zenith read on its side, far more sharply than
    // anything gathers as it lies. A column's own lines meet at or near its zenith as it lies, and a sunlit wall
    // beside it may part its frames side to side more clearly than its sky and its ground do; read on its side, the
    // lines across the view at its foot or top gather as sharply only by chance. The rims of circular fisheyes, which
    // meet there too, are left out.
    const double asARow = uprightsAsARowOnItsSide(nullptr, /*shortOfRims=*/true);
    // Lines a row's trees or masts leave across its frames may gather near the zenith as the frames lie, too: off
    // the zenith they tell a column only where the frames can be read as a row and fail that reading.
    if (asTheyLie->atZenith < clearlyAbove && asARow <= 0)
        return false;
    return asARow < clearlyMoreAsARow * asTheyLie->sharpest;
}

bool HorizonSearch::uprightsTellARowOnItsSide(bool evenWhereTheyMeetAtTheZenith) const
{
    const std::optional<AsTheyLie> asTheyLie = uprightsAsTheyLie();
    if (!asTheyLie)
        return false;
    // A column's level lines along its axis, as of a railing across the view from a walkway, may gather as sharply
    // read on its side as a row's upright lines do; but its own upright lines then meet at its zenith as it lies.
    // So do the level lines of a row facing a wall across a street, though: its kerbs, joints and rows of windows
    // meet ahead along the street, a quarter turn from where the row faces, where a column's zenith would lie.
    if (asTheyLie->atZenith >= clearlyAbove && !evenWhereTheyMeetAtTheZenith)
        return false;
    // A row's upright lines are the buildings all along it, in most of its frames; lines that gather so from only a
    // few neighbouring frames are those of a column's foot or top, as a railing, paving or a bridge across the view.
    int framesShowingThem = 0;
    const double asARow = uprightsAsARowOnItsSide(&framesShowingThem);
    debug_message("Read as a row on its side, %d of %zu images show those lines", framesShowingThem, images_.size());
    return asARow >= clearlyAbove && asARow >= clearlyMoreAsARow * asTheyLie->sharpest &&
           2 * size_t(framesShowingThem) > images_.size();
}

std::optional<tvec3<double>> HorizonSearch::upByColumnUprights(bool* byOneFrame) const
{
    // Above whatever gathers where the column lies now, too; a tilt at the end of those read is no gathering but
    // the rise toward level lines.
    constexpr double overLevel = 2;   // times what gathers at the present tilt
    constexpr double poseNear = 1;    // degrees, about as closely as the edges' tilts are read
    constexpr double poseFar = 6;     // degrees: a column held by hand starts up to five off level, read to one
    constexpr double belowLevel = 25; // degrees that a tower may start below level, to hold the street at its foot
    // The lines of a fisheye pair, spread over half the sphere, tell its tilt to a degree or so: a reading as near
    // level as that leaves the pair as it lies.
    constexpr double fisheyesNear = 2.5;
    constexpr double clearlyAboveInAFisheye = 3; // times what most tilts gather in that frame
    const std::optional<Uprights> uprights = readUprights();
    if (!uprights)
        return std::nullopt;
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = *uprights;
    const Gathered gathered = gatheredOver(all, first, last);
    std::vector<tvec3<double>> views;
    views.reserve(images_.size());
    for (const InputImage* image : images_)
        views.push_back(viewingDirection(image->projection.orientation));
    const int peak = allCircularFisheyes()
                         ? tiltShownByBothLenses(views, up, heading, ofImages, all, first, last)
                         : int(std::max_element(gathered.counts.begin() + first, gathered.counts.begin() + last + 1) -
                               gathered.counts.begin());
    double weighted = 0, weights = 0;
    for (int bin = peak - window; bin <= peak + window; ++bin) {
        weighted += all[size_t(bin)] * ((bin + 0.5) * 180.0 / uprightBins - 90);
        weights += all[size_t(bin)];
    }
    if (weights <= 0)
        return std::nullopt;
    // A column is shot from level up or down, or on to a pole, or as far up as down, and the upright lines tell
    // which: their own tilt is read to about a degree, as the lens bends them a little and the frames' grain and
    // slanting lines spread it, and a tilt far from all of those ways is more likely a chance gathering.
    const double told = weighted / weights;
    const double poses[] = {0, -lowest, -highest, 90 - highest, -90 - lowest};
    const double pose = *std::ranges::min_element(poses, {}, [&](double pose) { return std::abs(pose - told); });
    // A column held by hand starts a few degrees off any of those ways: the lines then tell its tilt better.
    const double tilt = std::abs(pose - told) <= poseNear ? pose : told;
    const double atPeak = gathered.counts[size_t(peak)];
    const double atLevel = gathered.counts[size_t(std::clamp(binOf(0), first, last))];
    debug_message("The column's upright lines meet overhead %.1f degrees from the zenith, %.1f times as many as most "
                  "tilts gather and %.1f times as many as at the zenith",
                  told, atPeak / std::max(gathered.most, 1e-9), atPeak / std::max(atLevel, 1e-9));
    // The upright lines of a tower or of trees run through the whole column, and most frames show them meet there:
    // a gathering that only the frames at one end show comes of lines on the ground or of the grain of a surface.
    // A fisheye looking far down shows the lines only in the band over the horizon at the top of its circle, among
    // far more of the ground.
    const double ownClearly = allCircularFisheyes() ? clearlyAboveInAFisheye : clearlyAbove;
    // A frame that the tilt lays onto a pole tells nothing of it: every straight line through its middle meets the
    // pole there, as a railing or a kerb across the frame does by chance.
    const auto upTiltedBy = [&](double degrees) {
        const double turn = toRadians(degrees);
        return up * std::cos(turn) + heading * std::sin(turn);
    };
    const tvec3<double> tiltedUp = upTiltedBy(tilt);
    const auto laidOnAPoleBy = [&](const InputImage* image, const tvec3<double>& upThere) {
        return std::abs(dot(viewingDirection(image->projection.orientation), upThere)) >=
               std::cos(toRadians(pastAPole));
    };
    const auto laidOnAPole = [&](const InputImage* image) { return laidOnAPoleBy(image, tiltedUp); };
    // Whether a frame's picture holds the zenith or the nadir of `upThere`: every line through that point of the frame
    // meets the pole there, whatever it is.
    const auto showsAPole = [&](const InputImage* image, const tvec3<double>& upThere) {
        double x = 0, y = 0;
        return hitsImage(image, size_, homogeneous(upThere, 0.0), x, y) ||
               hitsImage(image, size_, homogeneous(upThere * -1.0, 0.0), x, y);
    };
    // One lens of a fisheye pair is as often shot straight up or down as not, and then sees every wall around rise
    // to its middle: it counts where it shows them meet there, as the other lens must show the same, which a railing
    // across the middle does not make it do.
    const auto showsThem = [&](size_t image, int bin, const tvec3<double>& upThere) {
        const Gathered own = gatheredOver(ofImages[image], first, last);
        return (allCircularFisheyes() || !laidOnAPoleBy(images_[image], upThere)) && own.counts[size_t(bin)] > 0 &&
               own.counts[size_t(bin)] >= ownClearly * own.most;
    };
    const auto showsIt = [&](size_t image) { return showsThem(image, peak, tiltedUp); };
    const int showing = int(std::ranges::count_if(std::views::iota(size_t(0), ofImages.size()), showsIt));
    // A column shot from level down has the frames of one shot from level up, turned end for end: the reading that
    // lays the other end level mirrors this one about the column's middle. A frame that shows the lines meet under
    // neither reading, as one of plain paving, grass, water or sky, holds no lines that tell either way and is not
    // counted against the column; one that shows them meet under the mirrored reading is, as is one that either
    // reading lays onto a pole, where whatever crosses its middle meets. A fisheye pair is counted whole, as both
    // lenses see the same walls.
    const double mirrored = -lowest - highest - tilt;
    const tvec3<double> mirroredUp = upTiltedBy(mirrored);
    const int mirroredBin = std::clamp(binOf(mirrored), first, last);
    const int telling =
        allCircularFisheyes()
            ? int(ofImages.size())
            : int(std::ranges::count_if(std::views::iota(size_t(0), ofImages.size()), [&](size_t image) {
                  return showsIt(image) || showsThem(image, mirroredBin, mirroredUp) || laidOnAPole(images_[image]) ||
                         laidOnAPoleBy(images_[image], mirroredUp);
              }));
    debug_message("Of the %zu images, %d show the column's upright lines meet there; %d show them meet there or "
                  "%.1f degrees from the zenith, with the column turned end for end, or lie on a pole",
                  ofImages.size(), showing, telling, mirrored);
    const bool mostFramesShowIt = showing > 0 && 3 * showing >= 2 * telling;
    // A fisheye looking down sees far more lines on the ground than upright ones, and those meet anywhere; the one
    // looking up sees the walls rise to where they meet, and tells the tilt best of all, unless the tilt lays it
    // onto the zenith.
    const auto uppermost = std::ranges::max_element(images_, {}, [&](const InputImage* image) {
        return laidOnAPole(image) ? -2.0 : dot(viewingDirection(image->projection.orientation), zenith);
    });
    const Gathered lookingUp = gatheredOver(ofImages[size_t(uppermost - images_.begin())], first, last);
    const int ownPeak = int(std::max_element(lookingUp.counts.begin() + first, lookingUp.counts.begin() + last + 1) -
                            lookingUp.counts.begin());
    const bool lookingUpShowsIt = !allCircularFisheyes() || std::abs(ownPeak - peak) <= window ||
                                  (std::abs(ownPeak - peak) <= 2 * window &&
                                   lookingUp.counts[size_t(peak)] >= nearlyAsMuch * lookingUp.counts[size_t(ownPeak)]);
    const bool atAnEnd = peak == first || peak == last;
    // The lines of a fisheye, read over half the sphere, spread their tilt over a few degrees: where what they gather
    // falls steadily from the peak to the zenith, the zenith holds the foot of that one gathering, not lines of its
    // own, and only a reading as near level as the spread (fisheyesNear) leaves the pair as it lies.
    constexpr double grain = 0.05; // of the peak, that a rise on the way must pass to be a gathering of its own
    const int levelBin = std::clamp(binOf(0), first, last);
    const int towardLevel = levelBin < peak ? -1 : 1;
    bool fallsToLevel = allCircularFisheyes();
    double lowestOnTheWay = atPeak;
    for (int bin = peak + towardLevel; fallsToLevel && bin != levelBin + towardLevel; bin += towardLevel) {
        fallsToLevel = gathered.counts[size_t(bin)] <= lowestOnTheWay + grain * atPeak;
        lowestOnTheWay = std::min(lowestOnTheWay, gathered.counts[size_t(bin)]);
    }
    const bool aboveLevel = atPeak >= overLevel * atLevel || fallsToLevel;
    // Circular fisheyes see the horizon at whatever pitch they look up and down, and a pair is shot so at any two
    // pitches as readily as at the natural ones: a reading far from all of those is no chance there, one near level
    // is.
    // The pair looks up and down still once tilted: a reading that would turn both frames above the horizon, or
    // both below it, comes of lines on the ground, as of a railway or a floor where nothing stands upright.
    const bool upAndDown = told >= -highest - poseFar && told <= -lowest + poseFar;
    // A tower is often shot from a little below level up, its lowest frame holding the street at its foot: a reading
    // that lays that frame below level by no more than that is as likely as one that lays it on level. A column shot
    // from level down onto paving may show the paving's lines gather there as well, but its walls' lines then gather
    // too where it looks down. Only the frames that such a pose leaves off the poles tell that: one that lays a
    // frame onto a pole gathers whatever straight lines cross that frame's middle, as the paving at a tower's foot.
    const auto toldNear = [&](double other) -> std::optional<double> {
        const tvec3<double> otherUp = upTiltedBy(other);
        std::vector<double> offThePoles(all.size(), 0);
        for (size_t image = 0; image < ofImages.size(); ++image)
            if (!laidOnAPoleBy(images_[image], otherUp))
                std::ranges::transform(offThePoles, ofImages[image], offThePoles.begin(), std::plus{});
        const Gathered there = gatheredOver(offThePoles, first, last);
        const int from = std::clamp(binOf(other - poseFar), first, last);
        const int to = std::clamp(binOf(other + poseFar), first, last);
        const auto most = std::max_element(there.counts.begin() + from, there.counts.begin() + to + 1);
        if (*most < clearlyAbove * gathered.most)
            return std::nullopt;
        const int near = int(most - there.counts.begin());
        double nearWeighted = 0, nearWeights = 0;
        for (int bin = std::max(near - window, 0); bin <= std::min(near + window, uprightBins - 1); ++bin) {
            nearWeighted += offThePoles[size_t(bin)] * ((bin + 0.5) * 180.0 / uprightBins - 90);
            nearWeights += offThePoles[size_t(bin)];
        }
        if (nearWeights <= 0)
            return std::nullopt;
        // A frame that shows a pole gathers there every line through that point, as the joints of the paving at a
        // tower's foot do where the tower is laid level from its top: the walls' own lines gather there in frames
        // that see the pole beyond their edges, as the level frames of a column shot from level down do, though its
        // lower frames show only paving and no upright lines at all.
        std::vector<double> poleBeyond(all.size(), 0);
        for (size_t image = 0; image < ofImages.size(); ++image)
            if (!laidOnAPoleBy(images_[image], otherUp) && !showsAPole(images_[image], otherUp))
                std::ranges::transform(poleBeyond, ofImages[image], poleBeyond.begin(), std::plus{});
        const double beyond =
            gatheredOver(poleBeyond, first, last).counts[size_t(near)] / std::max(gathered.most, 1e-9);
        debug_message("Tilted by %.1f degrees, the frames that see the poles beyond their edges gather the lines %.1f "
                      "degrees from the zenith %.1f times as much as most tilts",
                      other, (near + 0.5) * 180.0 / uprightBins - 90, beyond);
        if (beyond < clearlyAbove)
            return std::nullopt;
        const double toldThere = nearWeighted / nearWeights;
        return std::abs(toldThere - other) <= poseNear ? other : toldThere;
    };
    const auto gathersNear = [&](double other) { return toldNear(other).has_value(); };
    const bool fromBelowLevel =
        told >= -lowest - belowLevel && told <= -lowest && !gathersNear(-highest) && !gathersNear(-90 - lowest);
    // A reading near none of the ways a column is shot but that of a tower from below level is that tower, though
    // level may be the nearest of those ways to it; one near level leaves the column as it lies.
    const bool nearAWay = std::abs(pose - told) <= poseFar;
    const bool chance =
        allCircularFisheyes() ? std::abs(told) <= fisheyesNear || !upAndDown : (nearAWay ? pose == 0 : !fromBelowLevel);
    // A tower shot from level up over a street shows the paving's joints and the level lines of the walls along the
    // street meet ahead, in the middle of its lowest frame; a pose that lays that frame onto the nadir gathers them all
    // there, so that the column would lie looking down, or, as that frame is set aside when the frames are counted or
    // as the pose lies at the end of the tilts read, be centred. Where the tower's own lines gather too with the lowest
    // frame level, looking up, in the frames that see the poles beyond their edges, the column stands so.
    std::optional<double> fromLevelUp;
    if (!allCircularFisheyes() && nearAWay && pose == -90 - lowest)
        fromLevelUp = toldNear(-lowest);
    if (atPeak < clearlyAbove * gathered.most || !aboveLevel || ((atAnEnd || !mostFramesShowIt) && !fromLevelUp) ||
        !lookingUpShowsIt || chance)
        return allCircularFisheyes() ? lensOnAPoleBySky(*uprights, told) : std::nullopt;
    if (byOneFrame)
        *byOneFrame = showing < 2 && !fromLevelUp;
    if (fromLevelUp)
        debug_message("The column's upright lines meet overhead %.1f degrees from the zenith with its lowest frame "
                      "level, as of a tower shot from level up",
                      *fromLevelUp);
    const double standing = fromLevelUp.value_or(tilt);
    const tvec3<double> standingUp = upTiltedBy(standing);
    const double looking = fromLevelUp.value_or(told);
    // A column shot from level down onto a walkway, steps or water shows the lines along the view (joints, kerbs,
    // the edges of the walkway and of the walls beside it) meet at the horizon ahead, in the middle of its level
    // frame; a pose that lays that frame onto the zenith gathers them all there, so that the column would stand
    // looking up. Where the walls' own lines gather too with the top frame level, looking down, the column stands so.
    if (!allCircularFisheyes() && nearAWay && pose == 90 - highest)
        if (const std::optional<double> fromLevelDown = toldNear(-highest)) {
            debug_message("The column's upright lines meet overhead %.1f degrees from the zenith with its top frame "
                          "level, as of a column shot from level down",
                          *fromLevelDown);
            if (byOneFrame)
                *byOneFrame = false;
            return upTiltedBy(*fromLevelDown);
        }
    // Frames that may as well be a row stored a quarter turned show the vanishing points of that row's level lines
    // along the line that a column's zenith would take.
    if (mayBeARowStoredTurned()) {
        // Where the column looks up from its foot, the frames that look above the street weigh it, so long as two or
        // more do; a column shot down or too short to leave two frames is weighed over all of them.
        std::vector<size_t> weighing;
        for (size_t image = 0; image < images_.size(); ++image)
            if (looking <= 0 || dot(viewingDirection(images_[image]->projection.orientation), standingUp) >
                                    std::sin(toRadians(poseNear)))
                weighing.push_back(image);
        const bool upFromItsFoot = looking > 0 && weighing.size() >= 2;
        if (!upFromItsFoot) {
            weighing.clear();
            for (size_t image = 0; image < images_.size(); ++image)
                weighing.push_back(image);
        }
        const std::optional<tvec3<double>> sideUp = upOnItsSide();
        const std::vector<_ImageOrientation> saved = orientationsOf(images_);
        PanoramaOrientation::applyUpVector(images_, *sideUp);
        const std::optional<Uprights> onItsSide = readUprights();
        setOrientations(images_, saved);
        const double asAColumn = sharpnessOver(ofImages, weighing, fromLevelUp ? binOf(standing) : peak, first, last);
        const double asARow =
            onItsSide ? sharpnessOver(onItsSide->ofImages, weighing, binOf(0), onItsSide->first, onItsSide->last) : 0;
        debug_message(
            "Over %zu of %zu images, the column's upright lines gather %.1f times as much as most tilts, read "
            "as a row on its side %.1f times",
            weighing.size(), images_.size(), asAColumn, asARow);
        // A tower's floors, sills and cornices run across the view in every frame that looks up its face, and read on
        // their side they all meet at the frames' axis, told the more closely the further the frames look up; its own
        // edges rise through the middle of the frames, where a line tells the tilt least. So the floors gather
        // several times as sharply as the tower's edges, as a row's upright lines would: above the street, the
        // tower's own lines are asked whether they meet clearly where a tower shot from its foot has them meet. A row
        // stored a quarter turned lies on its side whether or not it is tilted about its axis.
        // A row stored turned facing a wall is told apart still: read on its side, its upright lines stand on one
        // side of its horizon, as a wall's rise above a camera held by hand, where a facade's spread over both.
        const bool readByItsOwnLines = upFromItsFoot && [this] {
            const std::optional<tvec3<double>> sideUp = upOnItsSide();
            return !sideUp || !uprightsStandOnOneSide(*sideUp);
        }();
        // Where the tower's lines have already been seen meet with its lowest frame level, a narrow tower against a
        // busy sky may leave them less clear above the street: it is refused there only where the frames read as a
        // row on its side gather clearly more sharply.
        const bool asAColumnUnclear = asAColumn < clearlyAbove;
        const bool clearlyARow = asARow >= clearlyMoreAsARow * asAColumn;
        if (readByItsOwnLines ? asAColumnUnclear && (!fromLevelUp || clearlyARow) : clearlyARow)
            return std::nullopt;
    }
    return standingUp;
}

std::optional<tvec3<double>> HorizonSearch::lensOnAPoleBySky(const Uprights& uprights, double told) const
{
    constexpr double poseFar = 6;     // degrees that a lens held at a pole by hand, or its lines, may lie off it
    constexpr double heldAtAPole = 3; // degrees
    constexpr double clearly = 10;    // 8-bit steps, as for the other readings of the sky
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    // Only a pair a quarter apart lays one lens level where it lays the other onto a pole, and only lines that meet
    // nearer a tilt that does so than the pair as it lies tell a lens at a pole.
    if (images_.size() != 2 || std::abs(highest - lowest - 90) > poseFar || 4 * std::abs(told) < highest - lowest)
        return std::nullopt;
    const std::vector<Seen> seen = seenDirections();
    if (seen.empty())
        return std::nullopt;
    const Gathered gathered = gatheredOver(all, first, last);
    const auto upTiltedBy = [&](double degrees) {
        const double turn = toRadians(degrees);
        return up * std::cos(turn) + heading * std::sin(turn);
    };
    // A pair with one lens level and one straight up or down has its lines meet where the tilt lays that lens onto
    // its pole, but so do the level lines along the view, which the lens at the pole sees meet at its rim as the
    // level lens sees the walls meet at its own: laid either way, a lens lies on a pole, and only the sky tells them
    // apart. Laid right, the level lens has the sky over its middle and the other sees it all round its rim or not
    // at all, so that the horizon parts them into a bright and a dark side; laid the other way, each side holds as
    // much sky as ground, and centred between the two they part less than laid right.
    const double poses[] = {90 - highest, -90 - lowest};
    // A lens shot straight up or down sees the same all round its middle, the sky round its rim or none at all; one
    // shot 45 degrees up or down sees the sky on one side of its circle and the ground on the other. The lens that a
    // tilt lays onto a pole is asked how much brighter the half of its circle toward the other lens is than the half
    // away from it: no more than clearly.
    const auto lopsidedAtAPole = [&](const std::vector<Seen>& samples, const tvec3<double>& tiltedUp) {
        std::vector<tvec3<double>> views;
        for (const InputImage* image : images_)
            views.push_back(viewingDirection(image->projection.orientation));
        const size_t atThePole = std::abs(dot(views[0], tiltedUp)) >= std::abs(dot(views[1], tiltedUp)) ? 0 : 1;
        const tvec3<double>& view = views[atThePole];
        const tvec3<double>& other = views[1 - atThePole];
        const tvec3<double> toward = (other - view * dot(other, view)).normalized();
        double sums[2] = {0, 0}, counts[2] = {0, 0};
        for (const Seen& sample : samples)
            if (size_t(sample.image) == atThePole) {
                const int side = dot(sample.direction, toward) > 0 ? 0 : 1;
                sums[side] += sample.brightness;
                ++counts[side];
            }
        if (counts[0] == 0 || counts[1] == 0)
            return std::numeric_limits<double>::infinity();
        return std::abs(sums[0] / counts[0] - sums[1] / counts[1]);
    };
    const double asTheyLie = skyOverGround(seen, up).value_or(0);
    std::optional<tvec3<double>> standing;
    for (size_t which = 0; which < std::size(poses); ++which) {
        const double pose = poses[which], otherPose = poses[1 - which];
        // The tilts read end short of laying a lens past its pole, and a gathering there may but rise toward that
        // end: the sharpest off the ends, near the pose.
        const int from = std::clamp(binOf(pose - poseFar), first + 1, last - 1);
        const int to = std::clamp(binOf(pose + poseFar), first + 1, last - 1);
        if (from >= to)
            continue;
        const int near = int(std::max_element(gathered.counts.begin() + from, gathered.counts.begin() + to + 1) -
                             gathered.counts.begin());
        // A gathering that but rises toward an end leaves the lens where the alignment lays it onto the pole.
        const bool rising = near == from || near == to;
        const int at = rising ? std::clamp(binOf(pose), first, last) : near;
        if (gathered.counts[size_t(at)] < clearlyAbove * gathered.most)
            continue;
        double weighted = 0, weights = 0;
        for (int bin = std::max(near - window, 0); bin <= std::min(near + window, uprightBins - 1); ++bin) {
            weighted += all[size_t(bin)] * tiltOf(bin);
            weights += all[size_t(bin)];
        }
        if (weights <= 0)
            continue;
        // A lens shot straight up or down is held within a degree or two of it, closer than its lines, spread over
        // half the sphere, tell.
        const double tilt = rising || std::abs(weighted / weights - pose) <= heldAtAPole ? pose : weighted / weights;
        const tvec3<double> tiltedUp = upTiltedBy(tilt);
        const double brighter = skyOverGround(seen, tiltedUp).value_or(0);
        const double otherWay = skyOverGround(seen, upTiltedBy(otherPose)).value_or(0);
        const double lopsided = lopsidedAtAPole(seen, tiltedUp);
        debug_message("Tilted by %.1f degrees to lay a lens onto a pole, the pictures are %.1f steps brighter above "
                      "the horizon than below; %.1f as they lie, %.1f tilted to lay the other lens onto the other "
                      "pole; the lens at the pole shows one half %.1f steps brighter than the other",
                      tilt, brighter, asTheyLie, otherWay, lopsided);
        if (brighter > asTheyLie && brighter >= otherWay + clearly && brighter >= clearly && lopsided <= clearly)
            standing = tiltedUp;
    }
    return standing;
}

HorizonGuess HorizonSearch::levelByUprights(HorizonGuess guess)
{
    if (guess != HorizonGuess::columnCentred)
        return guess;
    const std::optional<tvec3<double>> up = upByColumnUprights();
    if (!up)
        return guess;
    PanoramaOrientation::applyUpVector(images_, *up);
    centre(/*centre360=*/true);
    return HorizonGuess::columnLevelledByUprights;
}

} // namespace vlx::horizon
