/*
 * Writes and reads what a project stores about its source images: names, sizes, RAW options,
 * masks, fisheye crops, and lens and alignment values. The image list comes first, because
 * loadSourceImages turns it into the engine's images, which the other readers then fill. Masks and
 * crops carry no image number, so writing and reading must go through the images in the same
 * order. Fields that came with later versions are read only where the project's version has them;
 * otherwise the image keeps what it had.
 */
#include "files/project/image_blocks.h"

#include "core/io/binary_writer.h"
#include "model/engine/engine_progress.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "photo/input_image.h"
#include "photo/mask/run_length.h"

#include <QScopeGuard>

namespace vlx::pap {
namespace {

// 2 to the power of 30. A mask of 32768 by 32768 just passes, one column more is refused.
constexpr int64_t mostMaskPixels = int64_t{1} << 30;

/// The size of the file, whichever way up the image is now. An imported panorama has only a work image.
std::optional<tSize> fileSize(const pano_header& header, const InputImage& image)
{
    const PanoImage* measured =
        image.get(header.has(pano_header::importedPanorama) ? tInputSize::work : tInputSize::full);
    return measured ? std::optional(tSize{measured->reader().width(), measured->reader().height()}) : std::nullopt;
}

// Reads up to the zero byte that writeImageList puts behind the name. That byte is the only way
// out of the loop, so a name that is too long ends it by failing the reader, which must then
// deliver zeros.
std::string readName(BinaryReader& in)
{
    std::string name;
    while (const char byte = in.get<char>()) {
        name += byte;
        if (name.size() > ProjectPaths::maxStoredBytes)
            in.fail();
    }
    return name;
}

void writeRawOptions(BinaryWriter& out, const _RawLoadOptions& raw)
{
    out.write(raw.depthMode, raw.cameraWB, raw.autoWB, raw.exposure, raw.colorProfile, raw.param5, raw.highlights,
              raw.preprocessing);
}

_RawLoadOptions readRawOptions(BinaryReader& in, int version)
{
    _RawLoadOptions raw;
    in.read(raw.depthMode, raw.cameraWB, raw.autoWB, raw.exposure, raw.colorProfile, raw.param5, raw.highlights,
            raw.preprocessing);
    // Older files do have the field, so it is read to keep the position, but its value is replaced
    // by the default.
    if (version < since::rawColorProfile)
        raw.colorProfile = _RawLoadOptions().colorProfile;
    return raw;
}

// Null means no mask, or a read error; the reader's state tells which.
std::unique_ptr<BinaryImage> readMask(BinaryReader& in)
{
    const size_t length = in.getCount(1);
    tSize size;
    // A length of 0 stands alone, without width and height. The length counts the compressed bytes
    // and not the two sizes in front of them.
    if (length == 0 || !in.read(size.width, size.height))
        return nullptr;
    // Checked before the memory is requested. The product is formed in 64 bits: 65536 by 65536
    // would wrap to 0 in 32 bits and slip under the limit.
    if (size.width <= 0 || size.height <= 0 || int64_t{size.width} * size.height > mostMaskPixels) {
        in.fail();
        return nullptr;
    }
    auto bits = std::make_unique<BinaryImage>(size.width, size.height);
    rleDecompress(in.take(length), bits->getData());
    return bits;
}

void readLensModel(ProjectLoad& load, InputImage& image)
{
    BinaryReader& in = load.in;
    double a = 0, b = 0, c = 0, d = 0;
    _tpointd portrait, landscape;
    // Files older than lensType do not name the type, so the project's own option serves for them.
    auto type = static_cast<tLens>(load.project.options().config.mrBarrelMode);
    readFinite(in, a, b, c, d);
    if (load.version() >= since::lensShifts)
        readFinite(in, portrait.x, portrait.y, landscape.x, landscape.y);
    if (load.version() >= since::lensType)
        in.read(type);
    // Nothing is set after a read error, so an image never gets half a lens. Files from before
    // lensShifts always count as having the old model.
    if (in.ok())
        image.setLens(a, b, c, d, portrait, landscape, type, load.oldLensModel || load.version() < since::lensShifts);
}

} // namespace

// Writes all names and sizes first and the RAW options of all images after them, as readImageList
// expects. On false, part of the list is already in the stream.
bool writeImageList(BinaryWriter& out, const pano_header& header, ImageSpan images, const ProjectPaths& paths)
{
    for (const InputImage* image : images) {
        const std::optional<tSize> size = fileSize(header, *image);
        const auto name = image->workImage ? paths.getImgFileName(image->workImage->reader().filename()) : std::nullopt;
        if (!size || !name)
            return false;
        // One byte more than the name, for the terminating zero.
        out.writeBytes(name->c_str(), name->size() + 1);
        out.write(size->width, size->height, uint8_t{0});
        if (header.has(pano_header::multiRow))
            out.write(image->stackIndex, image->stackOrder);
    }
    // The work image needs no test here: the first loop has returned already if one was missing.
    for (const InputImage* image : images)
        writeRawOptions(out, image->workImage->reader().raw());
    return true;
}

StoredImageList readImageList(ProjectLoad& load)
{
    BinaryReader& in = load.in;
    StoredImageList list;
    in.expect(load.header.imageCount);
    // Also stops at a read error, when the lists may be incomplete and of different lengths. Look
    // at the reader's state before using them.
    while (in.ok() && list.paths.size() < load.header.imageCount) {
        list.paths.push_back(load.paths.sourceImagePath(readName(in)));
        if (load.version() >= since::imageSizes) {
            // The braces guarantee that the width is read before the height; as arguments of a
            // function call the two reads would have no fixed order.
            list.sizes.push_back({in.get<int32_t>(), in.get<int32_t>()});
            in.skip(1);
        }
        if (load.header.has(pano_header::multiRow) && load.version() >= since::exposureStacks)
            list.stacks.push_back({in.get<int32_t>(), in.get<int32_t>()});
    }
    // Stays empty for older files, in which case loadSourceImages gives the engine no options at
    // all.
    while (load.version() >= since::rawOptions && in.ok() && list.raws.size() < list.paths.size())
        list.raws.push_back(readRawOptions(in, load.version()));
    return list;
}

ProjectLoadResult loadSourceImages(ProjectLoad& load, const StoredImageList& list, bool exifAutoRotate,
                                   int singleRowMegapixels)
{
    // Done before the engine is touched, so a missing file leaves it as it was. The first one
    // missing is noted for the message.
    if (const auto missing = std::ranges::find_if_not(list.paths, FileExists); missing != list.paths.end()) {
        load.missingImage = *missing;
        return ProjectLoadResult::imageMissing;
    }
    PanoramaBase& engine = *load.project.panorama();
    // The project opens whole or not at all: an error that named the files after the failed one would suggest that
    // those before it stay.
    engine.keepsImagesBeforeFailure = false;
    // Restores the setting on every way out, including the early return below.
    const auto keepAgain = qScopeGuard([&] { engine.keepsImagesBeforeFailure = true; });
    if (!engine.loadImages(list.paths, exifAutoRotate, list.raws.empty() ? nullptr : &list.raws, singleRowMegapixels,
                           /*quiet=*/false))
        return userCancelled() ? ProjectLoadResult::cancelled : ProjectLoadResult::imagesUnreadable;

    // An image whose size cannot be told equals no stored size and so counts as changed.
    const auto sameSize = [&](tSize stored, const InputImage* image) {
        return stored == fileSize(load.header, *image);
    };
    // Also true if the numbers of sizes and images differ. A photograph stored as 6000 by 4000 and
    // now 3000 by 2000 gives imageSizeChanged, yet the images are loaded then too.
    const bool changed =
        load.version() >= since::reliableImageSizes && !std::ranges::equal(list.sizes, engine.images, sameSize);
    return changed ? ProjectLoadResult::imageSizeChanged : ProjectLoadResult::loaded;
}

void writeMasks(BinaryWriter& out, ImageSpan images)
{
    for (const InputImage* image : images) {
        const BinaryImage* bits = image->mask.get();
        const std::vector<uint8_t> encoded = bits ? rleCompress(bits->getData()) : std::vector<uint8_t>();
        // Written for images without a mask as well, as 0; otherwise the next mask would go to the
        // wrong image.
        out.writeAs<int32_t>(encoded.size());
        if (!encoded.empty()) {
            out.write(bits->getWidth(), bits->getHeight());
            out.writeBytes(encoded.data(), encoded.size());
        }
    }
}

void readMasks(ProjectLoad& load, ImageSpan images)
{
    if (load.version() < since::masks)
        return;
    for (InputImage* image : images) {
        // Set even when null, which clears a mask the image had before. The work image must be
        // loaded by now, since the mask is applied to it.
        image->mask.set(readMask(load.in));
        image->mask.apply(image->workImage.get());
    }
}

void writeFisheyeCrops(BinaryWriter& out, ImageSpan images)
{
    for (const InputImage* image : images) {
        const _CircularCrop& crop = image->projection.crop;
        out.write(crop.centreX, crop.centreY, crop.radius);
    }
}

// Must run after the images are loaded. For older files the crops stay as loading left them.
void readFisheyeCrops(ProjectLoad& load, ImageSpan images)
{
    if (load.version() < since::circularCrops)
        return;
    for (InputImage* image : images) {
        _CircularCrop& crop = image->projection.crop;
        readFinite(load.in, crop.centreX, crop.centreY, crop.radius);
    }
}

// Starts with 1 or 0 for whether a lens follows; without one, its fields are left out altogether.
void writeLensRecord(BinaryWriter& out, const InputImage& image)
{
    const tImageProjection& projection = image.projection;
    const auto* lens = projection.lens.get();
    out.writeAs<int32_t>(lens != nullptr);
    if (lens) {
        out.writeAll(lens->coefficients());
        out.write(lens->shiftPortrait().x, lens->shiftPortrait().y, lens->shiftLandscape().x, lens->shiftLandscape().y,
                  lens->lensType());
    }
    // Fills three places that readLensRecord reads and drops. They must stay, or all later fields
    // would shift.
    constexpr double unused = 0;
    out.write(projection.vpYaw, projection.vpPitch, unused, projection.vpX, projection.vpY, projection.vpZ, unused,
              unused);
    const auto& parameters = image.stitchParams;
    out.write(parameters.alignFlags(), parameters.exposureFlags(), parameters.alignGroup, parameters.exposureGroup);
}

void readLensRecord(ProjectLoad& load, InputImage& image)
{
    BinaryReader& in = load.in;
    // The version is tested first, so that nothing is taken from an older file, which has no such
    // flag.
    if (load.version() >= since::lensModel && in.get<int32_t>() != 0)
        readLensModel(load, image);
    if (load.version() >= since::viewpoint) {
        tImageProjection& projection = image.projection;
        double unused = 0;
        readFinite(in, projection.vpYaw, projection.vpPitch, unused, projection.vpX, projection.vpY, projection.vpZ,
                   unused, unused);
    }
    if (load.version() >= since::stitchParameters) {
        auto& parameters = image.stitchParams;
        parameters.setAlignFlags(in.get(parameters.alignFlags()));
        parameters.setExposureFlags(in.get(parameters.exposureFlags()));
        in.read(parameters.alignGroup, parameters.exposureGroup);
        // The cast catches negative groups as well: -1 becomes 4294967295. With 5 images, 0 to 5
        // are accepted.
        if (static_cast<uint32_t>(parameters.alignGroup) > load.header.imageCount)
            in.fail();
    }
}

} // namespace vlx::pap
