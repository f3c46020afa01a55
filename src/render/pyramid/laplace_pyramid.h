#pragma once

#include "core/expects.h"
#include "core/pixel/pixel.h"
#include "core/threads/progress.h"

#include <memory>
#include <vector>

namespace vlx::VxRenderer {

class StreamImage;

/// A list of images, finest first, each half the size of the one before. The pyramid only holds the images; filling
/// them is the job of PyramidOperations and the blenders. It owns every level it made; a level 0 given to alloc() stays
/// the caller's.
template <typename ImagePointer>
class LaplacePyramidT {
public:
    using Image = std::remove_pointer_t<ImagePointer>;

    LaplacePyramidT() = default;
    LaplacePyramidT(LaplacePyramidT&& other) noexcept;
    LaplacePyramidT& operator=(LaplacePyramidT&& other) noexcept;
    ~LaplacePyramidT();

    /// The one rule for the size of pyramid levels. Sizes halve rounding up, the width of a wrapping panorama rounds
    /// down. With `stripeRows` > 0 the height is that of a stripe buffer, which keeps a few spare rows on each level.
    static void sizeOfLevel(int width, int height, int& levelWidth, int& levelHeight, bool wrap, int level,
                            int stripeRows = 0);

    /// Holds the levels `firstLevel` .. `levelCount` - 1, so element 0 is level `firstLevel`. Images that already have
    /// the right size and pixel type are kept with their content.
    void alloc(int levelCount, int width, int height, tPixelType type, int firstLevel, int stripeRows, bool wrap,
               tDefaultPixel fill);

    /// Builds the pyramid on the caller's image, which must outlive it.
    void alloc(int levelCount, ImagePointer level0, bool wrap, tDefaultPixel fill);

    /// False when the present images have the sizes asked for; otherwise releases them.
    bool reallocRequired(int levelCount, int width, int height, bool wrap, int firstLevel, int stripeRows);

    /// Empties the pyramid. Returns true when one of its images had reported a failed disk transfer.
    bool free();

    /// Hands an owned level 0 to the caller and leaves null in its place. A borrowed level 0 is not the pyramid's to
    /// give.
    std::unique_ptr<Image> takeLevel0();

    /// Fills the n levels of this pyramid from the n coarsest levels of `source`, up to the first pair that differs in
    /// size or pixel type. `progress` receives -1 as a sign of life.
    void copy(const LaplacePyramidT& source, const ProgressCallback& progress);

    int size() const { return static_cast<int>(levelImages.size()); }
    bool empty() const { return levelImages.empty(); }
    /// `level` counts from the finest level held, below size().
    ImagePointer operator[](int level) const
    {
        VLX_EXPECTS(level >= 0 && level < size());
        return levelImages[level];
    }
    auto begin() const { return levelImages.begin(); }
    auto end() const { return levelImages.end(); }

private:
    void appendLevel(int width, int height, tPixelType type, tDefaultPixel fill);

    std::vector<ImagePointer> levelImages;           ///< every level, finest first; null after takeLevel0()
    std::vector<std::unique_ptr<Image>> ownedLevels; ///< those of them that the pyramid made
};

extern template class LaplacePyramidT<StreamImage*>;
using StreamPyramid = LaplacePyramidT<StreamImage*>;

} // namespace vlx::VxRenderer
