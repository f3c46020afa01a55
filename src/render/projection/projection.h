#pragma once

#include "core/math/rect.h"
#include "core/threads/progress.h"
#include "geometry/mapping/mapper.h"
#include "render/rows/render_path.h"

#include <functional>
#include <vector>

namespace vlx::VxRenderer {

/// The part of one cell of the output that one image covers; right and bottom are exclusive.
struct projectionTile {
    trect rect;
    int image = 0;
    int stripeTop = 0;      ///< The first row of the cell.
    bool firstHere = false; ///< No earlier tile of its cell meets it.
};

/// The tile renderer, through which every source image reaches an output.
///
/// update() prepares it for one destination; map() then cuts a rectangle into cells, renders them on the main pool and
/// hands each row's source positions to a RenderPath built over the same records. One map() at a time per object.
class Projection {
public:
    static constexpr int defaultTileSize = 64;
    static constexpr int defaultGridStep = 8;
    static constexpr int noTopImage = -1;
    /// The bounding box of nothing.
    static constexpr trect noRect{-1, -1, -1, -1};

    /// `approximate` maps only a grid of points exactly and interpolates between them; otherwise every pixel is mapped
    /// as by mapTileFine().
    explicit Projection(bool approximate, int tileWidth = defaultTileSize, int tileHeight = defaultTileSize,
                        int gridStep = defaultGridStep);
    void init(bool approximate, int tileWidth = defaultTileSize, int tileHeight = defaultTileSize,
              int gridStep = defaultGridStep);
    /// Forgets the images.
    void cleanUp();

    /// Prepares for the images where their projection records place them. `dst` and `dstInverse` are the forward and
    /// the inverse record of the output; `matrix` leads from world space to the space that `dst` starts from (a view's
    /// camera matrix). `wrap` is Mapper::wrap360. The records' lenses and crops are borrowed from then on.
    void update(const std::vector<RenderImage>& images, int width, int height, const mappingTransform& dst,
                const mappingTransform& dstInverse, const tmatrix4x4<double>& matrix, bool wrap);
    /// The same from one outline and one pair of records per image. With `noClipping` each covers the whole output.
    void update(const std::vector<std::vector<_t2DR>>& outlines, const std::vector<mappingTransform>& forward,
                const std::vector<mappingTransform>& inverse, int width, int height, const mappingTransform& dst,
                const mappingTransform& dstInverse, bool noClipping, bool wrap);

    /// Renders `rect` with the images in ascending order and `topImage` last, or all that reversed.
    /// `bounds`, if not null, receives getBoundingBox(rect). With `info`, progress runs through that stage's share.
    void map(const trect& rect, RenderPath* path, int topImage, bool reverse, trect* bounds = nullptr,
             const ProgressCallback& progress = {}, const _tprogress_info* info = nullptr);
    /// The form for a blender's stripe: images in descending order, and one such render at a time in the process.
    void map(const trect& rect, RenderPath* path, trect* bounds = nullptr, const ProgressCallback& progress = {},
             const _tprogress_info* info = nullptr);

    /// Renders one tile on the calling thread; threads may do so at once for different pixels.
    void mapTile(const RenderPath& path, const projectionTile& tile) const;

    /// The box around all images, cut to `rect`, and the box around one; `noRect` when empty.
    trect getBoundingBox(const trect& rect) const;
    trect imgBoundingBox(int image) const;
    /// The rectangles of the output that one image can reach, outside which map() renders nothing of it: two for an
    /// image across the seam of a panorama, whose bounding box is the whole width.
    const std::vector<trect>& imgRects(int image) const { return images_[image].rects; }

    /// Maps one output pixel into an image.
    bool inverseTransform(int image, _t2DR& point) const { return images_[image].mapper.inverseTransform(point); }
    int imageCount() const { return static_cast<int>(images_.size()); }

    /// When set and answering true, map() stops early. Several workers may ask at once.
    std::function<bool()> abortCheck;

protected:
    bool sourceWraps_ = false;

private:
    struct PreparedImage {
        Mapper mapper;
        std::vector<trect> rects;
    };
    using Cell = std::vector<projectionTile>;

    std::vector<Cell> cutIntoCells(const trect& rect, const std::vector<int>& order) const;
    void mapStripe(const trect& stripe, const std::vector<int>& order, std::vector<Cell>& cells) const;
    void renderTiles(const std::vector<Cell>& cells, RenderPath& path, const ProgressCallback& progress) const;
    bool aborted() const { return abortCheck && abortCheck(); }

    bool approximate_ = false;
    int tileWidth_ = defaultTileSize;
    int tileHeight_ = defaultTileSize;
    int gridStep_ = defaultGridStep;
    std::vector<PreparedImage> images_;
};

/// The tile renderer for a source that is itself a panorama: it never interpolates across the source's seam.
class ProjectionWrap360 : public Projection {
public:
    explicit ProjectionWrap360(bool approximate, int tileWidth = defaultTileSize, int tileHeight = defaultTileSize,
                               int gridStep = defaultGridStep)
        : Projection(approximate, tileWidth, tileHeight, gridStep)
    {
        sourceWraps_ = true;
    }
};

} // namespace vlx::VxRenderer
