/*
 * Renders one image of the row again from its full-size source. The constructor gathers everything
 * that leads from the row back to the source: the pixels, the projection, the detail warps and the
 * footprint. Drawing then runs backwards, from each output pixel through warp, crop and projection
 * to one sample, whose exposure and colours are converted last. Drawing needs a source, so
 * loaded() has to be true before map2pyramid() is called.
 */
#include "model/single_row/panorama_recalc.h"

#include "color/icc/color_management.h"
#include "core/stream/stream_image.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/engine/engine_progress.h"
#include "model/single_row/blend/output_mapping.h"
#include "model/single_row/exposure/exposure_correction.h"
#include "model/single_row/panorama_single_row.h"

namespace vlx::singlerow {
namespace {

/// Corrects the exposure of one image's pixels: integer ones become 16-bit, floating-point ones stay linear.
template <class P>
auto exposureOf(const _panoconfig& config, const InputImage* image)
{
    if constexpr (P::isFloating) {
        // The exposure model is held by reference, so the image has to outlive the returned
        // function.
        return [&model = *image->projection.exposure](const P& pixel) {
            PixelFloat linear = convertDepth<PixelFloat>(pixel);
            model.applyExposureCorrection(linear, /*radius=*/1);
            return linear;
        };
    } else {
        const auto through = [](auto table) {
            // The table is built once and moved into the function, which leaves a lookup per
            // channel for each pixel. Alpha bypasses it.
            return [table = std::move(table)](const P& p) {
                return convertDepth<Pixel16>(P{table[p[0]], table[p[1]], table[p[2]], p[channel::alpha]});
            };
        };
        if constexpr (P::type == tPixelType::rgba8)
            return through(OldSRExposureCorrection::imgLUT(config, image));
        else
            return through(OldSRExposureCorrection::imgLUT_16(config, image));
    }
}

template <class Level, class Source>
Level toLevel(const Source& pixel, const InternalCMS& cms, bool scaleTo15Bits)
{
    if constexpr (Level::isFloating) {
        return cms.convertPixel<Level>(pixel);
    } else {
        const auto encoded = cms.convertPixel<Pixel16>(pixel);
        // Without scaling the 16 bits are kept as they are: 40000 is stored as -25536, and the
        // reader of the level has to take it as unsigned again.
        return scaleTo15Bits ? toSigned16(encoded) : std::bit_cast<Level>(encoded);
    }
}

} // namespace

PanoramaRecalc::PanoramaRecalc(const PanoramaSingleRow& engine, int index)
    : engine_(engine), index_(index), workScale_(engine.workScale())
{
    const InputImage& image = *engine.images[index];
    const PanoImage& work = *image.workImage;
    if (!engine.importedPano())
        readSource();
    else if (work.hasMemory())
        source_ = &work;
    if (!source_)
        return;

    if (work.info.warped)
        projection_.emplace(
            *source_, PlaneSettings::of(engine.options.config, image.projection, engine.status.oldSingleRowAlign));
    collectDetailWarps();

    // Rounds to the nearest whole pixel, halves upwards: 101 work pixels at a scale of 0.3 become
    // 337. For an imported panorama the scale is 1 and nothing changes.
    const auto fullSize = [this](int pixels) { return std::floor(pixels / workScale_ + 0.5); };
    cropLeft_ = int(fullSize(work.info.cropLeft));
    const _tpointd corner{fullSize(work.info.posX), fullSize(work.info.posY)};
    // The width follows the work image, which may be cropped at the sides, while the height is
    // that of the source itself.
    footprint_ = {corner.x, corner.y, corner.x + fullSize(work.width()), corner.y + source_->height()};
}

void PanoramaRecalc::readSource()
{
    const InputImage& image = *engine_.images[index_];
    const PanoImage& full = *image.fullImage;
    // Only a carrier for the pixel type and the reader; reload() then brings in the pixels.
    reloaded_ = std::make_unique<PanoImage>(1, 1, full.pixelType());
    reloaded_->reader() = full.reader();
    if (!reloaded_->reload(full.fileInfo.tmpFile, engine_.colorManagement.get()))
        return;
    // The new image is complete before the assignment releases the old one that it is made from.
    if (const tPixelType type = image.workImage->pixelType(); reloaded_->pixelType() != type)
        reloaded_ = std::make_unique<PanoImage>(reloaded_.get(), type, InternalCMS::default_sRGB);
    // The edits now meet full-size pixels, so they are given the factor between the two sizes: 4
    // at a work scale of 0.25.
    if (!image.history.apply(reloaded_.get(), nullptr, 1 / workScale_))
        return;
    image.mask.apply(reloaded_.get());
    // Set last, so that each failure above leaves it null and loaded() answers false.
    source_ = reloaded_.get();
}

void PanoramaRecalc::collectDetailWarps()
{
    // An image is the right one in the overlap before it and the left one in the overlap after it.
    // The first and the last image of a row lack one of these, which the range test skips.
    for (const auto& [index, side] : {std::pair(index_ - 1, Overlap::Side::right), {index_, Overlap::Side::left}}) {
        if (index < 0 || index >= std::ssize(engine_.overlaps) || engine_.overlaps[index]->tiles.empty())
            continue;
        const Overlap& overlap = *engine_.overlaps[index];
        const trect area = overlap.areaIn(side);
        // An overlap without area is left out because tile_warp() divides by its width.
        if (!overlap.isEmpty())
            details_.push_back({{double(area.left), double(area.top)}, overlap.tile_warp(side)});
    }
}

_tpointd PanoramaRecalc::getDetailsCoord(_tpointd position) const
{
    for (const auto& [origin, map] : details_) {
        // The maps are in work pixels. At a scale of 0.25, x = 400 is 100 there and 20 in an
        // overlap that starts at 80; a shift of 1.5 becomes 6, so 406 is returned. The first map
        // that covers the position decides alone.
        if (const _tpointd inOverlap = position * workScale_ - origin; map.covers(inOverlap)) {
            const tpointf shift = map.at(inOverlap);
            return position + _tpointd{shift.x / workScale_, shift.y / workScale_};
        }
    }
    return position;
}

template <class P, class Sampler>
P PanoramaRecalc::rewarp_pixel(const Sampler& sample, _tpointd position) const
{
    // The warp has to come before the crop offset is added, as the origins of the maps are
    // measured in the cropped work image. The projection, in turn, expects columns of the
    // uncropped image.
    const _tpointd uncropped = getDetailsCoord(position) + _tpointd{double(cropLeft_), 0};
    if constexpr (!P::isFloating) {
        if (projection_) {
            if (uncropped.x < 0 || uncropped.x >= projection_->getNewWidth())
                return P::invalid();
            const _tpointd source = projection_->getPixel(uncropped.x, uncropped.y);
            // Vignetting depends on the place in the source photograph, so it gets the projected
            // position and not the one in the row.
            return projection_->applyVignetting(sample(source.x, source.y), source);
        }
    }
    return sample(uncropped.x, uncropped.y);
}

void PanoramaRecalc::map2pyramid(VxRenderer::StreamImage& level, const _tmapping& mapping, tInterpolationMode mode,
                                 bool scaleTo15Bits) const
{
    const InternalCMS& cms = engine_.internalCMS();
    dispatchRgba(source_->pixelType(), [&]<class P>(P) {
        const auto sample = source_->sampler<P>(mode);
        const auto exposed = exposureOf<P>(engine_.options.config, engine_.images[index_]);
        dispatchAmong<PixelSigned16, PixelHalf>(level.pixelType(), [&]<class Level>(Level) {
            const auto mapRow = [&](int y) {
                const OutputRow walk(mapping, level.dimension(), y, footprint_);
                // Rows that the image does not reach are left before they are locked.
                if (walk.first == walk.last)
                    return;
                const LockedRow<Level> row(level, y);
                // Empty pixels are not written, so what the level already holds shows through
                // there. The exposure is applied after sampling, to the one interpolated pixel.
                for (int x = walk.first; x < walk.last; ++x)
                    if (const P pixel = rewarp_pixel<P>(sample, walk.at(x)); !pixel.isEmpty())
                        row[x] = toLevel<Level>(exposed(pixel), cms, scaleTo15Bits);
            };
            parallelFor(0, level.height(), mapRow, showActivity);
        });
    });
}

} // namespace vlx::singlerow
