#include "render/overlap/bracket_precedence.h"

#include "core/stream/stream_image.h"
#include "core/threads/thread_pool.h"
#include "render/overlap/image_hits.h"
#include "render/overlap/image_overlap.h"

#include <algorithm>
#include <map>

namespace vlx {
namespace {

using VxRenderer::Mapper;

/// The side in pixels of the cells on which the cover is decided.
constexpr int cellSize = 8;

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

/// Whether all exposures of one bracket near the frame show each corner of the cells, (columns + 1) x (rows + 1)
/// corners row by row; empty when no bracket overlaps the frame.
std::vector<char> coveredCorners(const InputImage& frame, tInputSize size, std::span<const Bracket> brackets,
                                 const Cells& cells)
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
    if (nearby.empty())
        return {};

    // The frame's geometry is that of its picture of `size`, which a render may have reduced since.
    const tImageDimension& own = frame.get(size)->dimension();
    const double scaleX = double(own.width) / cells.width, scaleY = double(own.height) / cells.height;
    const int across = cells.columns + 1;
    std::vector<char> covered(size_t(across) * (cells.rows + 1), 0);
    parallelFor(0, cells.rows + 1, [&](int row) {
        const double y = std::min(row * cellSize, cells.height - 1) * scaleY;
        for (int column = 0; column < across; ++column) {
            const double x = std::min(column * cellSize, cells.width - 1) * scaleX;
            double yaw = 0, pitch = 0;
            getInWorldDirection(&frame, size, x, y, yaw, pitch);
            const _t2DR ray = Mapper::anglesToVector(yaw, pitch);
            const tvec4<double> direction{ray.x, ray.y, ray.z, 0};
            covered[size_t(row) * across + column] = char(
                std::ranges::any_of(nearby, [&](const Exposures& exposures) { return exposures.allShow(direction); }));
        }
    });
    return covered;
}

/// For each cell, whether one bracket shows all four of its corners; empty when none shows any cell.
std::vector<char> coveredCells(const InputImage& frame, tInputSize size, std::span<const Bracket> brackets,
                               const Cells& cells)
{
    const std::vector<char> corners = coveredCorners(frame, size, brackets, cells);
    if (corners.empty())
        return {};
    const int across = cells.columns + 1;
    std::vector<char> covered(size_t(cells.columns) * cells.rows, 0);
    bool any = false;
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) {
            const size_t corner = size_t(row) * across + column;
            const bool inside =
                corners[corner] && corners[corner + 1] && corners[corner + across] && corners[corner + across + 1];
            covered[size_t(row) * cells.columns + column] = char(inside);
            any |= inside;
        }
    }
    return any ? covered : std::vector<char>();
}

template <class Image>
void emptyCoveredPixels(const InputImage& frame, tInputSize size, std::span<const Bracket> brackets, Image& image)
{
    if (frame.stackIndex >= 0 || brackets.empty() || !frame.get(size))
        return;
    const Cells cells{image.width(), image.height()};
    const std::vector<char> covered = coveredCells(frame, size, brackets, cells);
    if (covered.empty())
        return;
    dispatchRgba(image.pixelType(), [&]<class P>(P) {
        parallelFor(0, cells.height, [&](int y) {
            const LockedRow<P> row(image, y);
            for (int x = 0; x < cells.width; ++x)
                if (covered[cells.index(x, y)])
                    row[x].setEmpty();
        });
    });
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
