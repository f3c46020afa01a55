/*
 * Converts between image indices and grid cells, and derives angles, overlaps and a proposed shape
 * from the grid parameters. An index loses the start offset, is divided by the stack size to get a
 * cell, and the cell is split into a line and a place in it, which ShootingOrder maps to row and
 * column; getFirstImageIdx runs the same path backwards. The functions that take an image count n
 * work with the lines and cells that n images really fill, which can be fewer than the configured
 * rows and columns. The neighbour lookups combine both directions of the conversion.
 */
#include "registration/grid/grid_align.h"

#include "core/math/angle_units.h"
#include "core/math/division.h"

#include <algorithm>

// The grid is shot line by line; a line is a row or a column, as the layout order says.

namespace vlx {
namespace {

/// Translates between a place in the order of shooting and a place in the grid. Both functions are their own inverse.
class ShootingOrder {
public:
    ShootingOrder(const GridParams& params, int lineCount, int lineLength)
        : byRows(params.order == tLayoutOrder::byRows), alternating_(params.direction == tLayoutDirection::alternating),
          lineCount_(lineCount), lineLength_(lineLength)
    {
        const bool fromRight = params.start == tLayoutStart::topRight || params.start == tLayoutStart::bottomRight;
        const bool fromBottom = params.start == tLayoutStart::bottomLeft || params.start == tLayoutStart::bottomRight;
        // Starting at the bottom reverses the sequence of rows, but when shooting by columns it
        // reverses the run within a column instead; the same holds for starting at the right with
        // the roles exchanged.
        linesReversed_ = byRows ? fromBottom : fromRight;
        firstLineRunsBack_ = byRows ? fromRight : fromBottom;
    }

    int line(int index) const { return linesReversed_ ? lineCount_ - 1 - index : index; }
    // The second argument counts lines in shooting order, not grid rows. For 3 alternating rows of
    // 4 from the bottom right, the first line is row 2 and starts at column 3; the second is row
    // 1, and its two reversals cancel, so it starts at column 0.
    int place(int index, int linesShotBefore) const
    {
        const bool turned = alternating_ && linesShotBefore % 2 == 1;
        return turned != firstLineRunsBack_ ? lineLength_ - 1 - index : index;
    }

    const bool byRows;

private:
    bool alternating_;
    int lineCount_;
    int lineLength_;
    bool linesReversed_;
    bool firstLineRunsBack_;
};

/// The extent along one axis of the panorama of an image that is rolled by `roll` degrees.
double rolledExtent(double along, double across, double roll)
{
    // Blends the two extents by the squared sine: 60 by 40 degrees gives 60 without roll, 55 at 30
    // degrees, 50 at 45 and 40 at 90.
    const double sine = std::sin(toRadians(roll));
    return along + (across - along) * sine * sine;
}

double overlapOfStep(double step, double fov)
{
    constexpr double assumedFov = 20;
    constexpr double leastOverlap = 0.05;
    // A step of 15 in a field of 20 degrees leaves 0.25. A step of 30 would give -0.5 and is
    // raised to 0.05, so the result is never zero or negative.
    return std::max(1 - step / (fov > 0 ? fov : assumedFov), leastOverlap);
}

} // namespace

int64_t GridAlign::capacity() const
{
    // Multiplied in 64 bits, since three counts at the 2^20 limit of GridParams give 2^60.
    return int64_t(rows()) * columns() * exposureStackSize();
}

int GridAlign::totalGridImages(int n) const
{
    // Zero when the grid starts behind the last image; images beyond the capacity do not count.
    return int(std::clamp<int64_t>(n - startIndex(), 0, capacity()));
}

int GridAlign::usedCells(int n) const
{
    // A stack that is only partly shot still takes a cell: 7 images in stacks of 3 use 3 cells.
    return divideRoundingUp(totalGridImages(n), exposureStackSize());
}

int GridAlign::cellsPerLine(int n) const
{
    // A first line that is not full narrows the grid: 3 cells with 5 configured columns make a
    // line of 3.
    return std::min(usedCells(n), order() == tLayoutOrder::byRows ? columns() : rows());
}

int GridAlign::usedLines(int n) const
{
    // Rounded up to include an incomplete last line, so 10 cells at 4 per line use 3. The lower
    // bound of 1 avoids dividing by zero when no image is in the grid.
    return divideRoundingUp(usedCells(n), std::max(cellsPerLine(n), 1));
}

int GridAlign::actualRows(int n) const
{
    return order() == tLayoutOrder::byRows ? usedLines(n) : cellsPerLine(n);
}

int GridAlign::actualColumns(int n) const
{
    return order() == tLayoutOrder::byRows ? cellsPerLine(n) : usedLines(n);
}

bool GridAlign::isInGrid(int i) const
{
    return gridEnabled() && i >= startIndex() && i - startIndex() < capacity();
}

int GridAlign::getStackPosition(int i) const
{
    return isInGrid(i) ? (i - startIndex()) % exposureStackSize() : -1;
}

int GridAlign::nonGridIndex(int i) const
{
    if (!gridEnabled() || i < startIndex())
        return i;
    return isInGrid(i) ? -1 : int(i - startIndex() - capacity());
}

GridPosition GridAlign::getGridPosition(int i, int n) const
{
    // Past this check at least one cell is in use, so the division by the line length below is
    // valid.
    if (!isInGrid(i) || i >= n)
        return {};
    const ShootingOrder shooting(params_, usedLines(n), cellsPerLine(n));
    // In 2 alternating rows of 3 from the top left, image 3 has 1 line and 0 cells before it; the
    // second line runs back, so it lands in row 1, column 2.
    const auto [linesBefore, cellsBefore] = std::div((i - startIndex()) / exposureStackSize(), cellsPerLine(n));
    const int line = shooting.line(linesBefore);
    const int place = shooting.place(cellsBefore, linesBefore);
    return shooting.byRows ? GridPosition{line, place} : GridPosition{place, line};
}

int GridAlign::getFirstImageIdx(int n, GridPosition position) const
{
    if (!position.valid() || position.row >= actualRows(n) || position.column >= actualColumns(n))
        return -1;
    const ShootingOrder shooting(params_, usedLines(n), cellsPerLine(n));
    // The line must be converted first, because the direction of the run depends on how many lines
    // were shot before it.
    const int linesBefore = shooting.line(shooting.byRows ? position.row : position.column);
    const int cell =
        linesBefore * cellsPerLine(n) + shooting.place(shooting.byRows ? position.column : position.row, linesBefore);
    // An incomplete last line has empty cells inside the bounds: with 5 images in those 2
    // alternating rows of 3, row 1, column 0 is cell 5 and yields -1.
    return cell < usedCells(n) ? startIndex() + cell * exposureStackSize() : -1;
}

std::array<int, 8> GridAlign::get8Neigbhours(int i, int n, bool wrap) const
{
    const GridPosition position = getGridPosition(i, n);
    const int columnCount = actualColumns(n);
    const auto at = [&](int rowStep, int columnStep) {
        if (!position.valid())
            return -1;
        const int column = position.column + columnStep;
        // Only columns wrap: with 6 columns, -1 becomes 5 and 6 becomes 0. In a grid of one
        // column, wrapping makes a cell its own left and right neighbour. An invalid position has
        // returned already, so an empty grid never causes a modulo by zero.
        return getFirstImageIdx(n, {position.row + rowStep, wrap ? (column + columnCount) % columnCount : column});
    };
    return {at(0, -1), at(0, 1), at(-1, 0), at(1, 0), at(-1, -1), at(-1, 1), at(1, -1), at(1, 1)};
}

std::array<int, 4> GridAlign::get4Neigbhours(int i, int n, bool wrap) const
{
    const std::array<int, 8> all = get8Neigbhours(i, n, wrap);
    return {all[left], all[right], all[up], all[down]};
}

double GridAlign::deltaYaw(double hfov, double vfov, int n) const
{
    // A field of 60 degrees with 25 percent overlap gives a step of 45, as does a full circle of 8
    // columns.
    if (horzType() == tGridDistance::overlap)
        return rolledExtent(hfov, vfov, rotate()) * (1 - horzOverlap() / 100);
    return horzType() == tGridDistance::spacing ? horzSpacing() : 360.0 / std::max(actualColumns(n), 1);
}

double GridAlign::deltaPitch(double hfov, double vfov) const
{
    if (vertType() == tGridDistance::overlap)
        return rolledExtent(vfov, hfov, rotate()) * (1 - vertOverlap() / 100);
    return vertSpacing();
}

GridAngles GridAlign::getCDYawCDPitch(double hfov, double vfov, int n) const
{
    const double dYaw = deltaYaw(hfov, vfov, n);
    const double dPitch = deltaPitch(hfov, vfov);
    // Three columns of 60 degrees at steps of 45 span 150. An empty grid has a factor of -1 here,
    // which the lower bound of 0 catches.
    const double width = std::max(hfov + dYaw * (actualColumns(n) - 1), 0.0);
    const double height = std::max(vfov + dPitch * (actualRows(n) - 1), 0.0);
    // The first two values are the centre of the top left image, not the corner of the panorama:
    // with a width of 150 and a field of 60, yaw starts 45 left of the centre.
    return {horzCenter() - (width - hfov) / 2, vertCenter() + (height - vfov) / 2, dYaw, dPitch, width, height};
}

void GridAlign::proposeGrid(int n, double hfov, double vfov)
{
    constexpr int mostRows = 20;
    constexpr double completeBonus = 2;
    constexpr double landscapeBonus = 1.1;
    constexpr double multiRowBonus = 4;
    if (!gridEnabled())
        return;

    int bestRows = 1;
    int bestColumns = 1;
    double bestScore = 0;
    // Candidates are written into this object because the angle and size functions read the shape
    // from it; the best one is set after the loop. For 12 single images of 60 by 40 degrees at 50
    // percent overlap, 2 by 6 scores 60 * 210 * 2 * 1.1 * 4 = 110880 and beats 3 by 4 with 105600.
    for (int rowCount = 1; rowCount <= mostRows; ++rowCount) {
        setRows(rowCount);
        setColumns(n / rowCount);
        const GridAngles angles = getCDYawCDPitch(hfov, vfov, n);
        const double width = std::min(angles.totalWidth, 360.0);
        const double score = angles.totalHeight * width * (actualRows(n) * actualColumns(n) == n ? completeBonus : 1) *
                             (angles.totalHeight < width ? landscapeBonus : 1) *
                             (actualRows(n) > 1 ? multiRowBonus : 1);
        // A tie keeps the shape with fewer rows. If no candidate stays below 180 degrees in
        // height, the result is 1 by 1.
        if (angles.totalHeight < 180 && score > bestScore) {
            bestScore = score;
            bestRows = rows();
            bestColumns = columns();
        }
    }
    setRows(bestRows);
    setColumns(bestColumns);
}

double GridAlign::horizontalPercent(int n) const
{
    // Despite the name, the result is a fraction: 25 percent is returned as 0.25.
    if (horzType() == tGridDistance::overlap)
        return horzOverlap() / 100;
    return overlapOfStep(deltaYaw(gridHfov_, gridVfov_, n), gridHfov_);
}

double GridAlign::verticalPercent() const
{
    return vertType() == tGridDistance::overlap ? vertOverlap() / 100 : overlapOfStep(vertSpacing(), gridVfov_);
}

int GridAlign::thumbOrientation() const
{
    // Picks the nearest quarter turn for a roll within -180 to 180: 45 gives 0, 60 gives 1, -60
    // gives 3 and 135 gives 2.
    if (std::abs(rotate()) <= 45)
        return 0;
    if (std::abs(rotate()) >= 135)
        return 2;
    return rotate() > 0 ? 1 : 3;
}

} // namespace vlx
