/*
 * Reads how the images of a row lie to each other and how they are exposed, checking geometry
 * against the sizes of the loaded images. The images must therefore be in the engine, with their
 * edits applied, before readRowAlignment() runs. Offsets come first, because the overlap widths
 * they set are the bounds for tiles and blend ranges. What the images cannot hold goes back to the
 * caller in StoredRowAlignment.
 */
#include "files/project/single_row_alignment_block.h"

#include "files/project/image_blocks.h"
#include "files/project/settings_blocks.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "model/single_row/exposure/exposure_tables.h"

namespace vlx::pap {
namespace {

// Brightness is an integer in hundredths of a slider step; this many of them make one EV.
constexpr double brightnessPerEV = 100 * VxRegistration::ExposureCorrection::sliderStepsPerEV;

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

void readOffsets(BinaryReader& in, const InputImages& images)
{
    for (int i = 0; i < images.size(); ++i) {
        // The first image has no left neighbour and is measured against itself. For 4000 x 3000
        // beside 3000 x 2000 the overlap may be -4000 to 4000 and the vertical offset -5000 to
        // 5000.
        const PanoImage& left = *images.workImg(std::max(i - 1, 0));
        PanoImage& right = *images.workImg(i);
        const int width = std::max(left.width(), right.width()), height = left.height() + right.height();
        in.read(right.info.overlapWidth, right.info.offsetY);
        if (!within(right.info.overlapWidth, -width, width) || !within(right.info.offsetY, -height, height))
            in.fail();
    }
}

_matchinfo readOldExposure(ProjectLoad& load, InputImage& image)
{
    constexpr size_t unusedTableSize = 256;
    constexpr int mostSteps = 100'000;

    _matchinfo record;
    load.in.read(record.brightness, record.amount, record.inBlack, record.inWhite, record.outBlack, record.outWhite);
    readFinite(load.in, record.factor);
    load.in.skip(unusedTableSize);
    // Old records count in units 100 times as large. Clamping first keeps the product within
    // 10,000,000, which fits an int32_t.
    if (load.version() < since::responseCurveExposure)
        record.brightness = std::clamp(record.brightness, -mostSteps, mostSteps) * 100;
    // Has to precede the exposure below, which is computed from the converted brightness.
    convertOldMatchAmount(record);

    singlerow::setImageExposure(image, record.factor);
    image.projection.exposure->setManualExposure(float(std::exp2(-record.brightness / brightnessPerEV)));
    return record;
}

/// `image` is the right one of the overlap.
std::vector<_tileoffset> readTiles(BinaryReader& in, const PanoImage& image)
{
    // A negative overlap is a gap and leaves no room: its tiles must have left and right at 0.
    const int width = std::max(image.info.overlapWidth, 0);
    const int reach = image.width() + image.height();
    std::vector<_tileoffset> tiles(in.getCount(6 * sizeof(int32_t)));
    for (auto& [tile, offset] : tiles) {
        in.read(tile.left, tile.top, tile.right, tile.bottom, offset.x, offset.y);
        if (!within(tile.right, 0, width) || !within(tile.left, 0, tile.right) ||
            !within(tile.bottom, 0, image.height()) || !within(tile.top, 0, tile.bottom) ||
            !within(offset.x, -reach, reach) || !within(offset.y, -reach, reach))
            in.fail();
    }
    return tiles;
}

std::vector<singlerow::StoredOverlap> readOverlaps(BinaryReader& in, const InputImages& images)
{
    std::vector<singlerow::StoredOverlap> overlaps;
    for (int i = 1; i < images.size() && in.ok(); ++i)
        overlaps.push_back({readTiles(in, *images.workImg(i))});
    // The file holds the tiles of all overlaps first and then all blend ranges, hence a second
    // pass. Overlap 0 belongs to image 1, its right one.
    for (int right = 1; singlerow::StoredOverlap & overlap : overlaps) {
        const int width = std::max(images.workImg(right++)->info.overlapWidth, 0);
        in.read(overlap.blendStart, overlap.blendEnd);
        if (!within(overlap.blendEnd, 0, width) || !within(overlap.blendStart, 0, overlap.blendEnd))
            in.fail();
    }
    return overlaps;
}

} // namespace

void convertOldMatchAmount(_matchinfo& record)
{
    constexpr double limit = 100 * brightnessPerEV;

    // The ratio of the partial match to the full one. With factor 2 and amount 0 it is 1 / 2, so
    // brightness rises by one EV, and the manual exposure of 0.5 made from it cancels the factor.
    // With amount 100 it is 1 and nothing shifts, so a second call does no harm.
    const double applied = record.factor > 0 ? std::lerp(1.0, record.factor, record.amount / 100.0) / record.factor : 1;
    if (applied > 0)
        record.brightness =
            int32_t(std::clamp(record.brightness - std::log2(applied) * brightnessPerEV, -limit, limit));
    record.amount = 100;
}

StoredRowAlignment readRowAlignment(ProjectLoad& load)
{
    const InputImages& images = load.project.panorama()->images;
    const bool hasModels = load.version() >= since::singleRowModels;
    StoredRowAlignment stored;

    readOffsets(load.in, images);
    // Files with models store exposures before the overlaps, older ones after them. Those between
    // singleRowModels and exposureModel hold an old record and the new parameters for each image
    // in turn, so both reads belong in the same loop.
    if (hasModels) {
        for (InputImage* image : images)
            readLensRecord(load, *image);
        readAlignmentOptions(load);
        for (InputImage* image : images) {
            if (load.version() < since::exposureModel)
                stored.oldExposures.push_back(readOldExposure(load, *image));
            if (!image->projection.readExposureParams(load.in, load.version()))
                load.in.fail();
        }
    }
    if (!load.header.has(pano_header::importedPanorama))
        stored.overlaps = readOverlaps(load.in, images);
    if (!hasModels)
        for (InputImage* image : images)
            stored.oldExposures.push_back(readOldExposure(load, *image));
    readWhiteBalance(load);
    return stored;
}

} // namespace vlx::pap
