#include "registration/orientation/upright_reader.h"

#include "color/internal_cms.h"
#include "core/interface/debug_message.h"
#include "geometry/mapping/mapper.h"
#include "photo/pano_image.h"
#include "registration/image_angles.h"
#include "registration/orientation/sky_readings.h"
#include "registration/orientation/upright_bins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <ranges>

namespace vlx::horizon {
namespace {

constexpr int samplesAlong = 400; // luma samples across the longer side of each image

// Of the edges that are read, those count whose circle crosses the plane that the zenith is tilted in steeply enough
// to tell the tilt: an upright line straight ahead lies in that plane whatever the tilt.
constexpr double converging = 0.75; // the cosine of how far an upright line leans in a frame tilted steeply
constexpr double tellsTilt = 0.2;   // of the circle's normal, in the plane of the tilt
constexpr double alongAxis = 0.5;   // of the same along the axis, which a line across the column's plane lacks

/// A direction that a frame sees (unit length), and how it moves one sample along the frame's columns and rows.
struct SeenAt {
    tvec3<double> at, alongColumns, alongRows;
};

/// Marks in `tellable` (`uprightBins` bins from -90 to 90 degrees) the tilts from `up` toward `heading` at which a line
/// through one of `points` toward the tilted zenith would count, as an edge leaning so in the frame does: its circle
/// crosses the plane of the tilt (`level` across `heading`) steeply, runs across `axis`, and leans in the frame no
/// further from its upright axis (the columns' direction where `uprightAlongX` is false) than such a line may.
void markTellable(std::vector<char>& tellable, const std::vector<SeenAt>& points, const tvec3<double>& up,
                  const tvec3<double>& level, const tvec3<double>& heading, const tvec3<double>& axis,
                  bool uprightAlongX)
{
    for (int bin = 0; bin < uprightBins; ++bin) {
        const double turn = toRadians(tiltOf(bin));
        const tvec3<double> tiltedUp = up * std::cos(turn) + heading * std::sin(turn);
        for (size_t point = 0; point < points.size() && !tellable[size_t(bin)]; ++point) {
            const auto& [at, alongColumns, alongRows] = points[point];
            const tvec3<double> toward = tiltedUp - at * dot(tiltedUp, at);
            if (toward.length() < 1e-9)
                continue;
            const tvec3<double> unit = cross(at, toward).normalized();
            if (std::hypot(dot(unit, level), dot(unit, heading)) < tellsTilt || std::abs(dot(unit, axis)) < alongAxis)
                continue;
            // How the line runs in the frame: `toward` in the samples' steps, by least squares.
            const double cc = dot(alongColumns, alongColumns), cr = dot(alongColumns, alongRows);
            const double rr = dot(alongRows, alongRows);
            const double tc = dot(toward, alongColumns), tr = dot(toward, alongRows);
            const double determinant = cc * rr - cr * cr;
            if (determinant <= 0)
                continue;
            const double alongX = (tc * rr - tr * cr) / determinant, alongY = (tr * cc - tc * cr) / determinant;
            tellable[size_t(bin)] =
                char(std::abs(uprightAlongX ? alongX : alongY) >= converging * std::hypot(alongX, alongY));
        }
    }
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

} // namespace

UprightReader::UprightReader(const PanoramaOrientation::Images& images, tInputSize size, bool circularFisheyes)
    : images_(images), size_(size), circularFisheyes_(circularFisheyes)
{
}

std::vector<UprightReader::UprightTilts>
UprightReader::uprightTilts(const tvec3<double>& axis, const tvec3<double>& heading,
                            const std::vector<double>& sideways, LinesWhere where, bool shortOfRims,
                            EdgeDirections directions, std::optional<double> rimMargin) const
{
    // An edge counts where it is clear against the noise and the grain of a plain surface, straight over a few
    // samples, and where its circle tells the tilt (above).
    constexpr double clearEdge = 24; // 8-bit steps of the gradient over two samples
    constexpr double straight = 0.8; // of the gradients round a sample, how far they point one way
    constexpr int around = 2;        // samples on either side over which an edge is straight
    std::vector<UprightTilts> tilts(sideways.size());
    for (UprightTilts& ofLean : tilts) {
        ofLean.ofQuadrants.fill(std::vector<double>(uprightBins, 0));
        ofLean.tellable.assign(uprightBins, 0);
    }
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
        const double shortOfRim = rimMargin.value_or(5); // samples
        const _CircularCrop& circle = image->projection.crop;
        const bool cropped = shortOfRims && isFisheye(image->projection.lensType()) && circle.isActive();
        constexpr double pastQuarterTurn = toRadians(89.5); // where the directions no longer follow the lens
        double radius = circle.radius * std::min(pixels->width(), pixels->height()) / 2 - shortOfRim * step;
        const VxRenderer::Mapper toWorld{
            /*inverse=*/false, image->projection.getMapping(dimension, /*withLens=*/true), {}};
        const auto world = [&](double column, double row) {
            const tvec4<double> ray = tImageProjection::imgPixelToWorldVector(
                toWorld, column * step - dimension.centerX, row * step - dimension.centerY);
            return tvec3<double>{ray.x, ray.y, ray.z};
        };
        const double centreColumn = circle.centreX * pixels->width() / step;
        const double centreRow = circle.centreY * pixels->height() / step;
        const tvec3<double> circleAxis = world(centreColumn, centreRow).normalized();
        // Image points are taken to directions through a plane ahead of the lens, which holds none past a quarter
        // turn from where it looks: a lens wider than a half sphere lays all it sees beyond onto the circle of that
        // quarter turn, whose plane holds the zenith of a rig of such lenses, so that every edge there would read
        // as a line through it. Those samples are left out, with the samples round them that an edge is read from.
        const auto offAxis = [&](double pixels) {
            return std::acos(
                std::clamp(dot(circleAxis, world(centreColumn + pixels / step, centreRow).normalized()), -1.0, 1.0));
        };
        const double withinRim = radius;
        if (cropped && offAxis(radius) > pastQuarterTurn) {
            double inner = 0, outer = radius;
            for (int halving = 0; halving < 24; ++halving) {
                const double middle = (inner + outer) / 2;
                (offAxis(middle) > pastQuarterTurn ? outer : inner) = middle;
            }
            radius = inner - (around + 1) * step;
        }
        const auto insideCircle = [&](int column, int row) {
            return !cropped || std::hypot(column * step - circle.centreX * pixels->width(),
                                          row * step - circle.centreY * pixels->height()) <= radius;
        };
        // Each sample is one pixel, and where asked the mean of the pixels of its cell as well.
        const bool cellMeans = directions == EdgeDirections::ofCellMeans;
        std::vector<double> grey(index(0, rows), -1);
        std::vector<double> meanGrey(cellMeans ? grey.size() : 0, -1);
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
            if (!cellMeans)
                return;
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column) {
                    if (grey[index(column, row)] < 0)
                        continue;
                    double sum = 0;
                    bool whole = true;
                    for (int y = row * step; y < (row + 1) * step; ++y) {
                        const Pixel* line = pixels->row<Pixel>(y);
                        for (int x = column * step; x < (column + 1) * step; ++x) {
                            const Pixel8 pixel = InternalCMS::default_sRGB.convertPixel<Pixel8>(line[size_t(x)]);
                            whole &= !pixel.isEmpty();
                            sum += brightness(pixel);
                        }
                    }
                    if (whole)
                        meanGrey[index(column, row)] = sum / double(step * step);
                }
        });
        // Scharr gradients, none where the picture ends. Sobel's would turn a sharp edge that leans a few degrees
        // toward the nearer axis of the samples, so that the upright lines of a frame tilted up or down converge
        // less than they do and meet short of the zenith.
        const auto scharr = [&](const std::vector<double>& of) {
            std::vector<std::array<double, 2>> gradients(of.size(), {0, 0});
            for (int row = 1; row + 1 < rows; ++row)
                for (int column = 1; column + 1 < columns; ++column) {
                    double near[3][3];
                    bool inside = true;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            inside &= (near[dy + 1][dx + 1] = of[index(column + dx, row + dy)]) >= 0;
                    if (!inside)
                        continue;
                    const double right = 3 * (near[0][2] + near[2][2]) + 10 * near[1][2];
                    const double left = 3 * (near[0][0] + near[2][0]) + 10 * near[1][0];
                    const double below = 3 * (near[2][0] + near[2][2]) + 10 * near[2][1];
                    const double above = 3 * (near[0][0] + near[0][2]) + 10 * near[0][1];
                    gradients[index(column, row)] = {(right - left) / 16, (below - above) / 16};
                }
            return gradients;
        };
        const std::vector<std::array<double, 2>> gradients = scharr(grey);
        const std::vector<std::array<double, 2>> meanGradients =
            cellMeans ? scharr(meanGrey) : std::vector<std::array<double, 2>>{};
        // A column is shot with the camera held upright about its axis, so that an upright line runs across that
        // axis in the frame, leaning as far as the frame's side converges it and no further.
        const tvec3<double> middle = world(columns / 2.0, rows / 2.0);
        const bool uprightAlongX = std::abs(dot((world(columns / 2.0 + 1, rows / 2.0) - middle).normalized(), axis)) <
                                   std::abs(dot((world(columns / 2.0, rows / 2.0 + 1) - middle).normalized(), axis));
        // Which tilts a line of this frame could tell at all, by the tests its edges pass below: a frame of a long
        // lens lets only the lines that lean far off its upright axis cross the plane of the tilt steeply enough, and
        // those all tell tilts that lay a pole just beyond its edges. The tilts between gather nothing whatever the
        // frame shows, and tell nothing of what most tilts gather. A fisheye sees lines that tell every tilt.
        if (isFisheye(image->projection.lensType()))
            for (UprightTilts& ofLean : tilts)
                ofLean.tellable.assign(uprightBins, 1);
        else {
            constexpr int pointsAcross = 9; // on either side of the frame, from edge to edge of what is read
            std::vector<SeenAt> points;
            for (int across = 0; across < pointsAcross; ++across)
                for (int down = 0; down < pointsAcross; ++down) {
                    const double column = around + 1 + (columns - 2 * around - 3) * across / (pointsAcross - 1.0);
                    const double row = around + 1 + (rows - 2 * around - 3) * down / (pointsAcross - 1.0);
                    const tvec3<double> at = world(column, row).normalized();
                    points.push_back(
                        {at, world(column + 1, row).normalized() - at, world(column, row + 1).normalized() - at});
                }
            for (size_t side = 0; side < ups.size(); ++side)
                markTellable(tilts[side].tellable, points, ups[side], up, heading, axis, uprightAlongX);
        }
        // A fisheye tilted toward a pole sees far more on that side of the horizon than on the other, so that which
        // side holds more lines tells where it looks, not where the lines stand. Counted by their side, its lines
        // are read only where the lens also sees the place mirrored across the horizon: what stands there above a
        // camera held at the height of a head then outweighs its foot below whichever way the lens looks.
        const bool mirroredToo =
            (where == LinesWhere::aboveWhereBothSidesShow || where == LinesWhere::belowWhereBothSidesShow) &&
            isFisheye(image->projection.lensType()) && circle.isActive();
        const double field = offAxis(withinRim);
        const auto seenMirrored = [&](const tvec3<double>& at) {
            const tvec3<double> mirrored = at - zenith * (2 * dot(at, zenith));
            return std::acos(std::clamp(dot(circleAxis, mirrored), -1.0, 1.0)) <= field;
        };
        for (int row = around + 1; row + around + 1 < rows; ++row)
            for (int column = around + 1; column + around + 1 < columns; ++column) {
                const auto [gx, gy] = gradients[index(column, row)];
                const double strength = std::hypot(gx, gy);
                if (strength < clearEdge)
                    continue;
                // The edge's direction from the gradients round it, which a single one gives only roughly.
                const auto summedRound = [&](const std::vector<std::array<double, 2>>& field) {
                    struct {
                        double xx = 0, xy = 0, yy = 0;
                    } sums;
                    for (int dy = -around; dy <= around; ++dy)
                        for (int dx = -around; dx <= around; ++dx) {
                            const auto [x, y] = field[index(column + dx, row + dy)];
                            sums.xx += x * x;
                            sums.xy += x * y;
                            sums.yy += y * y;
                        }
                    return sums;
                };
                const auto ofPixels = summedRound(gradients);
                if (std::hypot(ofPixels.xx - ofPixels.yy, 2 * ofPixels.xy) < straight * (ofPixels.xx + ofPixels.yy))
                    continue;
                // Which edges count is read from the single pixels, which way they run from the cells' means where
                // asked.
                const auto [xx, xy, yy] = cellMeans ? summedRound(meanGradients) : ofPixels;
                const double across = std::atan2(2 * xy, xx - yy) / 2;
                const double alongX = -std::sin(across), alongY = std::cos(across);
                if (std::abs(uprightAlongX ? alongX : alongY) < converging)
                    continue;
                const tvec3<double> normal = cross(world(column - around * alongX, row - around * alongY),
                                                   world(column + around * alongX, row + around * alongY));
                if (normal.length() <= 0)
                    continue;
                if (where != LinesWhere::anywhere) {
                    const tvec3<double> seen = world(column, row).normalized();
                    const bool above =
                        where == LinesWhere::aboveTheHorizon || where == LinesWhere::aboveWhereBothSidesShow;
                    if ((dot(seen, zenith) > 0) != above || (mirroredToo && !seenMirrored(seen)))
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

std::optional<UprightReader::Uprights> UprightReader::readUprights(LinesWhere where, bool shortOfRims,
                                                                   EdgeDirections directions, double pastPoles,
                                                                   std::optional<tvec3<double>> toward,
                                                                   std::vector<char>* tellable) const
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
    // The lenses of a camera that sees all round face every way, and their views all but cancel.
    if (toward)
        views = *toward;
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
    if (circularFisheyes_) {
        sideways.clear();
        for (double side = -farthestSideways; side <= farthestSideways + sidewaysStep / 2; side += sidewaysStep)
            sideways.push_back(side);
    }
    const tvec3<double> axis = cross(uprights.heading, zenith).normalized();
    const std::vector<UprightTilts> read =
        uprightTilts(axis, uprights.heading, sideways, where, shortOfRims, directions);
    // Only tilts that carry no view further past a pole than that.
    uprights.first = binOf(-90 - pastPoles - uprights.lowest) + window;
    uprights.last = binOf(90 + pastPoles - uprights.highest) - window;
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
    if (tellable)
        *tellable = read[chosen].tellable;
    const double lean = toRadians(sideways[chosen]);
    uprights.up = zenith * std::cos(lean) + axis * std::sin(lean);
    return uprights;
}

double UprightReader::uprightsAtZenith(const tvec3<double>& up, int* framesShowingThem, bool shortOfRims) const
{
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, up);
    const std::optional<Uprights> turned = readUprights(LinesWhere::anywhere, shortOfRims);
    setOrientations(images_, saved);
    return gatheredAtZenith(turned, framesShowingThem);
}

double UprightReader::gatheredAtZenith(const std::optional<Uprights>& uprights, int* framesShowingThem)
{
    if (framesShowingThem)
        *framesShowingThem = 0;
    if (!uprights)
        return 0;
    const Gathered gathered = gatheredOver(uprights->all, uprights->first, uprights->last);
    const int centre = std::clamp(binOf(0), uprights->first, uprights->last);
    const double atLevel = gathered.counts[size_t(centre)];
    if (framesShowingThem) {
        // A frame shows them where it holds at least a quarter of an even share of the lines gathered there.
        const double quarterShare = atLevel / (4.0 * double(std::max<size_t>(uprights->ofImages.size(), 1)));
        for (const std::vector<double>& image : uprights->ofImages) {
            const double own =
                std::accumulate(image.begin() + centre - window, image.begin() + centre + window + 1, 0.0);
            *framesShowingThem += atLevel > 0 && own >= quarterShare;
        }
    }
    return atLevel / std::max(gathered.most, 1e-9);
}

double UprightReader::sharpestOf(const std::optional<Uprights>& uprights)
{
    if (!uprights)
        return 0;
    const Gathered gathered = gatheredOver(uprights->all, uprights->first, uprights->last);
    const auto sharpest =
        std::max_element(gathered.counts.begin() + uprights->first, gathered.counts.begin() + uprights->last + 1);
    return *sharpest / std::max(gathered.most, 1e-9);
}

bool UprightReader::uprightsTellAPairOnItsSide(const tvec3<double>& sideUp) const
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

std::optional<UprightReader::UprightsAboutTheHorizon>
UprightReader::uprightsAboutTheHorizon(EdgeDirections directions, bool whereTheyMeetMost, bool whereBothSidesShow) const
{
    // The rim of an image circle is no line of the scene, and crosses the horizon wherever the lens looks.
    const bool shortOfRims = whereBothSidesShow;
    const std::optional<Uprights> all = readUprights(LinesWhere::anywhere, shortOfRims, directions);
    const std::optional<Uprights> above =
        readUprights(whereBothSidesShow ? LinesWhere::aboveWhereBothSidesShow : LinesWhere::aboveTheHorizon,
                     shortOfRims, directions);
    const std::optional<Uprights> below =
        readUprights(whereBothSidesShow ? LinesWhere::belowWhereBothSidesShow : LinesWhere::belowTheHorizon,
                     shortOfRims, directions);
    if (!all || !above || !below)
        return std::nullopt;
    // Where most tilts gather nothing at all, a gathering is measured against nothing, and a few lines on either side
    // would read as clearly as a thousand.
    const Gathered ofAll = gatheredOver(all->all, all->first, all->last);
    if (whereBothSidesShow && ofAll.most <= 0)
        return std::nullopt;
    const double most = std::max(ofAll.most, 1e-9);
    const int tilt =
        whereTheyMeetMost
            ? int(std::max_element(ofAll.counts.begin() + all->first, ofAll.counts.begin() + all->last + 1) -
                  ofAll.counts.begin())
            : binOf(0);
    const auto atTilt = [&](const Uprights& uprights) {
        const Gathered gathered = gatheredOver(uprights.all, uprights.first, uprights.last);
        return gathered.counts[size_t(std::clamp(tilt, uprights.first, uprights.last))] / most;
    };
    const UprightsAboutTheHorizon about{atTilt(*above), atTilt(*below)};
    debug_message("As they lie, the images' upright lines above the horizon gather %s %.1f times as much as most "
                  "tilts, those below it %.1f times",
                  whereTheyMeetMost ? "where they all meet most" : "at the zenith", about.above, about.below);
    return about;
}

std::optional<std::optional<LinesWhere>> UprightReader::sidePairUprightsStandOn(bool whereBothSidesShow) const
{
    // The camera stands at the foot of the walls, whose edges rise far above it and reach only a little below it.
    constexpr double gatherClearly = 3; // times what most tilts gather, as a fisheye's upright lines do
    constexpr double farMore = 3;       // times as much as the lines on the other side gather
    const std::optional<UprightsAboutTheHorizon> lines =
        uprightsAboutTheHorizon(EdgeDirections::ofSamples, /*whereTheyMeetMost=*/false, whereBothSidesShow);
    if (!lines)
        return std::nullopt;
    const auto [fewer, more] = std::minmax(lines->above, lines->below);
    if (more < gatherClearly || more < farMore * fewer)
        return std::optional<LinesWhere>{};
    return lines->below > lines->above ? LinesWhere::belowTheHorizon : LinesWhere::aboveTheHorizon;
}

std::optional<tvec3<double>> UprightReader::upByUprights(const tvec3<double>& turned, const tvec3<double>& kept) const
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

std::optional<UprightReader::AsTheyLie> UprightReader::uprightsAsTheyLie() const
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

} // namespace vlx::horizon
