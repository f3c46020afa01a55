#pragma once

#include "core/math/rect.h"
#include "core/threads/progress.h"
#include "render/seams/seam_guides.h"

namespace vlx::VxRenderer {

/// The nearest-feature transform, which places the seam between the image accumulated so far and one new layer.
/// For each pair call createImageMasks() and then nearestFeatureTransform() on the same 8-bit grey mask.
/// Rectangles have exclusive right and bottom.
class NFT {
public:
    /// With `optimise`, seams are re-routed to where the images agree. `progress` only ever gets unknownProgress.
    NFT(int width, int height, bool optimise, ProgressCallback progress = {})
        : canvas_{0, 0, width, height}, optimise_(optimise), progress_(std::move(progress))
    {
    }

    /// Fills `mask` with `coverage` values. `overlap` receives the box around the overlap with a margin of one pixel,
    /// or an inverted one. The images are of one size and of a 16-bit, half or float RGBA type.
    void createImageMasks(const StreamImage* accumulated, const StreamImage* layer, StreamImage* mask,
                          trect& overlap) const;

    /// Turns the mask into `side` values inside `rect`: each pixel goes to the image in which it lies deeper. Outside,
    /// the mask keeps its coverage values, or is cleared when optimising or when `rect` is empty. `wrap` counts only
    /// for a rectangle as wide as the canvas. False when a working image could not be swapped.
    bool nearestFeatureTransform(StreamImage* mask, const trect& rect, bool wrap, const SeamGuides& guides = {}) const;

private:
    bool applyDistanceTransforms(const trect& rect, StreamImage& mask, bool wrap) const;
    void distanceTransformFromAlphaBlend(const trect& rect, StreamImage& mask, const SeamGuides& guides) const;
    uint8_t sideFor(bool accumulatedWins, uint8_t covered) const;
    ProgressCallback signOfLife() const;

    trect canvas_;
    bool optimise_;
    ProgressCallback progress_;
};

/// The two sweeps of the city-block distance transform over a grey float image. Features hold 0 and the other pixels a
/// number beyond any distance; after both sweeps each pixel holds its distance to the nearest feature.
void grassfireDistanceTransformTopBottom(StreamImage& distances, bool wrap);
void grassfireDistanceTransformBottomTop(StreamImage& distances, bool wrap);

} // namespace vlx::VxRenderer
