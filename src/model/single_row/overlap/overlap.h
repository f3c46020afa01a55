#pragma once

#include "core/math/rect.h"
#include "photo/histogram.h"

#include <array>
#include <memory>
#include <vector>

namespace vlx {

class BinaryImage;
class PanoImage;

/// One tile of an overlap, and how far the right image's content is displaced against the left one's there.
struct _tileoffset {
    trect tile; ///< In overlap coordinates; right and bottom are exclusive.
    tpoint offset;

    friend bool operator==(const _tileoffset&, const _tileoffset&) = default;
};

namespace singlerow {

class DisplacementMap;

/// What a project file keeps of an overlap.
struct StoredOverlap {
    std::vector<_tileoffset> tiles;
    int32_t blendStart = 0;
    int32_t blendEnd = 0;
};

/// The region that two neighbouring work images share. Overlap coordinates start at the right image's left edge and
/// at the first row that both images have.
///
/// Warping and blending change both images in place; the right image's `overlapBlended` records that they have. An
/// overlap without area does nothing. It belongs to one thread at a time.
class Overlap {
public:
    enum Tuning { minTileSize = 0, maxDepth = 1, searchPercent = 2, minTileDetail = 3 };
    /// Shared by all overlaps and indexed by Tuning. The first two are preferences, 8..32 and 2..8.
    static inline std::array<int32_t, 4> vals{16, 6, 66, 9};

    enum class Side { left, right };

    /// The images are borrowed.
    Overlap(PanoImage* left, PanoImage* right, bool adaptive);
    ~Overlap();

    // Geometry

    /// Whether the images have moved against each other since the overlap was made.
    bool geometryChanged() const;
    /// Starts afresh with the images' present positions.
    void Reinit();
    bool isEmpty() const;
    /// Where the overlap lies in one of its images.
    trect areaIn(Side side) const;
    /// The part of `offset` that the left image carries in `tile`: none at the left edge, all at the right one.
    /// The right image carries that less `offset`.
    tpoint leftShare(const trect& tile, tpoint offset) const;

    // Tiles

    /// Takes over stored tiles and the blend band, as far as that lies inside the overlap.
    void SetRawTiles(const StoredOverlap& stored);
    /// Divides the overlap into tiles and finds their offsets. Only reads the images.
    void FineTune(bool progress);
    /// The place of a tile in reading order; 0 when there is no such tile.
    int getOrderedTileNum(int tile) const;

    /// These two ignore a negative index.
    void set_active_tile(int tile);
    void insert_active_tile(int tile);
    bool is_tile_active(int tile) const;
    /// -1 when none is active.
    int first_active_tile() const { return activeTiles.empty() ? -1 : activeTiles.front(); }

    // Warping and blending. The three operations do nothing while the overlap is blended.

    /// The smooth field into which the tile offsets spread for one of the images.
    DisplacementMap tile_warp(Side side) const;
    void Warp();
    /// Blends the band and makes each image empty beyond it.
    void Blend();
    void WarpNBlend();

    void setAdaptiveBlending(bool on) { adaptiveBlending = on; }
    bool isAdaptiveBlending() const { return adaptiveBlending; }
    /// The seam of the last blend, as large as its band and set on the left image's side. Null before that.
    const BinaryImage* getBinaryMask() const { return blendMask_.get(); }

    // Editing by hand. Both modes must be entered with the overlap's images neither warped nor blended.

    bool inManualFinetune() const { return previewBackup_ != nullptr; }
    /// Fine-tunes if there are no tiles yet, and shows all tiles' previews in the right image.
    void enter_manual_finetune();
    /// Shows both images in a tile at its present offset: their average, or with `tileDifferenceView` their difference.
    void tile_preview(int tile);
    /// Removes the previews, then warps and blends.
    void exit_manual_finetune();

    bool inManualBlend() const { return manualLeft_ != nullptr; }
    void enter_manual_blend();
    /// Blends the present band, always from the same unblended pixels.
    void manual_overlap_blend();
    void exit_manual_blend();

    PanoImage* const left;
    PanoImage* const right;
    int32_t width = 0;
    int32_t height = 0; ///< 0 or less when the images share no row

    std::vector<_tileoffset> tiles;     ///< empty until fine-tuned
    std::vector<_tileoffset> autoTiles; ///< `tiles` as they were when manual fine-tuning began
    std::vector<int32_t> activeTiles;   ///< the selected indices into `tiles`, ascending

    int32_t blendStart = 0; ///< the band of columns in which one image gives way to the other
    int32_t blendEnd = 0;   ///< exclusive
    bool adaptiveBlending;  ///< the seam follows the places where the images agree

    /// Of the warped pixels that both images have. Only bins and total are filled.
    Histogram warpedLeftHistogram;
    Histogram warpedRightHistogram;

private:
    PanoImage& imageOn(Side side) const { return side == Side::left ? *left : *right; }
    std::unique_ptr<PanoImage> warp_overlap(Side side) const;
    void paste(const PanoImage& pixels, Side side);
    void warpBothSides(std::unique_ptr<PanoImage>& warpedLeft, std::unique_ptr<PanoImage>& warpedRight);
    void do_overlapping_hist(const PanoImage& warpedLeft, const PanoImage& warpedRight);
    void multiband_overlap_blend();
    void toggleLeftVisibility();

    int32_t offsetY_ = 0;
    std::unique_ptr<BinaryImage> blendMask_;
    std::unique_ptr<PanoImage> previewBackup_; ///< the right image's overlap columns without previews
    std::unique_ptr<PanoImage> manualLeft_;    ///< the two warped regions, unblended
    std::unique_ptr<PanoImage> manualRight_;
};

} // namespace singlerow
} // namespace vlx
