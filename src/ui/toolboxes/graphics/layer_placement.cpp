/*
 * Works out where a new graphic goes and how large a layer may be. Positions and sizes of flat
 * layers are fractions of the panorama, while spherical layers are sized by their horizontal angle
 * in degrees. placementInView measures what the window shows, and setLayerSize applies the limits,
 * using greatestScale as one of them for flat layers.
 */
#include "ui/toolboxes/graphics/layer_placement.h"

#include "model/layers/flat_display.h"
#include "model/multi_row/panorama_multi_row.h"
#include "ui/preview/renderer_3d.h"
#include "ui/services/project_view.h"

#include <algorithm>

using namespace vlx;

namespace {

constexpr double shareOfView = 0.2;
// In degrees of height, not width; setLayerSize converts it by the picture's proportions.
constexpr double leastFov = 0.1;

double heightOverWidth(const _LayerImage& layer)
{
    const PanoImage* picture = layer.image ? layer.image->fullImage.get() : nullptr;
    // A picture of 400 by 300 gives 0.75. A missing picture or one without width counts as square,
    // which also avoids dividing by zero.
    return picture && picture->width() > 0 ? double(picture->height()) / picture->width() : 1;
}

} // namespace

LayerPlacement placementInView(const ProjectView& window)
{
    const PanoramaBase& engine = *window.panorama();
    const DisplayProps& view = *window.displayProps();
    const tSize size = view.viewportSize();

    if (const Renderer3D* renderer = window.renderer3D();
        renderer && engine.status.displayMode == tDisplayMode::view3D) {
        const _tpointd centre = getNormalized3DCoords(*renderer->camera, {size.width / 2, size.height / 2},
                                                      window.multiRow()->getSphericalDisplay());
        // The camera's angle is taken as a share of the full circle: a view of 90° gives 90 / 360
        // * 0.2 = 0.05.
        return {centre.x, centre.y, renderer->camera->fov / 360 * shareOfView};
    }

    // At least 1, so the divisions below hold even before a layout exists.
    const double width = std::max(engine.layoutWidth, 1), height = std::max(engine.layoutHeight, 1);
    const double left = view.win2imgX(0), right = std::min<double>(view.win2imgX(size.width), width);
    const double top = view.win2imgY(0), bottom = std::min<double>(view.win2imgY(size.height), height);
    // With a layout 4000 wide and a window showing 1000 to 3000, the centre is 0.5 and the scale
    // 0.5 * 0.2 = 0.1.
    return {(left + right) / 2 / width, (top + bottom) / 2 / height, (right - left) / width * shareOfView};
}

double greatestScale(const _LayerImage& layer, const PanoramaBase& engine)
{
    if (engine.isMultiRow())
        return 0.5;
    // A picture wider than high may exceed the full width: 400 by 300 allows 1 / 0.75, about 1.33,
    // and half of that in a 360° panorama. Square and upright pictures stop at 1 or 0.5.
    return (engine.options.config.is360 ? 0.5 : 1) / std::min(1.0, heightOverWidth(layer));
}

void setLayerSize(_LayerImage& layer, double size, const PanoramaBase& engine)
{
    const double ratio = heightOverWidth(layer);
    if (!layer.isSpherical) {
        const double limit = (engine.isMultiRow() ? 0.5 : 1) / std::max(1.0, ratio);
        // The smallest of the three wins. Entering 80 for a 400 by 300 picture in a single-row
        // 360° panorama gives min(0.8, 1, 0.67), so about 0.67 is stored.
        layer.scale = std::min({size / 100, limit, greatestScale(layer, engine)});
        return;
    }
    const auto widthAtHeight = [&](double vfov) {
        return toDegrees(VirtualCamera::vfov2hfov(toRadians(vfov), 1, ratio));
    };
    // The limits apply to the picture's height, so they are first turned into widths. An upright
    // picture therefore reaches its greatest size at a smaller width than a wide one.
    layer.image->projection.orientation.fov =
        std::clamp(size, widthAtHeight(leastFov), widthAtHeight(_LayerImage::maxFov));
}
