#include "registration/bundle/turn_perspective.h"

#include "geometry/solver/solver_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace vlx::VxRegistration {
namespace {

/// Fewer points leave the perspective to their scatter.
constexpr size_t fewestPoints = 12;

constexpr TurnPerspective untold{0, std::numeric_limits<double>::infinity(), 0,
                                 std::numeric_limits<double>::infinity()};

/// Of the squared misses of points scattered evenly about the truth, the mean of those `kept` against that of all:
/// the smallest of such misses follow an exponential distribution, which kept below its quantile k has the mean
/// 1 + (1 - k) ln(1 - k) / k. 1 where all are kept.
double keptScatter(const std::vector<char>& kept, size_t all)
{
    const double share = kept.empty() ? 1 : double(std::ranges::count(kept, char(1))) / double(all);
    return share < 1 ? 1 + (1 - share) * std::log(1 - share) / share : 1;
}

/// A linear map A, a shift t, a perspective row g and a bend k that take a point p of the first image to q of the
/// second, both about their images' centres and in units of the first image's half diagonal: q (1 + g p) = A p + t +
/// k (q |q|² - A p |p|²), fitted in the least-squares sense of that equation, with the A of the last term taken from
/// an earlier fit, so that it is linear in its nine values; that is near enough to the miss where the perspective and
/// the bend are as slight as those of two overlapping frames. The last term is what one radial bend of the lens about
/// each image's centre leaves, to first order: a bend and the perspective of a turn both bow the points of a narrow
/// overlap, and a fit without one takes it for the other.
class HomographyFit {
public:
    /// Of the points where `kept` is set, or of all where it is empty, with the bend's A from `earlier`, or the
    /// identity.
    HomographyFit(const VxMatching::ControlPoints& points, tpoint size1, tpoint size2, const std::vector<char>& kept,
                  const HomographyFit* earlier)
        : unit_(std::hypot(size1.x, size1.y) / 2), centre1_{(size1.x - 1) / 2.0, (size1.y - 1) / 2.0},
          centre2_{(size2.x - 1) / 2.0, (size2.y - 1) / 2.0},
          bent_(earlier ? std::array{earlier->values_[0], earlier->values_[1], earlier->values_[3], earlier->values_[4]}
                        : std::array{1.0, 0.0, 0.0, 1.0})
    {
        std::array<double, unknowns * unknowns> normal{};
        Row right{};
        size_t count = 0;
        for (size_t k = 0; k < points.size(); ++k) {
            if (!kept.empty() && !kept[k])
                continue;
            for (const auto& [row, value] : rowsOf(points[k]))
                for (size_t i = 0; i < unknowns; ++i) {
                    right[i] += row[i] * value;
                    for (size_t j = 0; j < unknowns; ++j)
                        normal[i * unknowns + j] += row[i] * row[j];
                }
            ++count;
        }
        if (count < fewestPoints || !SolverMath::Axb_Cholesky(normal, right, values_))
            return;
        double missed = 0;
        for (size_t k = 0; k < points.size(); ++k)
            if (kept.empty() || kept[k])
                missed += std::pow(miss(points[k]), 2);
        // The blocks of the inverse normal matrix for the perspective row and the bend, times the scatter of the
        // points about the fit. Where the points that missed most were set aside, those kept scatter less than all do.
        const double variance = missed / double(2 * count - unknowns) / keptScatter(kept, points.size());
        for (size_t column = 0; column < 2; ++column) {
            Row unit{}, solved{};
            unit[perspective + column] = 1;
            SolverMath::Axb_Cholesky(normal, unit, solved);
            for (size_t row = 0; row < 2; ++row)
                covariance_[row][column] = variance * solved[perspective + row];
        }
        Row unit{}, solved{};
        unit[bend] = 1;
        SolverMath::Axb_Cholesky(normal, unit, solved);
        bendVariance_ = variance * solved[bend];
        solved_ = true;
    }

    bool solved() const { return solved_; }

    /// The miss of the equation, in units of the first image's half diagonal.
    double miss(const VxMatching::_ControlPointPair& point) const
    {
        double squares = 0;
        for (const auto& [row, value] : rowsOf(point)) {
            double fitted = 0;
            for (size_t i = 0; i < unknowns; ++i)
                fitted += row[i] * values_[i];
            squares += std::pow(value - fitted, 2);
        }
        return std::sqrt(squares);
    }

    /// The perspective along the shift, as turnPerspective() gives it.
    TurnPerspective alongShift() const
    {
        // Where the first image's centre lies in the second.
        const double tx = values_[2], ty = values_[5], gx = values_[perspective], gy = values_[perspective + 1];
        const double squaredShift = tx * tx + ty * ty;
        if (!solved_ || !(squaredShift > 0))
            return untold;
        const double variance =
            tx * tx * covariance_[0][0] + 2 * tx * ty * covariance_[0][1] + ty * ty * covariance_[1][1];
        // From units of the half diagonal to pixels: g = -t / f² in both.
        const double perPixels = unit_ * unit_ * squaredShift;
        return {-(gx * tx + gy * ty) / perPixels, std::sqrt(std::max(variance, 0.0)) / perPixels, values_[bend],
                std::sqrt(std::max(bendVariance_, 0.0))};
    }

private:
    static constexpr size_t unknowns = 9, perspective = 6, bend = 8;
    using Row = std::array<double, unknowns>;

    /// The two equations that `point` gives, with their right sides.
    std::array<std::pair<Row, double>, 2> rowsOf(const VxMatching::_ControlPointPair& point) const
    {
        const double px = (point.x1 - centre1_.x) / unit_, py = (point.y1 - centre1_.y) / unit_;
        const double qx = (point.x2 - centre2_.x) / unit_, qy = (point.y2 - centre2_.y) / unit_;
        const double outer = qx * qx + qy * qy, inner = px * px + py * py;
        const double ax = bent_[0] * px + bent_[1] * py, ay = bent_[2] * px + bent_[3] * py;
        return {{{Row{px, py, 1, 0, 0, 0, -px * qx, -py * qx, qx * outer - ax * inner}, qx},
                 {Row{0, 0, 0, px, py, 1, -px * qy, -py * qy, qy * outer - ay * inner}, qy}}};
    }

    double unit_;
    _tpointd centre1_, centre2_;
    /// The linear map of the bend's term, row by row.
    std::array<double, 4> bent_;
    Row values_{};
    std::array<std::array<double, 2>, 2> covariance_{};
    double bendVariance_ = 0;
    bool solved_ = false;
};

} // namespace

bool showTurnedCamera(const std::vector<TurnPerspective>& pairs)
{
    // In standard errors. Rows of photographs at 135 to 300 mm whose points come within the miss of a flat original
    // show it at 5 to 60, once a bend of the lens is fitted with it (a slight bend bows the points against the
    // perspective, and fitted alone the perspective then came out within the scatter). Scans show from about -1.6 to
    // 1.6, and bulging or folded pages aligned as photographs within about 3.
    constexpr double clearTurn = 4;
    return !(pooledTurnPerspective(pairs).significance() < clearTurn);
}

bool pointEitherWay(const std::vector<TurnPerspective>& pairs)
{
    // In standard errors, as for showTurnedCamera().
    constexpr double clear = 4;
    // A pair on a near object or matched to a repeat may point the wrong way alone; a bowed page leaves about as many
    // one way as the other.
    constexpr int fewestAgainstATurn = 2;
    constexpr double shareAgainstATurn = 1.0 / 3;
    int clearOnes = 0, againstATurn = 0;
    for (const TurnPerspective& pair : pairs) {
        const double significance = pair.significance();
        clearOnes += std::abs(significance) >= clear ? 1 : 0;
        againstATurn += significance <= -clear ? 1 : 0;
    }
    return againstATurn >= fewestAgainstATurn && againstATurn >= shareAgainstATurn * clearOnes;
}

std::vector<char> leastMissing(const std::vector<double>& misses, double strayShare)
{
    std::vector<double> sorted = misses;
    const auto bound = sorted.begin() + std::ptrdiff_t(double(sorted.size()) * (1 - strayShare));
    std::ranges::nth_element(sorted, bound);
    std::vector<char> kept;
    kept.reserve(misses.size());
    for (const double miss : misses)
        kept.push_back(static_cast<char>(miss <= *bound));
    return kept;
}

TurnPerspective turnPerspective(const VxMatching::ControlPoints& points, tpoint size1, tpoint size2)
{
    // Lines of text repeat their words, some of which are matched to the same words nearby.
    constexpr double strayShare = 0.25;
    // Setting aside the strays anew from each fit, until those that pulled the first one no longer count: the
    // perspective takes up a stray's miss more readily than a shift and a linear map do.
    constexpr int trimmings = 3;

    std::vector<char> kept;
    std::optional<HomographyFit> fit;
    for (int trimming = 0; trimming <= trimmings; ++trimming) {
        // The bend's linear map comes from the fit before; the first one takes the identity.
        fit = HomographyFit(points, size1, size2, kept, fit ? &*fit : nullptr);
        if (!fit->solved())
            return untold;
        std::vector<double> misses;
        misses.reserve(points.size());
        for (const auto& point : points)
            misses.push_back(fit->miss(point));
        kept = leastMissing(misses, strayShare);
    }
    return fit->alongShift();
}

TurnPerspective pooledTurnPerspective(const std::vector<TurnPerspective>& pairs)
{
    // Each value weighted by the inverse of its variance.
    const auto pooled = [&pairs](double TurnPerspective::*value, double TurnPerspective::*error) {
        double sum = 0, weight = 0;
        for (const TurnPerspective& pair : pairs)
            if (pair.*error > 0 && std::isfinite(pair.*error)) {
                sum += pair.*value / (pair.*error * pair.*error);
                weight += 1 / (pair.*error * pair.*error);
            }
        return weight > 0 ? std::pair{sum / weight, 1 / std::sqrt(weight)}
                          : std::pair{0.0, std::numeric_limits<double>::infinity()};
    };
    const auto [shown, error] = pooled(&TurnPerspective::shown, &TurnPerspective::error);
    const auto [bend, bendError] = pooled(&TurnPerspective::bend, &TurnPerspective::bendError);
    return {shown, error, bend, bendError};
}

} // namespace vlx::VxRegistration
