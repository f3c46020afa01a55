#include "render/overlap/bracket_precedence.h"

#include "core/stream/stream_image.h"
#include "core/threads/thread_pool.h"
#include "render/overlap/image_hits.h"
#include "render/overlap/image_overlap.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace vlx {
namespace {

using VxRenderer::Mapper;

/// The side in pixels of the cells on which the cover is decided.
constexpr int cellSize = 8;

/// How far apart, as a share of the shorter side of a frame, the exposures of a stack lie at the least before the
/// pixels that only some of them show are left to the other brackets. On a tripod the alignment's error moves them by a
/// pixel or two, and a hand held still through the bracket by a few hundredths of the frame: the strip that some
/// exposures miss is then too narrow for the coarse levels of the blend to spread into a halo.
constexpr double driftedShare = 0.1;

bool mergesStacks(hdr::tHdrMode mode)
{
    return mode == hdr::hdrExposureFusion || mode == hdr::hdrMerge;
}

/// The exposures of one bracket, ready to be asked whether they all show a direction.
class Exposures {
public:
    Exposures(const Bracket& bracket, tInputSize size)
    {
        for (const InputImage* exposure : bracket) {
            sizes_.push_back(&exposure->get(size)->dimension());
            mappers_.push_back(directionToImageMapper(*exposure, size));
        }
    }

    bool allShow(const tvec4<double>& direction) const
    {
        double x = 0, y = 0;
        for (size_t i = 0; i < mappers_.size(); ++i)
            if (!hitsImage(*sizes_[i], mappers_[i], direction, x, y))
                return false;
        return true;
    }

private:
    std::vector<const tImageDimension*> sizes_;
    std::vector<Mapper> mappers_;
};

/// The cells of a picture of width x height pixels, each cellSize wide and high but the last ones.
struct Cells {
    int width, height;
    int columns = (width + cellSize - 1) / cellSize;
    int rows = (height + cellSize - 1) / cellSize;

    size_t index(int x, int y) const { return size_t(y / cellSize) * columns + x / cellSize; }
};

/// The direction in the world of the pixel (x, y) of `frame`'s picture of `size`.
tvec4<double> directionOf(const InputImage& frame, tInputSize size, double x, double y)
{
    double yaw = 0, pitch = 0;
    getInWorldDirection(&frame, size, x, y, yaw, pitch);
    const _t2DR ray = Mapper::anglesToVector(yaw, pitch);
    return {ray.x, ray.y, ray.z, 0};
}

/// The brackets of `brackets` of which an exposure overlaps `frame`.
std::vector<Exposures> nearbyBrackets(const InputImage& frame, tInputSize size, std::span<const Bracket> brackets)
{
    std::vector<Exposures> nearby;
    for (const Bracket& bracket : brackets) {
        double closeness = 0;
        const auto overlaps = [&](const InputImage* exposure) {
            return doesOverlap(&frame, exposure, size, closeness, /*toleranceDeg=*/0);
        };
        if (std::ranges::any_of(bracket, overlaps))
            nearby.emplace_back(bracket, size);
    }
    return nearby;
}

/// Whether `shows` holds for the direction of each corner of the cells of `frame`'s picture, (columns + 1) x
/// (rows + 1) corners row by row.
template <class Shows>
std::vector<char> cornersWhere(const InputImage& frame, tInputSize size, const Cells& cells, Shows shows)
{
    // The frame's geometry is that of its picture of `size`, which a render may have reduced since.
    const tImageDimension& own = frame.get(size)->dimension();
    const double scaleX = double(own.width) / cells.width, scaleY = double(own.height) / cells.height;
    const int across = cells.columns + 1;
    std::vector<char> corners(size_t(across) * (cells.rows + 1), 0);
    parallelFor(0, cells.rows + 1, [&](int row) {
        const double y = std::min(row * cellSize, cells.height - 1) * scaleY;
        for (int column = 0; column < across; ++column) {
            const double x = std::min(column * cellSize, cells.width - 1) * scaleX;
            corners[size_t(row) * across + column] = char(shows(directionOf(frame, size, x, y)));
        }
    });
    return corners;
}

/// For each cell, whether all four of its corners are set in `corners`.
std::vector<char> cellsWithAllCorners(const std::vector<char>& corners, const Cells& cells)
{
    const int across = cells.columns + 1;
    std::vector<char> inside(size_t(cells.columns) * cells.rows, 0);
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) {
            const size_t corner = size_t(row) * across + column;
            inside[size_t(row) * cells.columns + column] = char(
                corners[corner] && corners[corner + 1] && corners[corner + across] && corners[corner + across + 1]);
        }
    }
    return inside;
}

/// For each cell of `frame`'s picture, whether every exposure of one of `nearby` shows each of its four corners.
std::vector<char> cellsShownWhole(const InputImage& frame, tInputSize size, const std::vector<Exposures>& nearby,
                                  const Cells& cells)
{
    return cellsWithAllCorners(cornersWhere(frame, size, cells,
                                            [&](const tvec4<double>& direction) {
                                                return std::ranges::any_of(nearby, [&](const Exposures& exposures) {
                                                    return exposures.allShow(direction);
                                                });
                                            }),
                               cells);
}

/// For each cell, whether one bracket shows all four of its corners; empty when none shows any cell.
std::vector<char> coveredCells(const InputImage& frame, tInputSize size, std::span<const Bracket> brackets,
                               const Cells& cells)
{
    const std::vector<Exposures> nearby = nearbyBrackets(frame, size, brackets);
    if (nearby.empty())
        return {};
    const std::vector<char> covered = cellsShownWhole(frame, size, nearby, cells);
    return std::ranges::find(covered, char(1)) != covered.end() ? covered : std::vector<char>();
}

/// Empties the pixels of `image` whose cells are set in `emptied`.
template <class Image>
void emptyCells(const std::vector<char>& emptied, const Cells& cells, Image& image)
{
    dispatchRgba(image.pixelType(), [&]<class P>(P) {
        parallelFor(0, cells.height, [&](int y) {
            const LockedRow<P> row(image, y);
            for (int x = 0; x < cells.width; ++x)
                if (emptied[cells.index(x, y)])
                    row[x].setEmpty();
        });
    });
}

template <class Image>
void emptyCoveredPixels(const InputImage& frame, tInputSize size, std::span<const Bracket> brackets, Image& image)
{
    if (frame.stackIndex >= 0 || brackets.empty() || !frame.get(size))
        return;
    const Cells cells{image.width(), image.height()};
    const std::vector<char> covered = coveredCells(frame, size, brackets, cells);
    if (!covered.empty())
        emptyCells(covered, cells, image);
}

/// Whether the centre of some exposure of `stack` lies further than driftedShare of the shorter side of another's
/// frame from that frame's centre, or outside it.
bool driftedApart(const Bracket& stack)
{
    for (const InputImage* exposure : stack) {
        const tImageDimension& own = exposure->get(tInputSize::full)->dimension();
        const tvec4<double> centre = directionOf(*exposure, tInputSize::full, own.width / 2.0, own.height / 2.0);
        for (const InputImage* other : stack) {
            if (other == exposure)
                continue;
            const tImageDimension& frame = other->get(tInputSize::full)->dimension();
            double x = 0, y = 0;
            if (!hitsImage(other, tInputSize::full, centre, x, y) ||
                std::hypot(x - frame.width / 2.0, y - frame.height / 2.0) >
                    driftedShare * std::min(frame.width, frame.height))
                return true;
        }
    }
    return false;
}

template <class Image>
void emptyWhatSomeExposuresMiss(const InputImage& exposure, tInputSize size, std::span<const Bracket> stacks,
                                Image& image)
{
    if (exposure.stackIndex < 0 || stacks.empty() || !exposure.get(size))
        return;
    const auto isOwn = [&](const Bracket& stack) { return std::ranges::find(stack, &exposure) != stack.end(); };
    const auto own = std::ranges::find_if(stacks, isOwn);
    if (own == stacks.end() || own->size() < 2 || !driftedApart(*own))
        return;
    std::vector<Bracket> others;
    std::ranges::copy_if(stacks, std::back_inserter(others), [&](const Bracket& stack) { return !isOwn(stack); });
    const std::vector<Exposures> nearby = nearbyBrackets(exposure, size, others);
    if (nearby.empty())
        return;
    // The exposure shows its own pixels, up to the very edge where another's mapping might miss by a rounding.
    Bracket rest;
    std::ranges::copy_if(*own, std::back_inserter(rest), [&](const InputImage* other) { return other != &exposure; });
    const Cells cells{image.width(), image.height()};
    const std::vector<char> whole = cellsShownWhole(exposure, size, {Exposures(rest, size)}, cells);
    const std::vector<char> shownBeside = cellsShownWhole(exposure, size, nearby, cells);
    std::vector<char> emptied(whole.size(), 0);
    bool any = false;
    for (size_t cell = 0; cell < whole.size(); ++cell) {
        emptied[cell] = char(!whole[cell] && shownBeside[cell]);
        any |= emptied[cell] != 0;
    }
    if (any)
        emptyCells(emptied, cells, image);
}

} // namespace

std::vector<Bracket> mergedBrackets(const std::vector<InputImage*>& images, hdr::tHdrMode mode)
{
    const auto single = [](const InputImage* image) { return image->stackIndex < 0; };
    if (!mergesStacks(mode) || std::ranges::none_of(images, single))
        return {};
    std::map<int, Bracket> stacks;
    for (const InputImage* image : images)
        if (!single(image))
            stacks[image->stackIndex].push_back(image);
    std::vector<Bracket> brackets;
    for (auto& [index, exposures] : stacks)
        if (exposures.size() >= 2)
            brackets.push_back(std::move(exposures));
    return brackets;
}

std::vector<Bracket> stacksBesideDriftedOnes(const std::vector<InputImage*>& images, hdr::tHdrMode mode)
{
    if (!mergesStacks(mode))
        return {};
    std::map<int, Bracket> stacks;
    for (const InputImage* image : images)
        if (image->stackIndex >= 0)
            stacks[image->stackIndex].push_back(image);
    std::vector<Bracket> brackets;
    bool drifted = false;
    for (auto& [index, exposures] : stacks) {
        if (exposures.size() < 2)
            continue;
        drifted = drifted || driftedApart(exposures);
        brackets.push_back(std::move(exposures));
    }
    return drifted && brackets.size() >= 2 ? brackets : std::vector<Bracket>();
}

void keepToEveryExposure(const InputImage& exposure, tInputSize size, std::span<const Bracket> stacks,
                         tbaseImageData& image)
{
    emptyWhatSomeExposuresMiss(exposure, size, stacks, image);
}

void keepToEveryExposure(const InputImage& exposure, tInputSize size, std::span<const Bracket> stacks,
                         VxRenderer::StreamImage& image)
{
    emptyWhatSomeExposuresMiss(exposure, size, stacks, image);
}

void leaveToBrackets(const InputImage& frame, tInputSize size, std::span<const Bracket> brackets, tbaseImageData& image)
{
    emptyCoveredPixels(frame, size, brackets, image);
}

void leaveToBrackets(const InputImage& frame, tInputSize size, std::span<const Bracket> brackets,
                     VxRenderer::StreamImage& image)
{
    emptyCoveredPixels(frame, size, brackets, image);
}

} // namespace vlx
