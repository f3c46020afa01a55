/*
 * Re-renders a panorama's pixels through its own orientation matrices and writes the result back
 * over the source image, placing the section within the full map by the share of free height above
 * it.
 */
#include "registration/orientation/panorama_orientation.h"

#include "color/internal_cms.h"
#include "core/interface/pano_interface.h"
#include "geometry/mapping/mapper.h"
#include "render/reprojection/panorama_transform.h"

namespace vlx {
namespace {

/// Where a section lies in the whole map: 0 at the top, 1 at the bottom.
double verticalPosition(const tFOVSection& section, tTransformType type)
{
    using VxRenderer::Mapper;
    const bool cylindrical = type == tTransformType::cylindrical;
    // A cylinder's height grows with the tangent of the pitch, so margins taken in degrees would
    // misplace a section there.
    const auto height = [cylindrical](double pitch) { return cylindrical ? std::tan(toRadians(pitch)) : pitch; };
    const tFOVSection& map = cylindrical ? Mapper::maxCylindricalViewDeg : Mapper::maxSphericalViewDeg;
    const double above = height(section.vStart) - height(map.vStart);
    const double below = height(map.vEnd) - height(section.vEnd);
    // With a spherical map from -90 to 90 and a section from -30 to 60, 60 lies above and 30
    // below, giving 60 / 90 = 0.67. A section that fills the map leaves no margin to divide by,
    // and counts as centred, as other projections do.
    return (cylindrical || type == tTransformType::spherical) && above + below > 0 ? above / (above + below) : 0.5;
}

} // namespace

bool PanoramaOrientation::applyPanoramaStraightenHorizon(InputImage& image, tInputSize size, const tFOVSection& section,
                                                         tTransformType type)
{
    PanoImage* source = image.get(size);
    if (!source || !source->hasMemory())
        return false;

    PanoramaTransform transform(source, toRadians(section), type, PanoInterface->progressProcs.setProgress);
    transform.setRenderSize(source->width(), source->height());
    transform.setTransformParameters(
        {.mapHorz = 0, .mapVert = verticalPosition(section, type), .mapFov = section.hSpan()}, type,
        /*constraints=*/false);
    transform.setView(0, 0, 0, 90);
    transform.setImgMatrix(image.projection.getImageMatrix(source->dimension(), 0, /*viewpoint=*/true),
                           image.projection.getInverseImageMatrix(source->dimension(), 0));
    // Rendered into an image of its own, since `transform` reads from `source`, which is
    // overwritten only once a result exists.
    const auto levelled = transform.renderPanoImage(tInterpolationMode::bicubicNormal, /*wrap=*/true, /*crop=*/false);
    return levelled && source->transferPixelData(levelled.get(), InternalCMS::default_sRGB);
}

} // namespace vlx
