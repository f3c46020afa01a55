/*
 * Stores and restores what happens to a panorama after stitching: whether it has a result, the
 * edit history and the hotspots. announceCrop() and cropFollows() are two halves of one rule and
 * must agree on when a crop is in the file. ResultRestorer holds the history back until
 * renderAgain() has had its chance to make a picture.
 */
#include "files/project/result_blocks.h"

#include "core/io/binary_writer.h"
#include "files/project/hotspot_block.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"

namespace vlx::pap {
namespace {

bool fitsInternalRender(PanoramaBase& engine, int32_t megapixels)
{
    constexpr int64_t pixelsPerMegapixel = 1'000'000;

    int width = 0, height = 0;
    engine.projectedRenderSize(width, height);
    // The product needs 64 bits: 50000 x 50000 is 2.5 billion, more than an int holds. The
    // division rounds down, so 10,999,999 pixels still fit a limit of 10.
    return int64_t{width} * height / pixelsPerMegapixel <= megapixels;
}

} // namespace

bool announceCrop(BinaryWriter& out, const PanoramaBase& engine, ContentLevel level)
{
    const bool resultDeferred =
        level == ContentLevel::finished && engine.status.processingStep == ProcessingStep::renderSetUp;
    const bool hasResult = engine.renderedImage || resultDeferred;
    out.writeAs<int32_t>(hasResult);
    // At the cropped level the crop is written even though the field before it says 0.
    return hasResult || level == ContentLevel::cropped;
}

bool writeFinishingEdits(BinaryWriter& out, const PanoramaBase& engine, const ProjectPaths& paths)
{
    return engine.history.write(out) && saveHotspots(out, *engine.hotspots, paths);
}

bool ResultRestorer::cropFollows()
{
    const bool hasResult = load_.in.get<int32_t>() != 0;
    readyToRender_ = hasResult || load_.version() >= since::croppedLevel;
    return hasResult || load_.header.level == ContentLevel::cropped;
}

void ResultRestorer::readBackgroundColor()
{
    _panoconfig& config = load_.project.options().config;
    // Read for every fill method, so that the reader moves past it. The fill method must be known
    // by now; applyHeader() sets it.
    load_.in.read(config.backgroundColor);
    if (config.fillMethod != FillMethod::color)
        config.backgroundColor = noFillColor;
}

void ResultRestorer::readFinishingEdits()
{
    // Old files may end before these, since they had no level of their own.
    PanoramaBase& engine = *load_.project.panorama();
    if (load_.in.remaining() > 0 && history_.read(load_.in))
        loadHotspots(load_, *engine.hotspots, engine.internalCMS());
}

void ResultRestorer::renderAgain()
{
    PanoramaBase& engine = *load_.project.panorama();
    if (readyToRender_) {
        // Set even if no rendering follows, which is how announceCrop() recognises a deferred
        // result.
        engine.status.processingStep = ProcessingStep::renderSetUp;
        if (load_.renderUpToMegapixels && fitsInternalRender(engine, *load_.renderUpToMegapixels))
            engine.render();
    }
    // Kept even without a picture to apply it to, so that the next save does not lose it.
    engine.history = std::move(history_);
    if (engine.renderedImage)
        engine.history.apply(engine.renderedImage.get(), nullptr, 1);
}

} // namespace vlx::pap
