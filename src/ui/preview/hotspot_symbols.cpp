/*
 * Blends the symbol of each hotspot that has a loaded image into one shared target, in list order,
 * so that a later symbol covers an earlier one. Floating symbols are blended pixel by pixel at
 * their own size, while embedded ones go through the projection of the panorama. The transparency
 * is chosen and clamped once, before the two ways part.
 */
#include "core/pixel/byte_luts.h"
#include "model/engine/panorama_base.h"
#include "render/projection/projection.h"
#include "ui/preview/flat_views.h"
#include "ui/preview/renderer_2d.h"

namespace vlx {
namespace {

/// A floating symbol keeps its size at every zoom level.
void drawBitmapHotspot2D(const DisplayProps& props, const hotSpotv3& hotspot, double transparency,
                         RenderDestination& target)
{
    const PanoImage& symbol = *hotspot.image->fullImage;
    const _tpointd center =
        Hotspots::getCenter({props.panorama()->layoutWidth, props.panorama()->layoutHeight}, &hotspot);
    // Both coordinates must be set, or the middle of the symbol is used: (32, 24) for one of 64 x
    // 48 pixels.
    const bool anchored = hotspot.anchorX >= 0 && hotspot.anchorY >= 0;
    const tpoint anchor =
        anchored ? tpoint{hotspot.anchorX, hotspot.anchorY} : tpoint{symbol.width() / 2, symbol.height() / 2};
    // Only the centre passes through the zoom; the anchor is subtracted in unscaled symbol pixels,
    // which is what keeps the size constant.
    const tpoint origin = tpoint{props.img2winX(int(center.x)), props.img2winY(int(center.y))} - anchor;
    trect area = symbol.bounds();
    trectTranslate(area, origin.x, origin.y);
    // Without this clipping, a symbol that hangs over the edge would ask for lines and columns
    // outside the target.
    area = area.intersected({0, 0, target.width(), target.height()});

    // A transparency of 0.25 gives 191.25, stored as 191.
    const auto opacity = uint8_t((1 - transparency) * 255 + 0.5);
    dispatchRgba(symbol.pixelType(), [&]<class P>(P) {
        for (int y = area.top; y < area.bottom; ++y) {
            auto* row = reinterpret_cast<Pixel8*>(target.getLine(y, /*readOnly=*/false));
            for (int x = area.left; x < area.right; ++x) {
                const auto pixel =
                    InternalCMS::default_sRGB.convertPixel<Pixel8>(symbol.row<P>(y - origin.y)[x - origin.x]);
                // The symbol's alpha channel counts transparency, so it is inverted first. Alpha 0
                // with opacity 191 gives a cover of 191.
                const uint8_t cover = ByteLUTs::div255(ByteLUTs::mul(255 - pixel[channel::alpha], opacity));
                // The loop stops before alpha, so the target keeps its own. With cover 191, a
                // symbol value of 200 over 100 yields about 175.
                for (int c = 0; c < channel::alpha; ++c)
                    row[x][c] =
                        ByteLUTs::div255(ByteLUTs::mul(pixel[c], cover) + ByteLUTs::mul(row[x][c], 255 - cover));
            }
        }
    });
}

// Writes the transparency into the image projection of the hotspot itself, which is why the
// hotspot is not const. The value stays there until the next drawing sets it again.
void drawBitmapHotspot3D(const DisplayProps& props, hotSpotv3& hotspot, double transparency, RenderDestination& target)
{
    const PanoramaBase& engine = *props.panorama();
    const MapWindow window(props, MapWindow::wholePanorama(engine), {target.width(), target.height()});
    hotspot.image->projection.transparency = float(transparency);
    Hotspots::getOrientation3D(&hotspot, window.whole(), {engine.layoutWidth, engine.layoutHeight});

    std::vector records{RenderImage(hotspot.image.get(), tInputSize::full, /*alphaBlendChannel=*/false,
                                    tInterpolationMode::pixelBilinearAlphaRGBAi, engine.colorManagement.get())};
    const tmapLineRecord lineRecord{.images = &records, .destination = &target, .blendMethod = tBlendMethod::blendOver};
    RenderPath path(records, &target, tmapLineType::correctedTransparent, tstripeAction::none, &lineRecord);
    VxRenderer::Projection projection(/*approximate=*/true);
    projection.update(records, target.width(), target.height(), window.getMapping(), window.getInverseMapping(), {},
                      /*wrap=*/false);
    projection.map({0, 0, target.width(), target.height()}, &path, projection.noTopImage, /*reverse=*/false);
}

} // namespace

void DrawBitmapHotspots(const DisplayProps& props, QImage& image)
{
    RenderInQImage target(&image);
    for (const auto& hotspot : props.panorama()->hotspots->list()) {
        // Both drawing functions dereference the image unchecked and rely on this test.
        if (!hotspot->image || !hotspot->image->fullImage)
            continue;
        const int percent = hotspot.get() == props.hoverHotspot ? hotspot->hoverTransparency : hotspot->transparency;
        // Clamping also keeps the later conversion of the opacity to a byte in range; a setting of
        // 130 counts as 100.
        const double transparency = std::clamp(percent, 0, 100) / 100.0;
        if (hotspot->embedded)
            drawBitmapHotspot3D(props, *hotspot, transparency, target);
        else
            drawBitmapHotspot2D(props, *hotspot, transparency, target);
    }
}

} // namespace vlx
