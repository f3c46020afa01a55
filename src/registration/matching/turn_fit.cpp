#include "registration/matching/turn_fit.h"

#include "core/math/vector.h"
#include "registration/matching/area_filtration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vlx::VxMatching {
namespace {

using Ray = tvec3<double>;

/// Focal lengths tried, as multiples of the first frame's longer side: from a fisheye's to beyond the longest
/// telephoto's, where a turn moves the frame as nearly a shift as a scanner does.
constexpr double shortestFocal = 0.25, longestFocal = 100;
constexpr int focalSteps = 60;
/// Radial bends tried, as the share by which a point at the corner lies further out than the lens's plain mapping
/// puts it.
constexpr std::array bends{-0.12, -0.09, -0.06, -0.03, 0.0, 0.03, 0.06, 0.09, 0.12};
/// Rounds of the fit: each refits the turn to the points that the last one placed closely.
constexpr int rounds = 3;

struct Frame {
    double centreX, centreY, halfDiagonal;

    explicit Frame(tpoint size)
        : centreX(size.x / 2.0), centreY(size.y / 2.0), halfDiagonal(std::hypot(size.x, size.y) / 2)
    {
    }

    /// The direction of the pixel at (x, y) through a lens of `focal` pixels and `bend`.
    Ray ray(double x, double y, double focal, double bend, bool fisheye) const
    {
        const double u = x - centreX, v = y - centreY;
        const double bent = 1 + bend * (u * u + v * v) / (halfDiagonal * halfDiagonal);
        if (!fisheye)
            return Ray{u * bent, v * bent, focal}.normalized();
        const double radius = std::hypot(u, v) * bent;
        if (radius <= 0)
            return {0, 0, 1};
        const double angle = radius / focal, side = std::sin(angle) / std::hypot(u, v);
        return {u * side, v * side, std::cos(angle)};
    }
};

struct Quaternion {
    double w, x, y, z;

    Ray operator()(const Ray& v) const
    {
        const Ray axis{x, y, z};
        const Ray t = cross(axis, v) * 2.0;
        return v + t * w + cross(axis, t);
    }
};

/// The turn that takes the rays `from` closest to `to`, over the entries that `used` marks: the leading eigenvector
/// of the symmetric matrix of their correlations, found by powers of it shifted to be positive.
Quaternion bestTurn(const std::vector<Ray>& from, const std::vector<Ray>& to, const std::vector<bool>& used)
{
    constexpr int powers = 60;
    std::array<std::array<double, 3>, 3> s{};
    double count = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        if (!used[i])
            continue;
        const std::array a{from[i].x, from[i].y, from[i].z}, b{to[i].x, to[i].y, to[i].z};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                s[size_t(r)][size_t(c)] += a[size_t(r)] * b[size_t(c)];
        ++count;
    }
    const auto& [sx, sy, sz] = s;
    const std::array<std::array<double, 4>, 4> n{{
        {sx[0] + sy[1] + sz[2] + count, sy[2] - sz[1], sz[0] - sx[2], sx[1] - sy[0]},
        {sy[2] - sz[1], sx[0] - sy[1] - sz[2] + count, sx[1] + sy[0], sz[0] + sx[2]},
        {sz[0] - sx[2], sx[1] + sy[0], -sx[0] + sy[1] - sz[2] + count, sy[2] + sz[1]},
        {sx[1] - sy[0], sz[0] + sx[2], sy[2] + sz[1], -sx[0] - sy[1] + sz[2] + count},
    }};
    std::array<double, 4> q{1, 0.1, 0.1, 0.1};
    for (int k = 0; k < powers; ++k) {
        std::array<double, 4> next{};
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = 0; c < 4; ++c)
                next[r] += n[r][c] * q[c];
        const double size = std::hypot(std::hypot(next[0], next[1]), std::hypot(next[2], next[3]));
        if (!(size > 0))
            break;
        for (size_t r = 0; r < 4; ++r)
            q[r] = next[r] / size;
    }
    return {q[0], q[1], q[2], q[3]};
}

/// The share of the points that the best turn through one lens places closely.
double shareThrough(const ControlPoints& points, const Frame& first, const Frame& second, double focal1, double focal2,
                    double bend, bool fisheye, double closeAngle)
{
    std::vector<Ray> from, to;
    from.reserve(points.size());
    to.reserve(points.size());
    for (const _ControlPointPair& point : points) {
        from.push_back(first.ray(point.x1, point.y1, focal1, bend, fisheye));
        to.push_back(second.ray(point.x2, point.y2, focal2, bend, fisheye));
    }
    std::vector<bool> used(points.size(), true);
    std::vector<double> misses(points.size());
    size_t close = 0;
    for (int round = 0; round < rounds; ++round) {
        const Quaternion turn = bestTurn(from, to, used);
        for (size_t i = 0; i < points.size(); ++i)
            misses[i] = std::acos(std::clamp(dot(turn(from[i]), to[i]), -1.0, 1.0));
        std::vector<double> sorted = misses;
        std::ranges::nth_element(sorted, sorted.begin() + std::ssize(sorted) / 2);
        // Stray matches pull the first fit; the next one leaves out what missed by far.
        const double bound = std::max(3 * sorted[sorted.size() / 2], closeAngle / 10);
        size_t kept = 0;
        for (size_t i = 0; i < points.size(); ++i)
            kept += (used[i] = misses[i] <= bound) ? 1 : 0;
        close = size_t(std::ranges::count_if(misses, [&](double miss) { return miss <= closeAngle; }));
        if (kept < 3)
            break;
    }
    return double(close) / double(points.size());
}

/// Scale of the second image's points against the first's: frames taken at two focal lengths spread them in that
/// ratio.
double spreadRatio(const ControlPoints& points)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (const _ControlPointPair& point : points) {
        x1 += point.x1, y1 += point.y1, x2 += point.x2, y2 += point.y2;
    }
    const auto count = double(points.size());
    x1 /= count, y1 /= count, x2 /= count, y2 /= count;
    double spread1 = 0, spread2 = 0;
    for (const _ControlPointPair& point : points) {
        spread1 += std::hypot(point.x1 - x1, point.y1 - y1);
        spread2 += std::hypot(point.x2 - x2, point.y2 - y2);
    }
    return spread1 > 0 && spread2 > 0 ? spread2 / spread1 : 1;
}

} // namespace

double shareFittingOneTurn(const ControlPoints& points, tpoint size1, tpoint size2, double closeShare, double enough)
{
    // A pair of one lens spreads its points alike in both frames within some hundredths; a frame shot at another
    // setting of a zoom spreads them in about the ratio of the lengths.
    constexpr double oneSetting = 0.05;
    // Judged as the points that the pair keeps: spread over the overlap, so that a crowd of matches where a
    // homography between like parts of an object happens to lie close to a turn does not count for more than its
    // place.
    constexpr int sampled = 40;
    if (points.empty() || size1.x <= 0 || size1.y <= 0 || size2.x <= 0 || size2.y <= 0)
        return 0;
    ControlPoints judged = points;
    AreaFiltration::execute(judged, sampled);
    if (judged.empty())
        return 0;
    const Frame first(size1), second(size2);
    const double closeLength = closeShare * 2 * first.halfDiagonal;
    const double ratio = spreadRatio(judged);
    std::vector<double> ratios{1};
    if (std::abs(ratio - 1) > oneSetting)
        ratios.insert(ratios.end(), {ratio, ratio / 1.1, ratio * 1.1});
    // Most pairs fit near the ordinary lens's usual lengths and bends, which are tried first.
    const double longerSide = std::max(size1.x, size1.y);
    std::vector<double> focals;
    focals.reserve(focalSteps);
    for (int step = 0; step < focalSteps; ++step)
        focals.push_back(longerSide * shortestFocal *
                         std::pow(longestFocal / shortestFocal, double(step) / (focalSteps - 1)));
    std::ranges::stable_sort(focals, {}, [&](double focal) { return std::abs(std::log(focal / longerSide)); });
    std::array<double, bends.size()> bendOrder = bends;
    std::ranges::stable_sort(bendOrder, {}, [](double bend) { return std::abs(bend); });
    double best = 0;
    for (const bool fisheye : {false, true})
        for (const double focal : focals)
            for (const double bend : bendOrder)
                for (const double r : ratios) {
                    best = std::max(best, shareThrough(judged, first, second, focal, focal * r, bend, fisheye,
                                                       closeLength / focal));
                    if (best >= enough)
                        return best;
                }
    return best;
}

} // namespace vlx::VxMatching
