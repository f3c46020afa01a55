/*
 * Saves a single-row panorama as a run of blocks in a fixed order: header, render block, location,
 * lens settings, summary, image list and image edits first, then what the header's level calls
 * for. saveSingleRow drives the helpers, and its level tests either add blocks or end the save
 * early. The engine is only read. A false result means that the image list, the layer images or
 * the finishing edits failed, by which time the blocks before them have already gone to the
 * writer.
 */
#include "files/project/single_row_body.h"

#include "core/io/binary_writer.h"
#include "files/project/image_blocks.h"
#include "files/project/layer_block.h"
#include "files/project/result_blocks.h"
#include "files/project/settings_blocks.h"
#include "geometry/camera/virtual_camera.h"
#include "model/project/panorama_project.h"
#include "model/single_row/panorama_single_row.h"

namespace vlx {
namespace {

using singlerow::PanoramaSingleRow;

void writeImageEdits(BinaryWriter& out, const PanoramaOptions& options, pap::ImageSpan images)
{
    // All histories come before the first mask: the images are gone through once per kind of data,
    // not once per image.
    for (const InputImage* image : images)
        image->history.write(out);
    pap::writeMasks(out, images);
    pap::writeFisheyeCrops(out, images);
    pap::writeInteractiveData(out, options);
    options.writeHdrPP(out);
}

void writeConfiguration(BinaryWriter& out, const PanoramaSingleRow& engine)
{
    // The engine's own options must stay as they are, so its computed angles go into a copy.
    StoredPanoConfig config = engine.options.config;
    config.hFov = engine.hFov();
    config.vFov = engine.vFov();
    config.write(out);
    if (!engine.importedPano())
        return;

    double yaw = 0, pitch = 0, roll = 0;
    VirtualCamera::getWorldAngles(engine.importedOrientation, yaw, pitch, roll);
    // Without images there is no first one to ask, and 0 is stored.
    const double fov = engine.images.empty() ? 0 : engine.images[0]->projection.orientation.fov;
    out.write(engine.importedHFov, engine.importedHorizon, fov, toDegrees(yaw), toDegrees(pitch), toDegrees(roll));
}

/// One entry for every pair of neighbours, whether or not its overlap exists yet.
void writeOverlaps(BinaryWriter& out, const PanoramaSingleRow& engine)
{
    std::vector<singlerow::StoredOverlap> stored;
    stored.reserve(engine.overlaps.size());
    for (const auto& overlap : engine.overlaps)
        stored.push_back({overlap->tiles, overlap->blendStart, overlap->blendEnd});
    // Entry i - 1 joins images i - 1 and i. With 4 images and 1 existing overlap, i runs over 2
    // and 3 and brings the list to 3 entries. An added entry has no tiles and blends from 0 to the
    // overlap width, or to 0 if that is negative.
    for (int i = int(stored.size()) + 1; i < engine.images.size(); ++i)
        stored.push_back({{}, 0, std::max(0, engine.images.workImg(i)->info.overlapWidth)});

    // Only the tiles are counted in the stream, not the entries. The blend ranges follow in a
    // second pass, after the last tile list.
    for (const singlerow::StoredOverlap& overlap : stored) {
        out.writeAs<int32_t>(overlap.tiles.size());
        for (const auto& [tile, offset] : overlap.tiles)
            out.write(tile.left, tile.top, tile.right, tile.bottom, offset.x, offset.y);
    }
    for (const singlerow::StoredOverlap& overlap : stored)
        out.write(overlap.blendStart, overlap.blendEnd);
}

void writeAlignment(BinaryWriter& out, const PanoramaSingleRow& engine)
{
    // Overlaps are stored as they were before any columns were cut.
    for (int cutBefore = 0; const InputImage* image : engine.images) {
        const singlerow::SingleRowInfo& info = image->workImage->info;
        // The exchange yields the previous image's right cut and keeps this one's for the next
        // round. After a right cut of 5, an overlap of 100 with a left cut of 3 is stored as 108;
        // the first image adds 0.
        out.write(info.overlapWidth + std::exchange(cutBefore, info.cropRight) + info.cropLeft, info.offsetY);
    }
    for (const InputImage* image : engine.images)
        pap::writeLensRecord(out, *image);
    pap::writeAlignmentOptions(out, engine.options);
    for (const InputImage* image : engine.images)
        image->projection.writeExposureParams(out);
    if (!engine.importedPano())
        writeOverlaps(out, engine);
    pap::writeWhiteBalance(out, engine.options.config);
}

void writeCrop(BinaryWriter& out, const PanoramaSingleRow& engine, ContentLevel level)
{
    if (!pap::announceCrop(out, engine, level))
        return;
    // Above the cropped level the crop and seam of the rendered image are stored, provided there
    // is one. Both must come from the same source, hence the one flag.
    const bool planned = level == ContentLevel::cropped || !engine.renderedImage;
    for (const tpoint& corner : singlerow::cs2fcs(planned ? engine.cropRect : engine.renderedCropRect).corners)
        out.write(corner.x, corner.y);
    out.write(planned ? engine.seamOffset : engine.renderedSeamOffset, engine.options.config.backgroundColor);
}

} // namespace

bool saveSingleRow(BinaryWriter& out, pano_header header, PanoramaProject& project, const ProjectPaths& paths)
{
    // The cast is unchecked: the project must hold a panorama, and it must be a single row.
    const auto& engine = static_cast<const PanoramaSingleRow&>(*project.panorama());
    const pap::ImageSpan photographs = engine.photographs();
    // The header is the function's own copy, and its fields must be complete before it is written.
    header.set(pano_header::sixteenBit, engine.is16BitMode());
    header.imageCount = static_cast<uint32_t>(photographs.size());
    header.write(out);

    pap::writeRenderBlock(out, engine);
    engine.metadata.location.write(out);
    pap::writeLensSettings(out, engine.options.config);
    pap::writeSummary(out, project);
    if (!pap::writeImageList(out, header, photographs, paths))
        return false;
    writeImageEdits(out, engine.options, photographs);
    if (header.level >= ContentLevel::configured)
        writeConfiguration(out, engine);
    if (header.level < ContentLevel::aligned)
        return true;

    writeAlignment(out, engine);
    if (!pap::saveLayerImages(out, *engine.layerImages, paths))
        return false;
    if (header.level >= ContentLevel::cropped)
        writeCrop(out, engine, header.level);
    // Below the finished level the save ends here successfully, without calling
    // writeFinishingEdits.
    return header.level < ContentLevel::finished || pap::writeFinishingEdits(out, engine, paths);
}

} // namespace vlx
