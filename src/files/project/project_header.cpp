/*
 * Derives a project's header from its state, and reads and writes the 16 bytes that start the
 * file. The level found here decides which blocks the body's writer stores. read() and write()
 * must list the fields in the same order, since nothing in the file marks them.
 */
#include "files/project/project_header.h"

#include "core/io/binary_writer.h"
#include "model/engine/panorama_base.h"
#include "model/hotspots/hotspots.h"
#include "model/project/panorama_project.h"

namespace vlx {
namespace {

constexpr uint32_t magic = 0x46504150; // "PAPF"
// The fields before it take 10 bytes, so this gap puts the image count at offset 12.
constexpr size_t reservedBytes = 2;

// Tests from the highest level down, and the first match wins. Hotspots alone make a project
// finished, whatever its step.
ContentLevel levelOf(const PanoramaBase& engine)
{
    const ProcessingStep step = engine.status.processingStep;
    // A project that was opened without being rendered still holds the history of its last result.
    const bool resultEdited =
        engine.history.length() > 0 && (engine.renderedImage || step == ProcessingStep::renderSetUp);
    if (step > ProcessingStep::renderSetUp || engine.hotspots->size() > 0 || resultEdited)
        return ContentLevel::finished;
    if (step == ProcessingStep::renderSetUp)
        return ContentLevel::cropped;
    if (step == ProcessingStep::exposureCorrected)
        return ContentLevel::aligned;
    return engine.options.config.configValid ? ContentLevel::configured : ContentLevel::images;
}

} // namespace

// Needs a project with an engine, which saveProject() checks beforehand.
pano_header pano_header::of(PanoramaProject& project)
{
    const PanoramaBase& engine = *project.panorama();
    const _panoconfig& config = project.options().config;
    pano_header header{.level = levelOf(engine),
                       .singleRowMegapixels = config.singleRowMegapixels,
                       .newSingleRowAlign = !project.status().oldSingleRowAlign};
    header.set(interpolated, config.interpolation != tInterpolationMode::bilinear);
    header.set(importedPanorama, engine.importedPano());
    // The method alone is not enough: with `noFillColor` chosen, the flag stays off.
    header.set(fillWithColor, config.fillMethod == FillMethod::color && config.backgroundColor != noFillColor);
    header.set(fillByInpainting, config.fillMethod == FillMethod::interpolate);
    header.set(documentMode, engine.panoType() == tPanoramaType::document);
    header.set(adaptiveBlending, config.adaptiveBlending);
    header.set(focalLengthWarningDone, config.focalLengthWarningDone);
    header.set(multiRow, engine.isMultiRow());
    header.set(autoOptimize, config.autoOptimize);
    // Only the value 1 sets the flag; others come back as 0.
    header.set(optimizeModeR, config.optimizeModeR == 1);
    header.set(optimizeModeF, config.optimizeModeF == 1);
    return header;
}

std::optional<pano_header> pano_header::read(BinaryReader& in)
{
    if (in.get<uint32_t>() != magic)
        return std::nullopt;
    pano_header header;
    in.read(header.version, header.level, header.singleRowMegapixels, header.newSingleRowAlign, header.flags);
    in.skip(reservedBytes);
    // The count is the last field, so a file that ends within the header yields nothing.
    return in.read(header.imageCount) ? std::optional(header) : std::nullopt;
}

void pano_header::write(BinaryWriter& out) const
{
    out.write(magic, version, level, singleRowMegapixels, newSingleRowAlign, flags);
    out.writeZeros(reservedBytes);
    out.write(imageCount);
}

} // namespace vlx
