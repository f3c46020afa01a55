/*
 * Writes a multi-row project behind its completed header, block after block, up to the level in
 * that header. MultiRowReader takes the blocks in the same order and learns of their presence from
 * version and level, so a change here needs its counterpart there and a new format version.
 * Everything goes into the caller's buffer, which is incomplete when saveMultiRow() returns false.
 */
#include "files/project/multi_row_body.h"

#include "core/io/binary_writer.h"
#include "files/project/image_blocks.h"
#include "files/project/layer_block.h"
#include "files/project/result_blocks.h"
#include "files/project/settings_blocks.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/panorama_project.h"

namespace vlx {
namespace {

void writeSettings(BinaryWriter& out, PanoramaProject& project)
{
    const PanoramaBase& engine = *project.panorama();
    pap::writeRenderBlock(out, engine);
    out.write(engine.status.hdrStrategy);
    engine.metadata.location.write(out);
    pap::writeLensSettings(out, engine.options.config);
    engine.gridAlign.getParams().write(out);
    pap::writeSummary(out, project);
}

// What belongs to level configured stands in two places, before and after the masks. The reader
// opens the source images between the configuration and the masks, since masks are applied to
// images.
void writeConfigurationAndMasks(BinaryWriter& out, const PanoramaOptions& options, pap::ImageSpan images,
                                ContentLevel level)
{
    out.write(options.config.detectionQuality);
    if (level >= ContentLevel::configured)
        options.config.write(out);
    pap::writeMasks(out, images);
    if (level >= ContentLevel::configured) {
        pap::writeFisheyeCrops(out, images);
        pap::writeInteractiveData(out, options);
        options.writeHdrPP(out);
    }
}

// Goes through the images twice: placement and lens record alternate image by image, while the
// exposure parameters follow together behind the matching pairs and the alignment options.
void writeAlignment(BinaryWriter& out, const PanoramaMultiRow& engine)
{
    for (const InputImage* image : engine.images) {
        const _ImageOrientation& orientation = image->projection.orientation;
        out.write(orientation.fov, orientation.yaw, orientation.pitch, orientation.roll);
        pap::writeLensRecord(out, *image);
    }
    engine.imageMatch.writeMatchingPairs(out);
    out.writeAs<int32_t>(engine.connectedImages.size());
    // Images are stored as their index in the project; the reader expects 32 bits for each.
    for (const InputImage* image : engine.connectedImages)
        out.write(engine.getImageIndex(image));

    pap::writeAlignmentOptions(out, engine.options);
    for (const InputImage* image : engine.images)
        image->projection.writeExposureParams(out);
    pap::writeWhiteBalance(out, engine.options.config);
}

void writeCrop(BinaryWriter& out, const PanoramaMultiRow& engine, ContentLevel level)
{
    if (!pap::announceCrop(out, engine, level))
        return;
    // A finished project with a picture stores the section in `savedSection`. One that is finished
    // only by its edits, with no picture in memory, stores the planned section, as level cropped
    // does.
    const bool planned = level == ContentLevel::cropped || !engine.renderedImage;
    const tFOVSection& section = planned ? engine.cropSection : engine.savedSection;
    out.write(section.hStart, section.hEnd, section.vStart, section.vEnd, engine.options.config.backgroundColor);
}

} // namespace

bool saveMultiRow(BinaryWriter& out, pano_header header, PanoramaProject& project, const ProjectPaths& paths)
{
    const auto& engine = static_cast<const PanoramaMultiRow&>(*project.panorama());
    const pap::ImageSpan images(engine.images.begin(), engine.images.end());
    // Loading hands this flag to loadSourceImages() as its choice about EXIF rotation.
    header.set(pano_header::exifRotated, engine.exifAutoRotate);
    header.imageCount = static_cast<uint32_t>(images.size());
    header.write(out);

    writeSettings(out, project);
    if (!pap::writeImageList(out, header, images, paths))
        return false;
    writeConfigurationAndMasks(out, engine.options, images, header.level);
    // Levels below aligned end here, after masks and configuration.
    if (header.level < ContentLevel::aligned)
        return true;

    writeAlignment(out, engine);
    if (!pap::saveLayerImages(out, *engine.layerImages, paths))
        return false;
    if (header.level >= ContentLevel::cropped)
        writeCrop(out, engine, header.level);
    return header.level < ContentLevel::finished || pap::writeFinishingEdits(out, engine, paths);
}

} // namespace vlx
