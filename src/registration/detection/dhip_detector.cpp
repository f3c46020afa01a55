#include "registration/detection/dhip_detector.h"

#include "core/math/matrix.h"
#include "core/threads/progress.h"
#include "registration/detection/idle_workers.h"

#include <array>
#include <cmath>
#include <numeric>

namespace vlx::VxDetection {
namespace {

/// The grid's cells that one helper takes at least; waking helpers for fewer would cost more than they save.
constexpr int cellsPerRange = 1 << 16;
constexpr int candidatesPerRange = 64;

int levelFactor(int scaleIndex)
{
    return 1 << (scaleIndex / DHIPPyramid::filtersPerLevel);
}

/// Rows of `columns` cells, at least `cellsPerRange` of them.
int rowsPerRange(int columns)
{
    return std::max(cellsPerRange / std::max(columns, 1), 1);
}

/// The strongest response of the last three scales at one place.
struct _FeatureResponse {
    float response = 0;
    int scaleIndex = -1;
};
using ResponseGrid = GreyImage<_FeatureResponse>;

void mergeScale(ResponseGrid& grid, const floatImage& responses, int scale, const trect& rect, int step)
{
    const int factor = levelFactor(scale);
    const int firstColumn = (rect.left / factor + step - 1) / step;
    const int firstRow = (rect.top / factor + step - 1) / step;
    const int columns = rect.right / factor / step;
    const int rows = rect.bottom / factor / step;
    // Each row of responses has cells of its own.
    withIdleWorkers(firstRow, std::max(rows, firstRow), rowsPerRange(columns - firstColumn), [&](int first, int last) {
        for (int row = first; row < last; ++row) {
            const float* values = responses.row(row * step);
            _FeatureResponse* cells = grid.row(row * factor);
            for (int column = firstColumn; column < columns; ++column) {
                const float value = std::abs(values[ptrdiff_t(column) * step]);
                _FeatureResponse& cell = cells[ptrdiff_t(column) * factor];
                if (cell.scaleIndex < std::max(scale - 2, 0) || cell.response < value)
                    cell = {value, scale};
            }
        }
    });
}

bool isMaximum(const ResponseGrid& grid, int column, int row, int spacing)
{
    const _FeatureResponse cell = grid.at(column, row);
    for (int y = std::max(row - spacing, 0); y <= row + spacing && y < grid.height; y += spacing) {
        for (int x = std::max(column - spacing, 0); x <= column + spacing && x < grid.width; x += spacing) {
            const _FeatureResponse other = grid.at(x, y);
            if (other.response > cell.response && std::abs(other.scaleIndex - cell.scaleIndex) <= 1)
                return false;
        }
    }
    return true;
}

/// Calls found(point) for the maxima of `scale` on grid rows `first` to `last` (exclusive) of those that it visits,
/// in the order of the rows and columns.
template <class Found>
void visitMaxima(const ResponseGrid& grid, int scale, float threshold, int step, int first, int last, Found&& found)
{
    const int spacing = levelFactor(scale);
    for (int row = first * spacing; row < last * spacing; row += spacing) {
        const _FeatureResponse* cells = grid.row(row);
        for (int column = 0; column < grid.width; column += spacing) {
            const _FeatureResponse cell = cells[column];
            if (cell.scaleIndex == scale && cell.response >= threshold && isMaximum(grid, column, row, spacing))
                found(InterestPoint{{float(step * column), float(step * row)}, scale, cell.response});
        }
    }
}

/// Appends the maxima of `scale` to `points` in the order of the grid. Bands of rows are searched side by side, once
/// to count their maxima and once to write them where they belong, and the points grow as by appending them one by
/// one, so that the memory taken and given back is the same as when they are searched on one thread.
void collectMaxima(const ResponseGrid& grid, int scale, float threshold, int step, std::vector<InterestPoint>& points)
{
    constexpr int bands = 64;
    const int spacing = levelFactor(scale);
    const int rows = (grid.height + spacing - 1) / spacing;
    const int rowsPerBand = std::max((rows + bands - 1) / bands, rowsPerRange((grid.width + spacing - 1) / spacing));
    std::array<size_t, bands + 1> starts{};
    withIdleWorkers(0, rows, rowsPerBand, [&](int first, int last) {
        size_t count = 0;
        visitMaxima(grid, scale, threshold, step, first, last, [&count](const InterestPoint&) { ++count; });
        starts[first / rowsPerBand + 1] = count;
    });
    starts[0] = points.size();
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    while (points.capacity() < starts.back())
        points.reserve(std::max<size_t>(2 * points.capacity(), 1));
    points.resize(starts.back());
    withIdleWorkers(0, rows, rowsPerBand, [&](int first, int last) {
        InterestPoint* out = points.data() + starts[first / rowsPerBand];
        visitMaxima(grid, scale, threshold, step, first, last, [&out](const InterestPoint& point) { *out++ = point; });
    });
}

/// Reads the responses of one scale around a position of the detection image.
class ResponseWindow {
public:
    ResponseWindow(const DHIPPyramid& pyramid, int scale, tpointf position, int step)
        : map_(pyramid.responseMap(scale)), step_(step)
    {
        const auto factor = float(levelFactor(scale));
        centre_ = {int(position.x / factor + 0.5f), int(position.y / factor + 0.5f)};
    }

    double operator()(int dx, int dy) const
    {
        return map_.at(std::clamp(centre_.x + dx * step_, 0, map_.width - 1),
                       std::clamp(centre_.y + dy * step_, 0, map_.height - 1));
    }

private:
    const floatImage& map_;
    int step_;
    tpoint centre_;
};

/// A quadratic through the responses around one point, over x, y and scale.
struct QuadraticFit {
    tvec3<double> offset; ///< To the extremum, in grid steps.
    double extremum;
    double edgeRatio; ///< Squared trace over determinant of the curvature in the plane; large along edges.
};

QuadraticFit fitQuadratic(const DHIPPyramid& pyramid, int scale, tpointf position, int step)
{
    constexpr double singular = 1e-10;
    const ResponseWindow finer(pyramid, scale == 0 ? 1 : scale - 1, position, step);
    const ResponseWindow own(pyramid, scale, position, step);
    const ResponseWindow coarser(pyramid, scale + 1, position, step);

    const double centre = own(0, 0);
    const tvec3<double> gradient{(own(1, 0) - own(-1, 0)) / 2, (own(0, 1) - own(0, -1)) / 2,
                                 (coarser(0, 0) - finer(0, 0)) / 2};
    const double xx = own(1, 0) + own(-1, 0) - 2 * centre;
    const double yy = own(0, 1) + own(0, -1) - 2 * centre;
    const double ss = coarser(0, 0) + finer(0, 0) - 2 * centre;
    const double xy = (own(1, 1) - own(-1, 1) - own(1, -1) + own(-1, -1)) / 4;
    const double xs = (coarser(1, 0) - coarser(-1, 0) - finer(1, 0) + finer(-1, 0)) / 4;
    const double ys = (coarser(0, 1) - coarser(0, -1) - finer(0, 1) + finer(0, -1)) / 4;

    const tmatrix3x3<double> hessian{{xx, xy, xs, xy, yy, ys, xs, ys, ss}};
    const tvec3<double> offset =
        std::abs(determinant(hessian)) < singular ? tvec3<double>{} : -(inverse(hessian) * gradient);
    const double planeDeterminant = xx * yy - xy * xy;
    return {offset, centre + dot(gradient, offset) / 2,
            planeDeterminant < singular ? 0 : (xx + yy) * (xx + yy) / planeDeterminant};
}

/// The grid step, -1, 0 or 1, towards an extremum that lies nearer to a neighbour.
float stepTowards(double offset)
{
    constexpr double nearerToNeighbour = 0.55;
    return offset > nearerToNeighbour ? 1.0f : offset < -nearerToNeighbour ? -1.0f : 0.0f;
}

bool isDistinct(const QuadraticFit& fit, const _REGISTRATION_CONFIG& config)
{
    const double edge = config.refineEdgeRatio;
    const double largestOffset = std::max({std::abs(fit.offset.x), std::abs(fit.offset.y), std::abs(fit.offset.z)});
    return std::abs(fit.extremum) >= config.refineMinResponse && fit.edgeRatio < (1 + edge) * (1 + edge) / edge &&
           largestOffset <= config.refineMaxOffset;
}

} // namespace

DHIPDetector::DHIPDetector(const byteImage& image, const _REGISTRATION_CONFIG& config,
                           std::function<void(double)> progress)
    : config_(config), progress_(std::move(progress)), step_(std::max(config.dhipScaleStep, 1)), pyramid_(image, step_)
{
}

std::vector<InterestPoint> DHIPDetector::detectInterestPoints(const trect& rect, bool firstLevelOnly) const
{
    const byteImage& image = pyramid_.level(0);
    const trect area = rect.intersected({0, 0, image.width, image.height});
    std::vector<InterestPoint> points =
        findInterestPoints(area, firstLevelOnly ? DHIPPyramid::filtersPerLevel : DHIPPyramid::scaleCount);

    // Each candidate is refined on its own; those that fail are marked and dropped afterwards in one go.
    reportProgress(progress_, unknownProgress);
    const ProgressCallback signOfLife = [this](double) { reportProgress(progress_, unknownProgress); };
    constexpr int rejected = -1;
    withIdleWorkers(
        0, int(points.size()), candidatesPerRange,
        [&](int first, int last) {
            for (int i = first; i < last; ++i) {
                InterestPoint& point = points[i];
                if (!subScaleRefinement(point) || !area.contains({int(point.position.x), int(point.position.y)}))
                    point.scaleIndex = rejected;
            }
        },
        progress_ ? signOfLife : ProgressCallback{});
    std::erase_if(points, [](const InterestPoint& point) { return point.scaleIndex == rejected; });
    return points;
}

std::vector<Feature> DHIPDetector::makeFeatures(const std::vector<InterestPoint>& points)
{
    std::vector<Feature> features(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const InterestPoint& point = points[i];
        Feature& feature = features[i];
        feature.scaleIndex = point.scaleIndex;
        feature.x = point.position.x;
        feature.y = point.position.y;
        feature.scale = DHIPPyramid::featureScale(point.scaleIndex);
        feature.response = point.response;
    }
    return features;
}

std::vector<InterestPoint> DHIPDetector::findInterestPoints(const trect& rect, int scaleCount) const
{
    const byteImage& image = pyramid_.level(0);
    ResponseGrid grid(image.width / step_, image.height / step_);
    std::vector<InterestPoint> points;
    for (int scale = 0; scale < scaleCount; ++scale) {
        reportProgress(progress_, unknownProgress);
        mergeScale(grid, pyramid_.responseMap(scale), scale, rect, step_);
        if (scale > 0)
            collectMaxima(grid, scale - 1, float(config_.dhipThreshold), step_, points);
    }
    return points;
}

bool DHIPDetector::subScaleRefinement(InterestPoint& point) const
{
    constexpr int maxEvaluations = 5;
    const auto lastColumn = float(pyramid_.level(0).width - 1);
    const auto lastRow = float(pyramid_.level(0).height - 1);
    const auto keepsMargin = [&](tpointf p, float margin) {
        return p.x >= margin && p.x <= lastColumn - margin && p.y >= margin && p.y <= lastRow - margin;
    };
    const auto spacing = float(levelFactor(point.scaleIndex) * step_);

    QuadraticFit fit;
    for (int evaluation = 1;; ++evaluation) {
        if (!keepsMargin(point.position, spacing))
            return false;
        fit = fitQuadratic(pyramid_, point.scaleIndex, point.position, step_);
        const tpointf move{stepTowards(fit.offset.x), stepTowards(fit.offset.y)};
        if (move == tpointf{} || evaluation == maxEvaluations)
            break;
        point.position = point.position + move * spacing;
    }
    point.position = point.position + tpointf{float(fit.offset.x), float(fit.offset.y)} * spacing;
    return keepsMargin(point.position, 0) && isDistinct(fit, config_);
}

} // namespace vlx::VxDetection
