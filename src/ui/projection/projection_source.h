#pragma once

#include "render/reprojection/panorama_transform.h"

#include <QRect>

class QImage;
namespace vlx {
class PanoramaBase;
namespace hdr {
class PostProcessTonemap;
}
} // namespace vlx

/// A finished panorama that views are made of. Everything is borrowed.
struct ProjectionSource {
    using StreamImage = vlx::VxRenderer::StreamImage;

    StreamImage* panorama = nullptr;
    vlx::tFOVSection section; ///< degrees
    vlx::tTransformType type = vlx::tTransformType::spherical;
    bool fullCircle = false;
    const vlx::ColorManagement* colorManagement = nullptr;     ///< may be null
    const vlx::hdr::PostProcessTonemap* postProcess = nullptr; ///< may be null

    /// The engine must hold a rendered image.
    static ProjectionSource of(const vlx::PanoramaBase& engine);

    const vlx::hdr::PostProcessTonemap& tonemapper() const;
    /// Null when there is nothing to apply.
    void* displayTransform() const;

    /// An engine that is set up for `settings`, their size included.
    vlx::PanoramaTransform transformFor(const vlx::ProjectionSettings& settings,
                                        vlx::ProgressCallback progress = {}) const;
    /// What the projection fills of the size in `settings`.
    vlx::tSize actualSize(const vlx::ProjectionSettings& settings) const;
};

/// The projection at its actual size, in the panorama's pixel type. Null when the swap files failed.
std::unique_ptr<vlx::VxRenderer::StreamImage> renderProjection(const ProjectionSource& source,
                                                               const vlx::ProjectionSettings& settings,
                                                               vlx::ProgressCallback progress = {});

/// Renders projections for the screen, through a buffer that it keeps from one picture to the next.
class ProjectionPainter {
public:
    /// Fills `area` of a 32-bit image, which holds all of it, with the tone-mapped projection. Pixels that show
    /// nothing of the panorama stay as they are.
    void paint(const ProjectionSource& source, const vlx::PanoramaTransform& transform, vlx::tInterpolationMode mode,
               QImage& target, const QRect& area);

private:
    std::vector<vlx::PixelHalf> linear_;
};
