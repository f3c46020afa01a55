#include "render/projection/tile_coordinates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vlx::VxRenderer {

namespace {

constexpr _t2DR notComputed{-1, -1, -100};

/// Room for `rows` lines as wide as the tile, indexed by output column. It grows and is kept for the next tile.
_t2DR* threadLines(const trect& tile, int rows)
{
    thread_local std::vector<_t2DR> buffer;
    buffer.resize(std::max(buffer.size(), size_t(tile.width()) * rows));
    return buffer.data() - tile.left;
}

/// Points along a row or a column of the output, between two that are mapped already.
struct Stretch {
    _t2DR* first;
    int stride;      ///< From one point to the next in memory ...
    tpoint position; ///< The output pixel of the first.
    tpoint step;     ///< ... and in the output.
    int length;      ///< The index of the last.

    _t2DR& operator[](int index) const { return first[index * stride]; }
    Stretch part(int from, int to) const { return {&(*this)[from], stride, position + step * from, step, to - from}; }
};

class Interpolator {
public:
    Interpolator(const Mapper& mapper, bool sourceWraps)
        : mapper_(mapper),
          seamJump_(sourceWraps ? mapper.inverseSrcTransform().centreX : std::numeric_limits<double>::infinity())
    {
    }

    void mapExactly(const Stretch& stretch, int index) const
    {
        const tpoint pixel = stretch.position + stretch.step * index;
        stretch[index] = {double(pixel.x), double(pixel.y), 0};
        mapper_.inverseTransform(stretch[index]);
    }

    void fill(const Stretch& stretch) const
    {
        const int length = stretch.length;
        if (length < 2)
            return;
        const _t2DR from = stretch[0], to = stretch[length];
        if ((from.z < 0) != (to.z < 0)) {
            mapExactly(stretch, length / 2);
            fill(stretch.part(0, length / 2));
            fill(stretch.part(length / 2, length));
        } else if (from.z < 0) {
            for (int i = 1; i < length; ++i)
                stretch[i] = notComputed;
        } else if (std::abs(to.x - from.x) > seamJump_) {
            for (int i = 1; i < length; ++i)
                mapExactly(stretch, i);
        } else {
            const double share = 1.0 / length;
            const _t2DR slope{(to.x - from.x) * share, (to.y - from.y) * share, (to.z - from.z) * share};
            for (int i = 1; i < length; ++i)
                stretch[i] = {from.x + slope.x * i, from.y + slope.y * i, from.z + slope.z * i};
        }
    }

    void mapLineApprox(_t2DR* line, const trect& tile, int row, int gridStep) const
    {
        const int step = tile.width() < gridStep ? 1 : gridStep;
        mapper_.inverseTransformLine(line, tile.left, tile.right, step, row);

        const Stretch whole{line + tile.left, 1, {tile.left, row}, {1, 0}, tile.width() - 1};
        if (whole.length % step != 0)
            mapExactly(whole, whole.length);
        for (int first = 0; first < whole.length; first += step)
            fill(whole.part(first, std::min(first + step, whole.length)));
    }

private:
    const Mapper& mapper_;
    double seamJump_; ///< Neighbours further apart than this lie on both sides of the source's seam.
};

/// Maps a row exactly at every `knotSpacing`-th output column, counted from column 0, and fills the columns between two
/// knots from a cubic through the four nearest. The fourth differences of the knots estimate that cubic's error; where
/// the estimate exceeds `tolerance`, or where a knot nearby has no source position, the columns are mapped one by one.
/// The source's seam and the bends near a pole or a fisheye's rim show as large differences.
class KnotRow {
public:
    static constexpr int knotSpacing = 16;
    /// The largest estimated error of an interpolated position, in source pixels.
    static constexpr double tolerance = 1e-3;

    explicit KnotRow(const Mapper& mapper)
        : mapper_(mapper), radiusTolerance_(tolerance * mapper.inverseSrcTransform().invHalfDiagonal)
    {
    }

    /// Fills line[left] ... line[right - 1] for row y; `line` is indexed by output column and has room there.
    void map(_t2DR* line, int left, int right, int y) const
    {
        // Interval i lies between the knots i and i + 1; its cubic and its error estimate need two knots either side.
        const int firstInterval = intervalOf(left), lastInterval = intervalOf(right - 1);
        const int firstKnot = firstInterval - 2, lastKnot = lastInterval + 3;
        thread_local std::vector<_t2DR> buffer;
        buffer.resize(std::max(buffer.size(), size_t(lastKnot - firstKnot) * knotSpacing + 1));
        _t2DR* knotLine = buffer.data() - firstKnot * knotSpacing;
        mapper_.inverseTransformColumns(knotLine, firstKnot * knotSpacing, lastKnot * knotSpacing + 1, knotSpacing, y);

        for (int interval = firstInterval; interval <= lastInterval; ++interval) {
            const int start = interval * knotSpacing;
            const int from = std::max(start, left), to = std::min(start + knotSpacing, right);
            const Knots knots{knotLine + start - 2 * knotSpacing};
            if (smooth(knots)) {
                interpolate(line, from, to, start, knots);
            } else {
                mapper_.inverseTransformLine(line, from, to, 1, y);
            }
        }
    }

private:
    /// The six knots around an interval, read in place.
    struct Knots {
        static constexpr int count = 6;
        const _t2DR* first;
        const _t2DR& operator[](int k) const { return first[k * knotSpacing]; }
    };
    using Coordinate = double _t2DR::*;

    static int intervalOf(int column)
    {
        return column >= 0 ? column / knotSpacing : -((knotSpacing - 1 - column) / knotSpacing);
    }

    /// The larger of the two fourth differences of one coordinate.
    static double fourthDifference(const Knots& knots, Coordinate coordinate)
    {
        const auto at = [&](int k) { return knots[k].*coordinate; };
        const auto from = [&](int k) {
            return std::abs(at(k) - 4 * at(k + 1) + 6 * at(k + 2) - 4 * at(k + 3) + at(k + 4));
        };
        return std::max(from(0), from(1));
    }

    bool smooth(const Knots& knots) const
    {
        for (int k = 0; k < Knots::count; ++k)
            if (knots[k].z < 0)
                return false;
        // Between the middle two of four knots h apart a cubic misses by at most |f''''| h^4 (9 / 16) / 24, and a
        // fourth difference is f'''' h^4.
        constexpr double errorPerDifference = 9.0 / 16 / 24;
        return errorPerDifference * fourthDifference(knots, &_t2DR::x) <= tolerance &&
               errorPerDifference * fourthDifference(knots, &_t2DR::y) <= tolerance &&
               errorPerDifference * fourthDifference(knots, &_t2DR::z) <= radiusTolerance_;
    }

    /// The columns from ... to - 1 of the interval that begins at column `start`, from the middle four knots.
    static void interpolate(_t2DR* line, int from, int to, int start, const Knots& knots)
    {
        struct Cubic {
            double a, b, c, d; ///< a + b t + c t^2 + d t^3 passes the knots at t = -1, 0, 1 and 2.
            double operator()(double t) const { return ((d * t + c) * t + b) * t + a; }
        };
        const auto cubicOf = [&](Coordinate coordinate) {
            const double p0 = knots[1].*coordinate, p1 = knots[2].*coordinate, p2 = knots[3].*coordinate;
            const double p3 = knots[4].*coordinate;
            const double c = (p0 + p2) / 2 - p1, d = (p3 - 3 * p2 + 3 * p1 - p0) / 6;
            return Cubic{p1, p2 - p1 - c - d, c, d};
        };
        const Cubic x = cubicOf(&_t2DR::x), y = cubicOf(&_t2DR::y), z = cubicOf(&_t2DR::z);
        for (int column = from; column < to; ++column) {
            const double t = double(column - start) / knotSpacing;
            line[column] = {x(t), y(t), z(t)};
        }
    }

    const Mapper& mapper_;
    double radiusTolerance_; ///< `tolerance` in half diagonals, the unit of the source's radii.
};

} // namespace

void mapTileFine(const Mapper& mapper, const trect& tile, const CoordinateSink& sink)
{
    const KnotRow knots(mapper);
    _t2DR* line = threadLines(tile, 1);
    for (int y = tile.top; y < tile.bottom; ++y) {
        knots.map(line, tile.left, tile.right, y);
        sink(y, line);
    }
}

void mapTileExact(const Mapper& mapper, const trect& tile, const CoordinateSink& sink)
{
    _t2DR* line = threadLines(tile, 1);
    for (int y = tile.top; y < tile.bottom; ++y) {
        mapper.inverseTransformLine(line, tile.left, tile.right, 1, y);
        sink(y, line);
    }
}

void mapTileApprox(const Mapper& mapper, const trect& tile, int gridStep, bool sourceWraps, const CoordinateSink& sink)
{
    const Interpolator interpolator(mapper, sourceWraps);
    const int width = tile.width();
    const int bandHeight = tile.height() < gridStep ? 1 : gridStep;
    _t2DR* band = threadLines(tile, bandHeight + 1);

    interpolator.mapLineApprox(band, tile, tile.top, gridStep);
    sink(tile.top, band);
    for (int top = tile.top; top < tile.bottom - 1; top += bandHeight) {
        const int rows = std::min(bandHeight, tile.bottom - 1 - top);
        _t2DR* lastLine = band + rows * width;
        interpolator.mapLineApprox(lastLine, tile, top + rows, gridStep);
        for (int x = tile.left; x < tile.right; ++x)
            interpolator.fill({band + x, width, {x, top}, {0, 1}, rows});
        for (int row = 1; row <= rows; ++row)
            sink(top + row, band + row * width);
        std::copy_n(lastLine + tile.left, width, band + tile.left);
    }
}

} // namespace vlx::VxRenderer
