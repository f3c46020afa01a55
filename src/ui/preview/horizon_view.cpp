/*
 * Tilts the single source image by a pitch taken from the horizon option and maps it into the
 * window, then draws the grid over it. The same pitch goes into the mappings for the forward and
 * the inverse matrix, so the two must be changed together.
 */
#include "model/engine/panorama_base.h"
#include "render/projection/projection.h"
#include "ui/preview/flat_views.h"
#include "ui/preview/raster/line_drawer.h"
#include "ui/preview/renderer_2d.h"

namespace vlx {

void renderStraightenHorizonView(const DisplayProps& props, QImage& image, const trect& area)
{
    constexpr int pointsPerSide = 32;
    const PanoramaBase& engine = *props.panorama();
    // The focal length below divides by the horizontal field of view; the negated comparison also
    // turns away NaN.
    if (engine.images.size() != 1 || !(engine.hFov() > 0))
        return;

    const _panoconfig& config = engine.options.config;
    const tTransformType type = config.spherical ? tTransformType::spherical : tTransformType::cylindrical;
    InputImage& source = *engine.images[0];
    const tImageDimension& size = source.workImage->dimension();
    // Pixels per radian: 3600 pixels over 360 degrees give about 573.
    const double focal = size.width / toRadians(engine.hFov());
    const double belowMiddle = config.horizon - 0.5;
    // A horizon of 0.5 means no tilt. At 0.6 a spherical image with a vertical field of 180
    // degrees is pitched by 18 degrees; on a cylinder height is a tangent, hence the arctangent.
    const double pitch =
        config.spherical ? belowMiddle * toRadians(engine.vFov()) : std::atan(belowMiddle * size.height / focal);
    const auto sourceMapping = [&](const tmatrix4x4<double>& matrix) {
        return VxRenderer::mappingTransform(type, size.width, size.height, focal, 0, pitch, matrix, nullptr, nullptr,
                                            1 / focal);
    };
    std::vector<_t2DR> outline;
    tImageProjection::getOutlineSamples(pointsPerSide, outline, size.width, size.height, nullptr, nullptr);

    RenderInQImage target(&image);
    const MapWindow window(props, {type, engine.renderedSection}, {target.width(), target.height()});
    VxRenderer::ProjectionWrap360 projection(/*approximate=*/true);
    projection.update({outline}, {sourceMapping(source.projection.getImageMatrix(size, 0, /*viewpoint=*/true))},
                      {sourceMapping(source.projection.getInverseImageMatrix(size, 0))}, target.width(),
                      target.height(), window.getMapping(), window.getMapping(), /*noClipping=*/true, /*wrap=*/true);

    // The line record and the path both refer to this vector, so it has to outlive the call of
    // map().
    std::vector records{RenderImage(&source, tInputSize::work, /*alphaBlendChannel=*/false, tInterpolationMode::nn,
                                    engine.colorManagement.get())};
    records.front().setInterpolator(tInterpolationMode::nn, config.is360);
    const tmapLineRecord lineRecord{.images = &records,
                                    .destination = &target,
                                    .blendMethod = tBlendMethod::blendIntoEmpty,
                                    .cms = &engine.internalCMS()};
    RenderPath path(records, &target, tmapLineType::correctedTransparent, tstripeAction::none, &lineRecord);
    projection.map(area, &path, projection.noTopImage, /*reverse=*/false);

    LineDrawerQt drawer(&image, /*subPixel=*/true);
    // Keeps the grid inside the same area that map() has filled.
    drawer.scissorStart(area);
    window.drawGrid(drawer, EditorColors::grid_active);
}

} // namespace vlx
