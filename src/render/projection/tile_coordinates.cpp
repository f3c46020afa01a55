#include "render/projection/tile_coordinates.h"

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

} // namespace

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
