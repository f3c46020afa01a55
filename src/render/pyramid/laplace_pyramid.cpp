/*
 * Keeps two lists in step: levelImages, which every access goes through, and ownedLevels, which
 * decides what is destroyed. Both alloc() variants take their sizes from sizeOfLevel() and add
 * images through appendLevel(); reallocRequired() checks existing images against the same sizes. A
 * borrowed level 0 appears in levelImages only.
 */
#include "render/pyramid/laplace_pyramid.h"

#include "core/stream/stream_image.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace vlx::VxRenderer {

template <typename ImagePointer>
LaplacePyramidT<ImagePointer>::LaplacePyramidT(LaplacePyramidT&& other) noexcept
    : levelImages(std::exchange(other.levelImages, {})), ownedLevels(std::exchange(other.ownedLevels, {}))
{
}

template <typename ImagePointer>
LaplacePyramidT<ImagePointer>& LaplacePyramidT<ImagePointer>::operator=(LaplacePyramidT&& other) noexcept
{
    // The previous levels move into `other` and live until it is released or destroyed.
    std::swap(levelImages, other.levelImages);
    std::swap(ownedLevels, other.ownedLevels);
    return *this;
}

template <typename ImagePointer>
LaplacePyramidT<ImagePointer>::~LaplacePyramidT()
{
    free();
}

template <typename ImagePointer>
void LaplacePyramidT<ImagePointer>::sizeOfLevel(int width, int height, int& levelWidth, int& levelHeight, bool wrap,
                                                int level, int stripeRows)
{
    constexpr int spareStripeRows = 7;
    const int widthAddend = wrap ? 0 : 1;
    // Without wrap a width of 5 becomes 3, with wrap 2. For 16 stripe rows the heights run 16, 11,
    // 9, 8, 7 and then stay at 7.
    const int heightAddend = stripeRows > 0 ? spareStripeRows : 1;
    levelWidth = width;
    levelHeight = stripeRows > 0 ? stripeRows : height;
    for (int i = 0; i < level; ++i) {
        levelWidth = std::max((levelWidth + widthAddend) / 2, 1);
        levelHeight = std::max((levelHeight + heightAddend) / 2, 1);
    }
}

template <typename ImagePointer>
void LaplacePyramidT<ImagePointer>::alloc(int levelCount, int width, int height, tPixelType type, int firstLevel,
                                          int stripeRows, bool wrap, tDefaultPixel fill)
{
    // The order matters: a false result guarantees a non-empty list without nulls, so element 0
    // can be read. `fill` is not compared, so kept images are not filled anew.
    if (!reallocRequired(levelCount, width, height, wrap, firstLevel, stripeRows) &&
        levelImages[0]->pixelType() == type)
        return;
    free();
    for (int level = std::max(firstLevel, 0); level < levelCount; ++level) {
        int levelWidth = 0;
        int levelHeight = 0;
        sizeOfLevel(width, height, levelWidth, levelHeight, wrap, level, stripeRows);
        appendLevel(levelWidth, levelHeight, type, fill);
    }
}

template <typename ImagePointer>
void LaplacePyramidT<ImagePointer>::alloc(int levelCount, ImagePointer level0, bool wrap, tDefaultPixel fill)
{
    // Destroys owned images first, so `level0` must not be one of this pyramid's own.
    free();
    if (levelCount <= 0)
        return;
    levelImages.push_back(level0);
    for (int level = 1; level < levelCount; ++level) {
        int levelWidth = 0;
        int levelHeight = 0;
        sizeOfLevel(level0->width(), level0->height(), levelWidth, levelHeight, wrap, level);
        appendLevel(levelWidth, levelHeight, level0->pixelType(), fill);
    }
}

template <typename ImagePointer>
void LaplacePyramidT<ImagePointer>::appendLevel(int width, int height, tPixelType type, tDefaultPixel fill)
{
    levelImages.reserve(levelImages.size() + 1); // so that the two lists cannot disagree after a failure
    // If this throws, neither list has grown.
    ownedLevels.push_back(std::make_unique<Image>(width, height, type, /*initialise=*/true, fill));
    levelImages.push_back(ownedLevels.back().get());
}

template <typename ImagePointer>
bool LaplacePyramidT<ImagePointer>::reallocRequired(int levelCount, int width, int height, bool wrap, int firstLevel,
                                                    int stripeRows)
{
    bool fits = !empty() && size() == levelCount - firstLevel;
    for (int i = 0; fits && i < size(); ++i) {
        int levelWidth = 0;
        int levelHeight = 0;
        sizeOfLevel(width, height, levelWidth, levelHeight, wrap, firstLevel + i, stripeRows);
        const Image* image = levelImages[i];
        // A level handed out by takeLevel0() is null and counts as a misfit, so the whole pyramid
        // is rebuilt.
        fits = image && image->width() == levelWidth && image->height() == levelHeight;
    }
    if (!fits)
        free();
    return !fits;
}

template <typename ImagePointer>
bool LaplacePyramidT<ImagePointer>::free()
{
    // Asked before clearing, because the owned images die with ownedLevels. A borrowed level 0 is
    // asked too, but only its pointer is dropped.
    const bool failed = std::ranges::any_of(levelImages, [](Image* image) { return image && image->getErrorStatus(); });
    levelImages.clear();
    ownedLevels.clear();
    return failed;
}

template <typename ImagePointer>
auto LaplacePyramidT<ImagePointer>::takeLevel0() -> std::unique_ptr<Image>
{
    if (empty() || !levelImages[0])
        return nullptr;
    const auto owned =
        std::ranges::find_if(ownedLevels, [&](const auto& level) { return level.get() == levelImages[0]; });
    assert(owned != ownedLevels.end());
    if (owned == ownedLevels.end())
        return nullptr;
    // The slot stays, so size() and the indices of the coarser levels do not change.
    levelImages[0] = nullptr;
    return std::move(*owned);
}

template <typename ImagePointer>
void LaplacePyramidT<ImagePointer>::copy(const LaplacePyramidT& source, const ProgressCallback& progress)
{
    // Aligns the coarsest levels: with 6 source levels and 4 here, level 0 is filled from source
    // level 2. A source with fewer levels gives a negative value, and nothing is copied.
    const int skipped = source.size() - size();
    for (int level = 0; skipped >= 0 && level < size(); ++level) {
        reportProgress(progress, unknownProgress);
        if (!levelImages[level]->copyContent(source[skipped + level]))
            return;
    }
}

// The header declares this instantiation extern, so the member definitions above are compiled
// here; another pointer type needs its own line.
template class LaplacePyramidT<StreamImage*>;

} // namespace vlx::VxRenderer
