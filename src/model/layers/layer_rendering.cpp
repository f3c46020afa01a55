/*
 * Draws picture layers over a panorama or into the 3D view. Flat pictures on a panorama are
 * composited here pixel by pixel, walking the destination and looking up the matching place in the
 * picture. Spherical layers, and flat ones in the 3D view, go through a Projection and the row
 * kernels instead. The list is drawn in order, so a later layer covers an earlier one. Integer
 * pixels keep transparency in their alpha channel, 255 being empty in 8 bits, whereas floating
 * ones are blended by opacity.
 */
#include "model/layers/layer_rendering.h"

#include "color/internal_cms.h"
#include "core/stream/stream_image.h"
#include "geometry/camera/virtual_camera.h"
#include "model/layers/layer_editing.h"
#include "render/projection/projection.h"
#include "render/projection/renderer.h"

#include <utility>

namespace vlx {
namespace {

using VxRenderer::Projection;

/// Added to the opacity of overlay pixels in floating-point panoramas.
constexpr float overlayMark = 1.001f;
constexpr int outlinePointsPerEdge = 32;

template <class Target>
void blendInteger(const Target& sample, Target& target)
{
    using Component = typename Target::Component;
    // Zero for 8-bit components and 8 for 16-bit ones, so transparency is 0 to 255 for both while
    // the colours keep their depth.
    constexpr int extraBits = 8 * (sizeof(Component) - 1);
    const int transparency = sample[channel::alpha] >> extraBits;
    if (transparency == 255)
        return;
    // The weights add up to 255 and the 127 rounds to nearest: 200 over 100 at transparency 128
    // gives 38327 / 255 = 150, where plain truncation would give 149.
    for (int c = 0; c < 3; ++c)
        target[c] = static_cast<Component>((sample[c] * (255 - transparency) + target[c] * transparency + 127) / 255);
    // The less transparent of the two wins, so a faint layer never makes an opaque panorama pixel
    // see-through.
    target[channel::alpha] = std::min(target[channel::alpha], static_cast<Component>(transparency << extraBits));
}

template <class Target>
void blendFloating(const Target& sample, Target& target)
{
    const float opacity = sample.opacity();
    if (opacity >= 1) {
        target = sample;
    } else if (opacity > 0) {
        for (int c = 0; c < 3; ++c)
            target[c] = target[c] + (sample[c] - target[c]) * opacity;
        target.setOpacity(std::max(target.opacity(), opacity));
    }
}

template <class Source, class Target>
void composite(const Source& source, Target& target)
{
    const Target sample = InternalCMS::default_sRGB.convertPixel<Target>(source);
    if constexpr (!Target::isFloating) {
        blendInteger(sample, target);
    } else {
        blendFloating(sample, target);
        // The mark builds on the picture's own opacity, so 0.5 becomes 1.501. The maximum keeps a
        // higher mark from an earlier layer, which is still in the target unless an opaque sample
        // has just replaced it.
        if constexpr (!Source::isFloating)
            target.setOpacity(std::max(target.opacity(), source.opacity() + overlayMark));
    }
}

/// The pixels of `limit` that a rectangle of `size` touches when it is turned about `centre`.
trect coveredArea(_tpointd centre, _tpointd size, double rotation, const trect& limit)
{
    const double cosine = std::abs(std::cos(rotation)), sine = std::abs(std::sin(rotation));
    // Half the sides of the upright box around the turned rectangle: 400 x 200 turned by 90
    // degrees reaches 100 sideways and 200 up and down.
    const _tpointd reach = _tpointd{size.x * cosine + size.y * sine, size.x * sine + size.y * cosine} * 0.5;
    // The sum is not finite as soon as one term is not; a NaN would pass through the clamp and has
    // no defined conversion to int.
    if (!std::isfinite(centre.x + centre.y + reach.x + reach.y))
        return {};
    // Clamping comes before the conversion, so a far-off place cannot overflow int. A rectangle
    // wholly beyond one side gets the same value for both ends, hence no columns. The limit must
    // not be inverted.
    const auto column = [&](double x) { return static_cast<int>(std::clamp<double>(x, limit.left, limit.right)); };
    const auto row = [&](double y) { return static_cast<int>(std::clamp<double>(y, limit.top, limit.bottom)); };
    return {column(centre.x - reach.x), row(centre.y - reach.y), column(centre.x + reach.x + 1),
            row(centre.y + reach.y + 1)};
}

void renderFlat(const PanoImage& picture, const LayerPlacement& placement, const LayerCanvas& canvas)
{
    RenderDestination& destination = *canvas.destination;
    const trect limit = canvas.rect.intersected({0, 0, destination.width(), destination.height()});
    // Panorama pixels per picture pixel: scale 0.25 on a panorama 8000 wide makes a 1000-pixel
    // picture 2000 wide, a zoom of 2. The height follows the same zoom, which keeps the
    // proportions.
    const double zoom = canvas.sizeFactor * placement.scale * canvas.size.width / picture.width();
    // Written as a negation so that a NaN zoom is turned away as well.
    if (limit.isEmpty() || !(zoom > 0))
        return;

    const _tpointd centre{placement.x * canvas.size.width, placement.y * canvas.size.height};
    const trect area =
        coveredArea(centre, {picture.width() * zoom, picture.height() * zoom}, placement.rotation, limit);
    const _tpointd pictureCentre{picture.dimension().centerX, picture.dimension().centerY};
    // Steps in the picture for one destination pixel to the right and one down, the second being
    // the first turned by a quarter. At zoom 2 without rotation they are (0.5, 0) and (0, 0.5).
    const _tpointd perColumn = rotatePoint({1 / zoom, 0}, {}, -placement.rotation), perRow{-perColumn.y, perColumn.x};
    const tPixelType targetType =
        destination.pixelType() == tPixelType::rgbaSigned16 ? tPixelType::rgba16 : destination.pixelType();

    dispatchRgba(picture.pixelType(), [&]<class Source>(Source) {
        dispatchRgba(targetType, [&]<class Target>(Target) {
            const auto sample = picture.sampler<Source>(canvas.mode);
            parallelFor(area.top, area.bottom, [&](int y) {
                // Each row starts from its own y instead of adding up steps, so rows can run in
                // any order on the pool and rounding errors do not accumulate.
                const _tpointd rowOrigin = pictureCentre + perRow * (y - centre.y);
                // The cast relies on targetType matching the line's layout. The line is requested
                // writable because blending reads and changes it, and it is released once the row
                // is done.
                auto* row = reinterpret_cast<Target*>(destination.getLine(y, /*readOnly=*/false));
                for (int x = area.left; x < area.right; ++x) {
                    const _tpointd point = rowOrigin + perColumn * (x - centre.x);
                    composite(sample(point.x, point.y), row[x]);
                }
                destination.unlockLine(y);
            });
        });
    });
}

/// One layer's way through the row kernels that project photographs.
class LayerProjector {
public:
    LayerProjector(const _LayerImage& layer, tInterpolationMode mode, RenderDestination* destination,
                   tBlendMethod blend, tmapLineType type)
        : records_{RenderImage(layer.image.get(), tInputSize::full, /*alphaBlendChannel=*/false, mode, nullptr)},
          line_{.images = &records_, .destination = destination, .blendMethod = blend},
          path_(records_, destination, type, tstripeAction::none, &line_)
    {
    }

    const std::vector<RenderImage>& records() const { return records_; }
    void draw(Projection& projection, const trect& rect)
    {
        projection.map(rect, &path_, Projection::noTopImage, /*reverse=*/false);
    }

private:
    // The order of these members matters: line_ points to records_, and path_ is built from both.
    // A copied or moved projector would still point into the old one.
    std::vector<RenderImage> records_;
    tmapLineRecord line_;
    RenderPath path_;
};

void renderSpherical(const _LayerImage& layer, const LayerCanvas& canvas)
{
    // This path bypasses composite(), so the choice between marking and plain blending is made
    // here by the destination's type.
    const tBlendMethod blend =
        isFloat(canvas.destination->pixelType()) ? tBlendMethod::blendOverMarked : tBlendMethod::blendOver;
    LayerProjector projector(layer, tInterpolationMode::pixelBilinearAlphaRGBAi, canvas.destination, blend,
                             tmapLineType::plain);
    const auto [width, height] = canvas.size;
    Projection projection(canvas.approximate);
    projection.update(projector.records(), width, height,
                      Renderer::getMapping(width, height, canvas.section.fov, canvas.section.type),
                      Renderer::getInverseMapping(width, height, canvas.section.fov, canvas.section.type), {},
                      /*wrap=*/false);
    projector.draw(projection, canvas.rect);
}

/// The world is turned until the layer lies opposite the seam, which would otherwise cut it in two.
VxRenderer::mappingTransform inverseFlatMapping(_LayerImage layer, bool sphericalDisplay)
{
    constexpr double middle = 0.5;
    // The exchange reads the old place and centres the by-value copy in one go; the caller's layer
    // is untouched. A layer at x = 0.25 gives a quarter turn.
    const double turn = (middle - std::exchange(layer.x, middle)) * twoPi;
    return flatLayerMapping(layer, sphericalDisplay, rotationY(turn));
}

} // namespace

// Draws one layer once: flatOnly and wrapCopies are honoured by renderLayers() alone.
void renderLayer(const _LayerImage& layer, const LayerCanvas& canvas)
{
    if (layer.isSpherical)
        renderSpherical(layer, canvas);
    else
        renderFlat(*layer.image->fullImage, layer.placement(canvas.useRenderPlacement), canvas);
}

void renderLayers(const LayerImages::List& layers, const LayerCanvas& canvas)
{
    for (const _LayerImage& layer : layers) {
        if (layer.isSpherical && canvas.flatOnly)
            continue;
        renderLayer(layer, canvas);

        LayerPlacement copy = layer.placement(canvas.useRenderPlacement);
        if (canvas.wrapCopies && !layer.isSpherical && copy.x != 0.5) {
            // The copy sits one panorama width away, on the side opposite the nearer edge: 0.1
            // gets a copy at 1.1, and 0.9 one at -0.1. If it does not reach into the canvas, its
            // covered area is empty.
            copy.x += copy.x < 0.5 ? 1 : -1;
            renderFlat(*layer.image->fullImage, copy, canvas);
        }
    }
}

void renderLayers(const LayerImages::List& layers, VxRenderer::StreamImage& panorama, const tImageSection& section,
                  bool wrap360)
{
    RenderInStreamImage destination(&panorama);
    renderLayers(layers, {.destination = &destination,
                          .size = {panorama.width(), panorama.height()},
                          .section = section,
                          .rect = panorama.bounds(),
                          .wrapCopies = wrap360});
}

void render2DLayerInto3D(const VirtualCamera& camera, RenderDestination* destination, const _LayerImage& layer,
                         bool sphericalDisplay)
{
    LayerProjector projector(layer, tInterpolationMode::nn, destination, tBlendMethod::blendOver, tmapLineType::plain);
    std::vector<_t2DR> outline;
    layer.image->projection.getOutlineSamples(layer.image->fullImage->dimension(), outlinePointsPerEdge, outline);

    const int width = destination->width(), height = destination->height();
    Projection projection(/*approximate=*/true);
    // The forward layer mapping already contains the camera matrix, so the camera's own mapping is
    // requested without rotation; otherwise the view would be turned twice.
    projection.update({outline}, {flatLayerMapping(layer, sphericalDisplay, camera.getCameraMatrix())},
                      {inverseFlatMapping(layer, sphericalDisplay)}, width, height,
                      camera.getMapping(width, height, /*noRotation=*/true), camera.getInverseMapping(width, height),
                      /*noClipping=*/false, /*wrap=*/false);
    projector.draw(projection, {0, 0, width, height});
}

} // namespace vlx
