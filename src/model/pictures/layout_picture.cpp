/*
 * Draws a panorama at its current processing stage into an area of an 8-bit target: the rendered
 * image if there is one, otherwise the work images laid over each other, or a fresh spherical
 * projection for a multi-row panorama not yet rendered. The area is first filled with a background
 * marked as undrawn, and the painters then replace the pixels for which an image has data. They
 * share one nearest-pixel sampler and differ in how they combine a source pixel with the target.
 * Alpha holds transparency throughout, with 0 for opaque.
 */
#include "model/pictures/layout_picture.h"

#include "core/pixel/byte_luts.h"
#include "core/stream/stream_image.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/multi_row/panorama_multi_row.h"
#include "render/projection/renderer.h"

namespace vlx {
namespace {

// Sets the alpha byte to full transparency while the colour bytes keep the background, so a filled
// pixel shows its colour yet still counts as empty to the painters.
constexpr uint32_t notDrawn = 0xFF000000;

/// The target positions that show one image along an axis, and the image's pixel for each.
struct Samples {
    // Relies on sourceOf() never decreasing, so that the kept positions form one run starting at
    // `first`. If positions 0 to 4 map to themselves and the image starts at 2 with length 2, the
    // sources are -2, -1, 0, 1, 2; `first` becomes 2 and `sources` holds 0 and 1.
    Samples(const LayoutAxis& axis, int begin, int end, int imageStart, int imageLength)
    {
        for (int position = begin; position < end; ++position) {
            const int source = axis.sourceOf(position) - imageStart;
            if (source < 0)
                first = position + 1;
            else if (source < imageLength)
                sources.push_back(source);
        }
        // Without a position before the image, `first` is still 0 and has to move up to `begin`.
        first = std::max(first, begin);
    }

    int first = 0;
    std::vector<int> sources;
};

/// Calls combine(targetPixel, sourcePixel) wherever the view shows a pixel with data of the image at `origin`.
template <class Combine>
void sampleImage(const tbaseImageProperties& image, tpoint origin, RenderDestination& target, const LayoutView& view,
                 Combine combine)
{
    const trect area = view.area.intersected({0, 0, target.width(), target.height()});
    const Samples columns(view.x, area.left, area.right, origin.x, image.width());
    const Samples rows(view.y, area.top, area.bottom, origin.y, image.height());
    if (columns.sources.empty())
        return;
    // Rows run in parallel, so `combine` may change only the target pixel it is given and must
    // just read whatever it shares.
    dispatchRgba(image.pixelType(), [&]<class P>(P) {
        parallelFor(0, int(rows.sources.size()), [&](int i) {
            const LockedRow<const P> source(image, rows.sources[i]);
            auto* out = reinterpret_cast<Pixel8*>(target.getLine(rows.first + i, /*readOnly=*/false)) + columns.first;
            for (const int column : columns.sources) {
                if (!source[column].isEmpty())
                    combine(*out, source[column]);
                // Advances past empty source pixels too, or the rest of the row would shift left.
                ++out;
            }
            target.unlockLine(rows.first + i);
        });
    });
}

template <class P>
Pixel8 shown(const P& pixel, const hdr::PostProcessTonemap& toneMapper)
{
    if constexpr (P::isFloating) {
        Pixel8 result;
        toneMapper.apply(pixel, result);
        return result;
    } else {
        return convertDepth<Pixel8>(pixel);
    }
}

/// `share` is that of `b`, in 255ths.
uint8_t mix(uint8_t a, uint8_t b, uint8_t share)
{
    // With a = 100, b = 200 and share = 51 this is (100 * 204 + 200 * 51) / 255 = 120.
    return ByteLUTs::div255(ByteLUTs::mul(a, 255 - share) + ByteLUTs::mul(b, share));
}

/// In a blended overlap the transparency tells how much of a pixel came from the next image.
void applyExposureLut(Pixel8& pixel, const singlerow::SingleRowInfo& own, const singlerow::SingleRowInfo* next)
{
    // Alpha stays out of the loop because it is the mixing share. Both tables are indexed with the
    // uncorrected value, so `pixel[c]` is overwritten only after both lookups.
    for (int c = 0; c < channel::alpha; ++c) {
        const uint8_t value = own.exposureLut[pixel[c]];
        pixel[c] =
            next && next->exposureLutValid ? mix(value, next->exposureLut[pixel[c]], pixel[channel::alpha]) : value;
    }
}

// Two opaque pixels are averaged, so with three opaque images the last weighs half: 100, 200 and
// 50 give 150, then 100. Otherwise the new pixel's transparency decides how much of the lower one
// shows through.
void overlay(Pixel8& below, const Pixel8& pixel)
{
    const bool bothOpaque = below[channel::alpha] == 0 && pixel[channel::alpha] == 0;
    for (int c = 0; c < channel::alpha; ++c)
        below[c] = bothOpaque ? uint8_t((below[c] + pixel[c]) / 2) : mix(pixel[c], below[c], pixel[channel::alpha]);
    below[channel::alpha] = 0;
}

void paintSphere(PanoramaMultiRow& engine, RenderDestination& target, const trect& area, tInterpolationMode mode)
{
    if (engine.images.empty() || !engine.images.workImg(0)->hasMemory())
        return;
    std::vector<RenderImage> records;
    RenderImage::getRenderImages({engine.images.begin(), engine.images.end()}, records, tInputSize::work,
                                 /*alphaBlendChannel=*/false, mode, engine.colorManagement.get());
    // Half floats are needed only when there is post-processing, since shown() tone-maps floating
    // pixels and merely converts the others.
    tbaseImageData picture(area.width(), area.height(),
                           engine.postProcess.isEmpty() ? tPixelType::rgba8 : tPixelType::rgbaHalf);
    // Pixels that no image reaches stay empty, so sampleImage() skips them and the background
    // remains.
    picture.fill(tDefaultPixel::transparentBlack);
    RenderInImgData destination(&picture);
    const tBlendMethod blend =
        engine.status.processingStep < ProcessingStep::blended ? tBlendMethod::blendOver : tBlendMethod::blendReplace;
    Renderer::projectImages(records, &destination, picture.dimension(), nullptr,
                            {tTransformType::spherical, tFOVSection::fullSphere()}, {}, nullptr,
                            engine.colorManagement.get(), blend, hdr::hdrOff, 0, 0);
    // The picture is only as large as the area, so its origin is the area's corner rather than the
    // layout's.
    sampleImage(picture, {area.left, area.top}, target, {area, {}, {}},
                [&](Pixel8& out, const auto& pixel) { out = shown(pixel, engine.postProcess); });
}

} // namespace

void fillArea(RenderDestination& target, const trect& area, uint32_t pixel)
{
    const trect inside = area.intersected({0, 0, target.width(), target.height()});
    for (int y = inside.top; y < inside.bottom; ++y) {
        std::fill_n(reinterpret_cast<uint32_t*>(target.getLine(y, /*readOnly=*/false)) + inside.left, inside.width(),
                    pixel);
        target.unlockLine(y);
    }
}

void paintRenderedImage(const PanoramaBase& engine, RenderDestination& target, const LayoutView& view)
{
    sampleImage(*engine.renderedImage, {0, 0}, target, view,
                [&](Pixel8& out, const auto& pixel) { out = shown(pixel, engine.postProcess); });
}

// Expects the target to be filled with undrawn pixels beforehand, as emptiness tells whether an
// earlier image has already drawn there.
void paintWorkImages(const PanoramaBase& engine, RenderDestination& target, const LayoutView& view)
{
    const bool blended = engine.status.processingStep >= ProcessingStep::blended;
    for (int i = 0; i < engine.images.size(); ++i) {
        const PanoImage* image = engine.images.workImg(i);
        if (!image || !image->hasMemory())
            continue;
        const VxRegistration::ExposureCorrection& exposure = *engine.images[i]->projection.exposure;
        const auto* next = blended && i + 1 < engine.images.size() ? &engine.images.workImg(i + 1)->info : nullptr;
        sampleImage(*image, {image->info.posX, image->info.posY}, target, view,
                    [&]<class P>(Pixel8& out, const P& source) {
                        // After blending, the first image with data keeps the pixel;
                        // applyExposureLut() has already mixed in the next image's correction by
                        // the transparency.
                        if (blended && !out.isEmpty())
                            return;
                        Pixel8 pixel;
                        if constexpr (P::isFloating) {
                            PixelFloat linear = convertDepth<PixelFloat>(source);
                            exposure.getLinear_(source, linear, /*radius=*/1);
                            pixel = shown(linear, engine.postProcess);
                        } else {
                            // Reduced to 8 bits first, because the exposure tables are looked up
                            // by 8-bit values.
                            pixel = convertDepth<Pixel8>(source);
                            if (image->info.exposureLutValid)
                                applyExposureLut(pixel, image->info, next);
                        }
                        if (out.isEmpty())
                            out = pixel;
                        else
                            overlay(out, pixel);
                    });
    }
}

bool paintThumbnail(PanoramaBase& engine, RenderDestination& target, const trect& area, uint32_t background,
                    tInterpolationMode mode)
{
    auto* multiRow = dynamic_cast<PanoramaMultiRow*>(&engine);
    const bool sphere = multiRow && engine.status.processingStep < ProcessingStep::rendered;
    const bool ready = sphere ? !multiRow->stitching : engine.layoutWidth > 0 && engine.layoutHeight > 0;
    // Refuses before anything is written, so the target is unchanged on false. The painters treat
    // rows as 4-byte pixels, hence the demand for rgba8.
    if (!ready || area.isEmpty() || target.pixelType() != tPixelType::rgba8)
        return false;

    fillArea(target, area, background | notDrawn);
    const LayoutView view{
        area, {-area.left, engine.layoutWidth, area.width()}, {-area.top, engine.layoutHeight, area.height()}};
    if (sphere)
        paintSphere(*multiRow, target, area, mode);
    else if (engine.renderedImage)
        paintRenderedImage(engine, target, view);
    else
        paintWorkImages(engine, target, view);
    // Also true where no image had pixels to draw; the area then shows just the background.
    return true;
}

} // namespace vlx
