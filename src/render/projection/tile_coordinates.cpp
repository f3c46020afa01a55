#include "render/projection/tile_coordinates.h"

#include "core/platform/cpuid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#ifdef __x86_64__
#include <immintrin.h>
#define VLX_WIDE_CUBICS 1
#endif

namespace vlx::VxRenderer {

namespace {

constexpr _t2DR notComputed{-1, -1, -100};
/// For columns that lie beyond the source by the bounds of their cubic, as the mapper marks those without a position.
constexpr _t2DR outside{-1, -1, -1};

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

    _t2DR& operator[](int index) const { return first[ptrdiff_t(index) * stride]; }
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

/// Six knots around an interval, read in place `stride` entries apart.
struct Knots {
    static constexpr int count = 6;
    const _t2DR* first;
    int stride;
    const _t2DR& operator[](int k) const { return first[ptrdiff_t(k) * stride]; }
};
using Coordinate = double _t2DR::*;

/// The largest estimated error of an interpolated position, in source pixels, and the same in radii.
struct Tolerance {
    double position;
    double radius;
};

int intervalOf(int position, int spacing)
{
    return position >= 0 ? position / spacing : -((spacing - 1 - position) / spacing);
}

/// The larger of the two fourth differences of one coordinate.
[[gnu::always_inline]] inline double fourthDifference(const Knots& knots, Coordinate coordinate)
{
    const auto at = [&](int k) { return knots[k].*coordinate; };
    const auto from = [&](int k) {
        return std::abs(at(k) - 4 * at(k + 1) + 6 * at(k + 2) - 4 * at(k + 3) + at(k + 4));
    };
    return std::max(from(0), from(1));
}

/// Whether a cubic through the middle four knots stays within `tolerance` of the mapping between the middle two.
[[gnu::always_inline]] inline bool smooth(const Knots& knots, const Tolerance& tolerance)
{
    for (int k = 0; k < Knots::count; ++k)
        if (knots[k].z < 0)
            return false;
    // Between the middle two of four knots h apart a cubic misses by at most |f''''| h^4 (9 / 16) / 24, and a
    // fourth difference is f'''' h^4.
    constexpr double errorPerDifference = 9.0 / 16 / 24;
    return errorPerDifference * fourthDifference(knots, &_t2DR::x) <= tolerance.position &&
           errorPerDifference * fourthDifference(knots, &_t2DR::y) <= tolerance.position &&
           errorPerDifference * fourthDifference(knots, &_t2DR::z) <= tolerance.radius;
}

/// a + b t + c t^2 + d t^3 through the middle four knots, at t = -1, 0, 1 and 2, for the three coordinates.
class Cubic {
public:
    explicit Cubic(const Knots& knots)
        : x_(of(knots, &_t2DR::x)), y_(of(knots, &_t2DR::y)), z_(of(knots, &_t2DR::z)), xy_(pairsOf(x_, y_))
    {
    }

    /// x and y side by side take the same operations as one at a time, in half the instructions.
    _t2DR operator()(double t) const
    {
        const Pair position = ((xy_[3] * t + xy_[2]) * t + xy_[1]) * t + xy_[0];
        return {position[0], position[1], at(z_, t)};
    }

    /// line[column] = (*this)((column - start) / spacing) for the columns from `from` to `to` - 1.
    template <int spacing>
    void fill(_t2DR* line, int from, int to, int start) const
    {
        for (int column = from; column < to; ++column)
            line[column] = (*this)(double(column - start) / spacing);
    }

    /// Whether all of the cubic between the middle two knots lies beyond `domain` in x or y.
    bool missesEverywhere(const trect& domain) const
    {
        return below(x_, domain.left) || above(x_, domain.right) || below(y_, domain.top) || above(y_, domain.bottom);
    }

private:
    using Coefficients = std::array<double, 4>;
    using Pair = double __attribute__((vector_size(16)));

    static std::array<Pair, 4> pairsOf(const Coefficients& x, const Coefficients& y)
    {
        return {Pair{x[0], y[0]}, Pair{x[1], y[1]}, Pair{x[2], y[2]}, Pair{x[3], y[3]}};
    }

    static Coefficients of(const Knots& knots, Coordinate coordinate)
    {
        const double p0 = knots[1].*coordinate, p1 = knots[2].*coordinate, p2 = knots[3].*coordinate;
        const double p3 = knots[4].*coordinate;
        const double c = (p0 + p2) / 2 - p1, d = (p3 - 3 * p2 + 3 * p1 - p0) / 6;
        return {p1, p2 - p1 - c - d, c, d};
    }
    /// Between 0 and 1, the cubic is p1 + (p2 - p1) t + c (t^2 - t) + d (t^3 - t), and |t^2 - t| <= 1/4 and
    /// |t^3 - t| <= 0.385 there. A pixel of margin covers the rounding.
    static double reach(const Coefficients& cubic) { return std::abs(cubic[2]) / 4 + std::abs(cubic[3]) * 0.385 + 1; }
    static bool below(const Coefficients& cubic, double limit)
    {
        return std::max(cubic[0], cubic[0] + cubic[1] + cubic[2] + cubic[3]) + reach(cubic) < limit;
    }
    static bool above(const Coefficients& cubic, double limit)
    {
        return std::min(cubic[0], cubic[0] + cubic[1] + cubic[2] + cubic[3]) - reach(cubic) > limit;
    }

    static double at(const Coefficients& cubic, double t)
    {
        return ((cubic[3] * t + cubic[2]) * t + cubic[1]) * t + cubic[0];
    }

    Coefficients x_, y_, z_;
    std::array<Pair, 4> xy_;
};

/// What lies between two knots of a row.
enum class Interval {
    rough,   ///< smooth() fails: the columns are to be mapped exactly
    outside, ///< the cubic misses the source everywhere: the columns are to be marked outside
    filled,  ///< the columns come from the cubic
};

/// Fills line[from] ... line[to - 1] from the cubic between the middle two of six knots, `start` being the column of
/// the left one, where that is smooth and meets the source.
template <int spacing>
Interval fillPlainly(const Knots& knots, const Tolerance& tolerance, const trect& domain, _t2DR* line, int from, int to,
                     int start)
{
    if (!smooth(knots, tolerance))
        return Interval::rough;
    const Cubic cubic(knots);
    if (cubic.missesEverywhere(domain))
        return Interval::outside;
    cubic.fill<spacing>(line, from, to, start);
    return Interval::filled;
}

#ifdef VLX_WIDE_CUBICS
/// Cubic::operator() at offset / spacing, with x, y and z side by side.
template <int spacing>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d cubicAt(const __m256d* coefficients, int offset)
{
    const __m256d t = _mm256_set1_pd(double(offset) / spacing);
    __m256d position = _mm256_add_pd(_mm256_mul_pd(coefficients[3], t), coefficients[2]);
    position = _mm256_add_pd(_mm256_mul_pd(position, t), coefficients[1]);
    return _mm256_add_pd(_mm256_mul_pd(position, t), coefficients[0]);
}

/// fillPlainly() with x, y and z of a knot side by side in one AVX2 register, with the operations of smooth() and
/// Cubic on each, in their order and with their NaN, so that the bits are the same. The knots lie next to each other.
template <int spacing>
[[gnu::target("avx2")]] Interval fillInWideRegisters(const _t2DR* knots, const Tolerance& tolerance,
                                                     const trect& domain, _t2DR* line, int from, int to, int start)
{
    static_assert(sizeof(_t2DR) == 3 * sizeof(double));
    const __m256i threeLanes = _mm256_setr_epi64x(-1, -1, -1, 0);
    __m256d k[Knots::count];
    for (int i = 0; i < Knots::count; ++i)
        k[i] = _mm256_maskload_pd(&knots[i].x, threeLanes);
    const __m256d zero = _mm256_setzero_pd(), sign = _mm256_set1_pd(-0.0);

    // smooth(): no knot without a source position ...
    __m256d negative = _mm256_cmp_pd(k[0], zero, _CMP_LT_OQ);
    for (int i = 1; i < Knots::count; ++i)
        negative = _mm256_or_pd(negative, _mm256_cmp_pd(k[i], zero, _CMP_LT_OQ));
    if (_mm256_movemask_pd(negative) & 0b100)
        return Interval::rough;
    // ... and small fourth differences, the larger of two as std::max() takes it.
    const __m256d four = _mm256_set1_pd(4), six = _mm256_set1_pd(6);
    __m256d differences[2];
    for (int i = 0; i < 2; ++i) {
        __m256d sum = _mm256_sub_pd(k[i], _mm256_mul_pd(four, k[i + 1]));
        sum = _mm256_add_pd(sum, _mm256_mul_pd(six, k[i + 2]));
        sum = _mm256_sub_pd(sum, _mm256_mul_pd(four, k[i + 3]));
        differences[i] = _mm256_andnot_pd(sign, _mm256_add_pd(sum, k[i + 4]));
    }
    const __m256d larger =
        _mm256_blendv_pd(differences[0], differences[1], _mm256_cmp_pd(differences[0], differences[1], _CMP_LT_OQ));
    constexpr double errorPerDifference = 9.0 / 16 / 24;
    const __m256d limits = _mm256_setr_pd(tolerance.position, tolerance.position, tolerance.radius, 0);
    const __m256d within = _mm256_cmp_pd(_mm256_mul_pd(_mm256_set1_pd(errorPerDifference), larger), limits, _CMP_LE_OQ);
    if ((_mm256_movemask_pd(within) & 0b111) != 0b111)
        return Interval::rough;

    // Cubic's coefficients.
    const __m256d p0 = k[1], p1 = k[2], p2 = k[3], p3 = k[4];
    const __m256d c = _mm256_sub_pd(_mm256_div_pd(_mm256_add_pd(p0, p2), _mm256_set1_pd(2)), p1);
    const __m256d three = _mm256_set1_pd(3);
    __m256d d = _mm256_sub_pd(p3, _mm256_mul_pd(three, p2));
    d = _mm256_div_pd(_mm256_sub_pd(_mm256_add_pd(d, _mm256_mul_pd(three, p1)), p0), six);
    const __m256d coefficients[4] = {p1, _mm256_sub_pd(_mm256_sub_pd(_mm256_sub_pd(p2, p1), c), d), c, d};

    // Cubic::missesEverywhere(), in x and y.
    const __m256d end =
        _mm256_add_pd(_mm256_add_pd(_mm256_add_pd(coefficients[0], coefficients[1]), coefficients[2]), coefficients[3]);
    const __m256d reach = _mm256_add_pd(_mm256_add_pd(_mm256_div_pd(_mm256_andnot_pd(sign, c), four),
                                                      _mm256_mul_pd(_mm256_andnot_pd(sign, d), _mm256_set1_pd(0.385))),
                                        _mm256_set1_pd(1));
    const __m256d highest = _mm256_blendv_pd(p1, end, _mm256_cmp_pd(p1, end, _CMP_LT_OQ));
    const __m256d lowest = _mm256_blendv_pd(p1, end, _mm256_cmp_pd(end, p1, _CMP_LT_OQ));
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const __m256d below = _mm256_cmp_pd(_mm256_add_pd(highest, reach),
                                        _mm256_setr_pd(domain.left, domain.top, -infinity, -infinity), _CMP_LT_OQ);
    const __m256d above = _mm256_cmp_pd(_mm256_sub_pd(lowest, reach),
                                        _mm256_setr_pd(domain.right, domain.bottom, infinity, infinity), _CMP_GT_OQ);
    if (_mm256_movemask_pd(_mm256_or_pd(below, above)) != 0)
        return Interval::outside;

    // Cubic::fill(), two columns in two stores.
    int column = from;
    for (; column + 2 <= to; column += 2) {
        const __m256d first = cubicAt<spacing>(coefficients, column - start);
        const __m256d second = cubicAt<spacing>(coefficients, column + 1 - start);
        double* target = &line[column].x;
        _mm256_storeu_pd(target, _mm256_blend_pd(first, _mm256_broadcastsd_pd(_mm256_castpd256_pd128(second)), 0b1000));
        _mm_storeu_pd(target + 4, _mm256_castpd256_pd128(_mm256_permute4x64_pd(second, 1 | 2 << 2)));
    }
    if (column < to) {
        const __m256d position = cubicAt<spacing>(coefficients, column - start);
        double* target = &line[column].x;
        _mm_storeu_pd(target, _mm256_castpd256_pd128(position));
        _mm_store_sd(target + 2, _mm256_extractf128_pd(position, 1));
    }
    return Interval::filled;
}
#endif

/// Maps the rows of a tile exactly at every `knotSpacing`-th output column, counted from column 0, and fills the
/// columns between two knots from a cubic through the four nearest. The fourth differences of the knots estimate that
/// cubic's error; where the estimate exceeds the tolerance, or where a knot nearby has no source position, the columns
/// are mapped one by one. The source's seam and the bends near a pole or a fisheye's rim show as large differences.
///
/// The knots are mapped exactly on every `knotSpacing`-th row, counted from row 0, and between those rows found in the
/// same way from a cubic through the four nearest; a row for which that fails somewhere has its knots mapped exactly.
/// A row's positions thus depend on its number and the tile's columns only, not on the tile's height.
class KnotGrid {
public:
    static constexpr int knotSpacing = 16;
    /// The largest estimated error of a position between two knots, taking the knots as exact, in source pixels ...
    static constexpr double columnTolerance = 1e-3;
    /// ... and of a knot between two knot rows, which adds to that.
    static constexpr double knotTolerance = 1e-4;

    KnotGrid(const Mapper& mapper, const trect& tile)
        : mapper_(mapper), firstKnot_(intervalOf(tile.left, knotSpacing) - 2),
          knotsPerRow_(intervalOf(tile.right - 1, knotSpacing) + 3 - firstKnot_ + 1),
          firstKnotRow_(intervalOf(tile.top, knotSpacing) - 2), columns_(toleranceOf(mapper, columnTolerance)),
          rows_(toleranceOf(mapper, knotTolerance)), domain_(samplingDomain(mapper.inverseSrcTransform()))
    {
        // Interval i lies between the knots i and i + 1; its cubic and its error estimate need two knots either side,
        // across the columns as across the rows.
        const int knotRows = intervalOf(tile.bottom - 1, knotSpacing) + 3 - firstKnotRow_ + 1;
        grid_.resize(size_t(knotRows) * knotsPerRow_);
        row_.resize(knotsPerRow_);
        rowCubics_.reserve(knotsPerRow_);
        for (int row = 0; row < knotRows; ++row)
            mapKnotsExactly((firstKnotRow_ + row) * knotSpacing, &grid_[size_t(row) * knotsPerRow_]);
    }

    /// Fills line[left] ... line[right - 1] for row y of the tile; `line` is indexed by output column and has room
    /// there.
    void map(_t2DR* line, int left, int right, int y)
    {
        const _t2DR* knotLine = knotsOfRow(y);
        const int lastInterval = intervalOf(right - 1, knotSpacing);
        for (int interval = intervalOf(left, knotSpacing); interval <= lastInterval; ++interval) {
            const int start = interval * knotSpacing;
            const int from = std::max(start, left), to = std::min(start + knotSpacing, right);
            const Knots knots{knotLine + (interval - 2 - firstKnot_), 1};
            Interval found;
#ifdef VLX_WIDE_CUBICS
            if (CPUID::AVX2Support)
                found = fillInWideRegisters<knotSpacing>(knots.first, columns_, domain_, line, from, to, start);
            else
#endif
                found = fillPlainly<knotSpacing>(knots, columns_, domain_, line, from, to, start);
            if (found == Interval::rough)
                mapper_.inverseTransformLine(line, from, to, 1, y);
            else if (found == Interval::outside)
                std::fill(line + from, line + to, outside);
        }
    }

private:
    /// Beyond these no sampler finds anything: a row reads nothing left of -1, a nearest-pixel sample reaches up to
    /// -1.5, and a source that is itself a panorama may be read in a second turn.
    static trect samplingDomain(const mappingTransform& source)
    {
        constexpr int everywhere = std::numeric_limits<int>::max();
        if (!(isPerspective(source.type) || isPanoramic(source.type)) || !(source.width > 0 && source.height > 0))
            return {-everywhere, -everywhere, everywhere, everywhere};
        const double turns = isPanoramic(source.type) ? 2 : 1;
        return {-1, -2, int(std::ceil(source.width * turns)), int(std::ceil(source.height))};
    }

    static Tolerance toleranceOf(const Mapper& mapper, double pixels)
    {
        return {pixels, pixels * mapper.inverseSrcTransform().invHalfDiagonal};
    }

    void mapKnotsExactly(int y, _t2DR* knots) const
    {
        thread_local std::vector<_t2DR> buffer;
        buffer.resize(std::max(buffer.size(), size_t(knotsPerRow_ - 1) * knotSpacing + 1));
        const int first = firstKnot_ * knotSpacing;
        _t2DR* line = buffer.data() - first;
        mapper_.inverseTransformColumns(line, first, first + (knotsPerRow_ - 1) * knotSpacing + 1, knotSpacing, y);
        for (int k = 0; k < knotsPerRow_; ++k)
            knots[k] = line[first + k * knotSpacing];
    }

    /// The knots of row y, from knot column firstKnot_ on; valid until the next call.
    const _t2DR* knotsOfRow(int y)
    {
        const int interval = intervalOf(y, knotSpacing);
        const int offset = y - interval * knotSpacing;
        if (offset == 0)
            return &grid_[size_t(interval - firstKnotRow_) * knotsPerRow_];
        if (interval != rowInterval_)
            prepareRows(interval);
        if (rowCubics_.empty()) {
            mapKnotsExactly(y, row_.data());
        } else {
            const double t = double(offset) / knotSpacing;
            for (int k = 0; k < knotsPerRow_; ++k)
                row_[k] = rowCubics_[k](t);
        }
        return row_.data();
    }

    /// The cubics of the knot columns between the knot rows `interval` and `interval` + 1; none when one of them
    /// would miss.
    void prepareRows(int interval)
    {
        rowInterval_ = interval;
        rowCubics_.clear();
        const _t2DR* lowest = &grid_[size_t(interval - 2 - firstKnotRow_) * knotsPerRow_];
        for (int k = 0; k < knotsPerRow_; ++k) {
            const Knots column{lowest + k, knotsPerRow_};
            if (!smooth(column, rows_)) {
                rowCubics_.clear();
                return;
            }
            rowCubics_.emplace_back(column);
        }
    }

    const Mapper& mapper_;
    int firstKnot_; ///< the knot column of the grid's first column
    int knotsPerRow_;
    int firstKnotRow_;  ///< the knot row of the grid's first row
    Tolerance columns_; ///< for the columns between knots
    Tolerance rows_;    ///< for the knots between knot rows
    trect domain_;      ///< where the samplers of the source may find something
    std::vector<_t2DR> grid_;
    std::vector<_t2DR> row_;
    int rowInterval_ = std::numeric_limits<int>::min(); ///< the one that rowCubics_ serve
    std::vector<Cubic> rowCubics_;
};

} // namespace

void mapTileFine(const Mapper& mapper, const trect& tile, const CoordinateSink& sink)
{
    if (tile.isEmpty())
        return;
    KnotGrid knots(mapper, tile);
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
        _t2DR* lastLine = band + ptrdiff_t(rows) * width;
        interpolator.mapLineApprox(lastLine, tile, top + rows, gridStep);
        for (int x = tile.left; x < tile.right; ++x)
            interpolator.fill({band + x, width, {x, top}, {0, 1}, rows});
        for (int row = 1; row <= rows; ++row)
            sink(top + row, band + ptrdiff_t(row) * width);
        std::copy_n(lastLine + tile.left, width, band + tile.left);
    }
}

} // namespace vlx::VxRenderer
