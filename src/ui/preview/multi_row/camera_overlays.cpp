/*
 * Projects layers, outlines, image numbers and a grid of the sphere into the picture of a
 * perspective camera. Image pixels first become directions in the camera's frame, through
 * mapperInto and mapped; toScreen then applies the perspective and the conversion to screen
 * coordinates. Since toScreen needs points in front of the camera, each caller first clips or
 * drops what lies behind. Layer pictures take a separate way through the renderers, straight into
 * the borrowed image.
 */
#include "ui/preview/multi_row/camera_overlays.h"

#include "geometry/mapping/mapper.h"
#include "model/layers/layer_editing.h"
#include "model/layers/layer_rendering.h"
#include "model/multi_row/panorama_multi_row.h"
#include "render/projection/projection.h"
#include "ui/preview/raster/labels.h"

namespace vlx {
namespace {

/// From pixels of an image into the camera's frame.
VxRenderer::Mapper mapperInto(const VirtualCamera& camera, const InputImage& image, tInputSize size)
{
    const tImageDimension& dimension = image.get(size)->dimension();
    const tImageProjection& projection = image.projection;
    // The target mapping is left empty, so the mapper stops at directions in the camera's frame;
    // the perspective is added later by toScreen.
    return {/*inverse=*/false,
            projection.getMapping(dimension, camera.getCameraMatrix(), projection.planeDistance(dimension),
                                  /*withLens=*/true),
            {}};
}

tvec4<double> mapped(const VxRenderer::Mapper& mapper, const _t2DR& pixel)
{
    return homogeneous(mapper.sourceToDirection(pixel).xyz());
}

} // namespace

// The perspective is computed once, here. A later change to the camera's field of view would not
// reach the lines, although rendering reads the camera afresh.
CameraOverlays::CameraOverlays(const PanoramaMultiRow& engine, const VirtualCamera& camera, QImage& image)
    : engine_(engine), camera_(camera), image_(image), drawer_(&image, /*subPixel=*/true),
      perspective_(
          VirtualCamera::getPerspectiveTransform(toRadians(camera.fov), double(camera.dstHeight) / camera.dstWidth))
{
}

_tpointd CameraOverlays::toScreen(const tvec4<double>& point) const
{
    tvec4<double> projected = perspective_ * point;
    camera_.transform2ScreenCoord(projected);
    return {projected.x, projected.y};
}

void CameraOverlays::renderSphericalLayer(InputImage& picture)
{
    // The records, the target and the line record are passed on by address, so they have to stay
    // alive until projection.map has returned.
    std::vector records{
        RenderImage(&picture, tInputSize::full, /*alphaBlendChannel=*/false, tInterpolationMode::nn, nullptr)};
    RenderInQImage target(&image_);
    // blendOver lays the layer on top of what the image already holds, so the panorama stays
    // visible through transparent parts.
    const tmapLineRecord lineRecord{.images = &records, .destination = &target, .blendMethod = tBlendMethod::blendOver};
    RenderPath path(records, &target, tmapLineType::corrected, tstripeAction::none, &lineRecord);

    const int width = camera_.dstWidth, height = camera_.dstHeight;
    VxRenderer::Projection projection(/*approximate=*/true);
    // The mapping is asked for without rotation because the camera matrix is handed over
    // separately; with both, the view would be turned twice.
    projection.update(records, width, height, camera_.getMapping(width, height, /*noRotation=*/true),
                      camera_.getInverseMapping(width, height), camera_.getCameraMatrix(), /*wrap=*/false);
    projection.map({0, 0, width, height}, &path, projection.noTopImage, /*reverse=*/true);
}

void CameraOverlays::renderGraphics3DView()
{
    for (const _LayerImage& layer : engine_.layerImages->getImageList()) {
        if (layer.isSpherical) {
            renderSphericalLayer(*layer.image);
        } else {
            RenderInQImage target(&image_);
            render2DLayerInto3D(camera_, &target, layer, engine_.getSphericalDisplay());
        }
    }
}

void CameraOverlays::drawOutline(std::span<const tvec4<double>> points, uint32_t color, bool thick)
{
    // Only directions matter, but a point has to lie well beyond the near plane to be seen.
    constexpr double distance = 1000;
    // Scales a point to length 1000 without changing its direction: (0, 0, 2) becomes (0, 0,
    // 1000). The index wraps, so the last segment closes the outline; with no points the loop
    // below does not run and the modulo is never reached.
    const auto pushedOut = [&](size_t i) {
        return homogeneous(points[i % points.size()].xyz().normalized() * distance);
    };
    for (size_t i = 0; i < points.size(); ++i) {
        tvec4<double> a = pushedOut(i), b = pushedOut(i + 1);
        // Clipping works on the two copies, so an edge that is partly behind the camera is still
        // drawn up to the cut. It has to come before toScreen.
        if (VirtualCamera::clipLine3D(a, b))
            drawer_.drawLine(toScreen(a), toScreen(b), color, thick);
    }
}

void CameraOverlays::drawBand(const InputImage& image, tInputSize size, uint32_t color, bool thick)
{
    // Straight edges of an image can appear curved through lens and projection, so each side is
    // sampled at several points instead of joining the corners.
    constexpr int pointsPerSide = 12;
    std::vector<_t2DR> border;
    image.projection.getOutlineSamples(image.get(size)->dimension(), pointsPerSide, border);
    const VxRenderer::Mapper mapper = mapperInto(camera_, image, size);
    std::vector<tvec4<double>> outline;
    outline.reserve(border.size());
    for (const _t2DR& pixel : border)
        outline.push_back(mapped(mapper, pixel));
    drawOutline(outline, color, thick);
}

void CameraOverlays::drawLayerImageBand(const _LayerImage& layer, uint32_t color, bool thick)
{
    constexpr int pointsPerSide = 8;
    if (layer.isSpherical)
        drawBand(*layer.image, tInputSize::full, color, thick);
    else
        drawOutline(get2DLayerOutlinePath3D(camera_, layer, pointsPerSide, engine_.getSphericalDisplay()), color,
                    thick);
}

void CameraOverlays::drawImageNumbers()
{
    const _trectd screen{0, 0, double(camera_.dstWidth), double(camera_.dstHeight)};
    for (const InputImage* image : engine_.connectedImages) {
        const tvec4<double> center = mapped(mapperInto(camera_, *image, tInputSize::work),
                                            {image->workImage->width() / 2.0, image->workImage->height() / 2.0, 0});
        // The depth test comes first, since toScreen is not valid for a point behind the camera.
        // The number is the position in engine_.images, not among the connected ones: if images 0,
        // 2 and 5 are connected, the third is labelled by index 5.
        if (center.z > VirtualCamera::nearPlane && screen.contains(toScreen(center)))
            drawImgNumLabel(image_, toScreen(center), engine_.images.indexOf(image));
    }
}

void CameraOverlays::drawSphere(uint32_t color)
{
    constexpr int spacing = 6;
    constexpr double minDepth = 0.01;
    const tmatrix4x4<double> toCamera = camera_.getCameraMatrix();
    const auto vertex = [&](int yaw, int latitude) {
        const _t2DR direction = VxRenderer::Mapper::anglesToVector(toRadians(yaw), toRadians(latitude));
        return toCamera * tvec4<double>{direction.x, direction.y, direction.z};
    };
    const auto segment = [&](const tvec4<double>& a, const tvec4<double>& b, bool thick) {
        // A segment with either end too near the camera's plane, or behind it, is dropped whole
        // instead of clipped. Segments span six degrees, so little is lost.
        if (a.z >= minDepth && b.z >= minDepth)
            drawer_.drawLine(toScreen(a), toScreen(b), color, thick);
    };
    // The poles stay free, where the meridians would merge into a blot.
    for (int latitude = -90 + spacing; latitude < 90; latitude += spacing) {
        // Each vertex draws the segment to its right and the one above it, so none is drawn twice.
        // Latitudes run from -84 to 84, and the row at 84 has no segment above. Yaw 354 connects
        // to 360, which closes the parallel.
        for (int yaw = 0; yaw < 360; yaw += spacing) {
            const tvec4<double> here = vertex(yaw, latitude);
            segment(here, vertex(yaw + spacing, latitude), /*thick=*/latitude == 0);
            if (latitude + spacing < 90)
                segment(here, vertex(yaw, latitude + spacing), /*thick=*/false);
        }
    }
}

} // namespace vlx
