/*
 * Renders a set of source images into one output, for a disk-backed final render or an in-memory
 * preview. Both public entry points take the same path: the output's forward and inverse records
 * prepare a Projection, a tmapLineRecord gathers the target and blend settings, and
 * Projection::map() drives a RenderPath built from that. The same records vector has to serve
 * every step, because images are matched by index and the projection borrows lenses and crops from
 * the records.
 */
#include "render/projection/renderer.h"

#include "color/icc/color_management.h"
#include "geometry/camera/virtual_camera.h"
#include "render/projection/projection.h"

#include <algorithm>

namespace vlx {

namespace {

using VxRenderer::mappingTransform;
using VxRenderer::Projection;

double planeScale(int width, const tFOVSection& section)
{
    // Pixels per unit of horizontal span, used for both axes. A width of 1000 over a span of 50
    // gives 20, and getInverseMapping() scales by 1 / 20 = 0.05, so the span must not be zero.
    return width / section.hSpan();
}

Projection preparedProjection(const std::vector<RenderImage>& records, const tImageDimension& size,
                              const tImageSection& section)
{
    mappingTransform forward = Renderer::getMapping(size.width, size.height, section.fov, section.type);
    const mappingTransform inverse = Renderer::getInverseMapping(size.width, size.height, section.fov, section.type);
    // A planar record scales about its centre. The outlines must be scaled about the same point as the pixels.
    forward.width = inverse.width;
    forward.height = inverse.height;

    // A source image that is itself a panorama is centred on its own yaw 0; all of it lies within half a turn of that.
    Projection projection(/*approximate=*/false);
    projection.update(records, size.width, size.height, forward, inverse, tmatrix4x4<double>::identity(),
                      /*wrap=*/true);
    return projection;
}

// The result only points at the records, the target and the colour management, so all three must
// outlive the render. The offsets are left for the caller to set.
tmapLineRecord lineRecordFor(std::vector<RenderImage>& records, RenderDestination* target,
                             const ColorManagement* colour, tBlendMethod blend, hdr::tHdrMode hdrMode)
{
    return {.images = &records,
            .destination = target,
            .blendMethod = blend,
            .hdrMode = hdrMode,
            .cms = colour ? &colour->internalCMS : nullptr};
}

void renderAll(Projection& projection, const tmapLineRecord& lineRecord, const tImageDimension& size, trect* bounds,
               const ProgressCallback& progress, const _tprogress_info* info)
{
    RenderPath path(*lineRecord.images, lineRecord.destination, tmapLineType::correctedTransparent15Bit,
                    tstripeAction::diskBlender, &lineRecord);
    // With an offset the target may hold only a part of the output.
    trect visible{0, 0, lineRecord.destination->width(), lineRecord.destination->height()};
    // Moves the target's rectangle into output coordinates. A target 200 wide with xOffset 50
    // shows output columns -50 to 150, and the intersection below then drops those left of 0.
    trectTranslate(visible, -lineRecord.xOffset, -lineRecord.yOffset);
    trect covered;
    projection.map(visible.intersected({0, 0, size.width, size.height}), &path, Projection::noTopImage,
                   /*reverse=*/false, &covered, progress, info);
    // The box is in output coordinates, without the offset, and cut to the visible part.
    if (bounds)
        *bounds = covered;
}

void collectBoxes(const Projection& projection, std::vector<RenderImage>& records, std::vector<ImageBoundingBox>& boxes)
{
    for (int image = 0; image < projection.imageCount(); ++image) {
        records[image].extent = projection.imgBoundingBox(image);
        // Entries are appended, so boxes already in the list are sorted along with the new ones.
        boxes.push_back({0, image, records[image].extent});
    }
    // After sorting, a position no longer equals the record's index; use the box's image field.
    // Records that miss the output have top -1 and come before those starting at row 0 or lower,
    // while equal tops keep their order.
    std::ranges::stable_sort(boxes, {}, [](const ImageBoundingBox& box) { return box.rect.top; });
}

} // namespace

mappingTransform Renderer::getMapping(int width, int height, const tFOVSection& section, tTransformType type)
{
    // Planar output uses the section in its own units; the other types need radians.
    if (type == tTransformType::planar)
        return {type,
                double(width),
                double(height),
                0,
                section.vStart,
                section.vEnd,
                planeScaling(planeScale(width, section)) * translation(-section.hStart, -section.vStart, 0)};

    tFOVSection shown = toRadians(section);
    // Works on local copies, so the caller's section stays as it was. It has to precede ofMap(),
    // which builds the record from the result.
    VirtualCamera::fixAspectRatio(width, height, shown, type);
    return mappingTransform::ofMap(type, width, height, shown);
}

mappingTransform Renderer::getInverseMapping(int width, int height, const tFOVSection& section, tTransformType type)
{
    if (type != tTransformType::planar)
        return getMapping(width, height, section, type);
    // The same two steps as in getMapping(), each inverted and in the opposite order, so that one
    // matrix undoes the other.
    return mappingTransform::ofMap(type, 0, 0, section,
                                   translation(section.hStart, section.vStart, 0) *
                                       planeScaling(1 / planeScale(width, section)));
}

void Renderer::projectImages(std::vector<RenderImage>& records, RenderDestination* target, const tImageDimension& size,
                             trect* bounds, std::vector<ImageBoundingBox>* boxes, const tImageSection& section,
                             const ProgressCallback& progress, const _tprogress_info* info, ColorManagement* colour,
                             tBlendMethod blend, hdr::tHdrMode hdrMode, const Preload& preload)
{
    for (RenderImage& record : records)
        record.streamed = true;

    Projection projection = preparedProjection(records, size, section);
    // Must come before the preload, which may rely on the boxes and the records' extents. Without
    // a list the extents are not updated.
    if (boxes)
        collectBoxes(projection, records, *boxes);
    if (preload)
        preload(boxes, records, blend == tBlendMethod::blendFeather, colour);
    renderAll(projection, lineRecordFor(records, target, colour, blend, hdrMode), size, bounds, progress, info);

    // The streams are read during map(), so they can go only once renderAll() has returned.
    for (RenderImage& record : records)
        record.releaseOwnedStream();
}

void Renderer::projectImages(std::vector<RenderImage>& records, RenderDestination* target, const tImageDimension& size,
                             trect* bounds, const tImageSection& section, const ProgressCallback& progress,
                             const _tprogress_info* info, ColorManagement* colour, tBlendMethod blend,
                             hdr::tHdrMode hdrMode, int offsetX, int offsetY)
{
    // Records may arrive with the flag still set by the disk-backed form.
    for (RenderImage& record : records)
        record.streamed = false;

    tmapLineRecord lineRecord = lineRecordFor(records, target, colour, blend, hdrMode);
    // renderAll() derives the visible rectangle from these offsets, so they are set before it
    // runs.
    lineRecord.xOffset = offsetX;
    lineRecord.yOffset = offsetY;
    Projection projection = preparedProjection(records, size, section);
    renderAll(projection, lineRecord, size, bounds, progress, info);
}

} // namespace vlx
