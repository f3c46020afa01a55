/*
 * Turns the blended result pyramid into one image and converts that image to an 8-bit frame. The
 * collapse takes one of two routes: sumUpPyramid() rebuilds all levels after the blend, or
 * collapseFinalRows() advances a kept state whenever rows become final and sumUpPyramid() merely
 * completes it. Both routes take their per-tile work from collapseRules(), and both work in place
 * on the result pyramid. Tone mapping happens during the collapse when the render level is above
 * 0, and otherwise in getResult(), which therefore has to run after the collapse.
 */
#include "render/blend/hdr/early_collapse.h"
#include "render/blend/hdr/fmb_blend_hdr.h"

#include "color/internal_cms.h"
#include "color/tone/post_process_tonemap.h"
#include "render/blend/plain/pano_inpaint.h"
#include "render/blend/pole_rows.h"
#include "render/blend/stripes/stripe_collapse.h"
#include "render/pyramid/level_pixel.h"
#include "render/pyramid/level_tiles.h"

#include <ranges>

namespace vlx::VxRenderer {
namespace {

// The pull grows with the square of the distance, so a distance of 0.5 passes on 0.25 and one of 2
// passes on 4.
void adjustPoleRow(StreamImage& level, int y, Pole pole, double distance)
{
    // The sky takes a strong pull unharmed; the ground has detail to lose.
    const float opaqueScale = pole == Pole::north ? 0.4f : 0.005f;
    poleAdjustMixLineAlpha(level, y, static_cast<float>(distance * distance), opaqueScale);
}

} // namespace

namespace {

// Copies raw bytes, so that writeRow() can restore the row exactly whatever its pixel type.
std::vector<uint8_t> copyRow(StreamImage& image, int y)
{
    const LockedRow<const uint8_t> row(image, y);
    return {row.data(), row.data() + size_t(image.width()) * getBpp(image.pixelType())};
}

void writeRow(StreamImage& image, int y, const std::vector<uint8_t>& bytes)
{
    const LockedRow<uint8_t> row(image, y);
    std::ranges::copy(bytes, row.data());
}

} // namespace

void FmbBlendHDR::sumUpPyramid(StreamPyramid& pyramid, bool poleFix)
{
    // Part of the pyramid is already collapsed here, and starting over would add its coarse levels
    // a second time.
    if (early)
        return finishEarlyCollapse();

    FmbHDRParams collapse;
    createLevelData(collapse, {.input = pyramid, .output = pyramid, .wrap = wrap360}, options);
    const int top = pyramid.size() - 1;
    if (previewType == tPreviewType::unblended && options.renderLevel == 0)
        return;
    if (top == 0)
        return finishSingleLevel(collapse, options);

    // The radii have to be in the level data before the expansion starts.
    if (poleFix && options.poleBlur)
        setPoleRadii(collapse);
    const bool inpaints = options.fillGaps == tInpaintMethod::inpaint;
    // Filling the coarsest level is enough: the expansion with AddInpaint carries the filled areas
    // down to the finer levels.
    if (inpaints)
        PanoInpaint::inpaint(pyramid[top], options, wrap360);

    // These kinds hold nothing but what was rendered at the render level, so the expansion starts
    // right below it: render level 2 fills level 1, then level 0. The others start below the top,
    // because every level contributes.
    if (previewType == tPreviewType::unblended || previewType == tPreviewType::linear)
        expand(collapse, std::max(options.renderLevel - 1, 0), laplaceType::Set);
    else
        expand(collapse, top - 1, inpaints ? laplaceType::AddInpaint : laplaceType::Add);
}

bool FmbBlendHDR::collapsesEarly() const
{
    // Two levels are the least, since the collapse starts at the second coarsest, which is level 0
    // in a pyramid of two.
    return isMultiBand(previewType) && options.renderLevel == 0 && options.stripeMode && resultPyramid.size() >= 2;
}

int FmbBlendHDR::collapseFinalRows(std::span<const int> finalRows)
{
    if (!early && !collapsesEarly())
        return 0;
    if (!early)
        startEarlyCollapse();
    std::vector<int> rows(finalRows.begin(), finalRows.end());
    // Rows from the first gap on must wait for the inpainting, as finer levels would otherwise be
    // built from unfilled pixels. With 40 final top rows and a gap in row 25, 25 are passed on.
    if (early->inpaints)
        rows.back() = gapFreeTopRows(rows.back());
    early->collapse->advance(rows, /*reportsProgress=*/false);
    return early->collapse->rowsDone();
}

void FmbBlendHDR::startEarlyCollapse()
{
    early = std::make_unique<EarlyCollapse>();
    EarlyCollapse& state = *early;
    createLevelData(state.levels, {.input = resultPyramid, .output = resultPyramid, .wrap = wrap360}, options);
    // As render() collapses at the end.
    if (section.type == tTransformType::spherical && options.poleBlur)
        setPoleRadii(state.levels);
    state.inpaints = options.fillGaps == tInpaintMethod::inpaint;
    state.rules = collapseRules(state.levels, state.inpaints ? laplaceType::AddInpaint : laplaceType::Add);
    if (state.inpaints) {
        const StreamImage* top = resultPyramid[resultPyramid.size() - 1];
        // Pole adjustments change the top level while a later gap may still call for inpainting,
        // so both versions of each row are kept until that is settled. Finer levels are never
        // inpainted and need no record.
        state.rules.adjustPoleRow = [&state, top](StreamImage& level, int y, Pole pole, double distance) {
            if (&level != top || state.gapsSettled)
                return adjustPoleRow(level, y, pole, distance);
            std::vector<uint8_t> before = copyRow(level, y);
            adjustPoleRow(level, y, pole, distance);
            state.adjustedRows.push_back({y, std::move(before), copyRow(level, y)});
        };
    }
    state.collapse = std::make_unique<StripeCollapse>(state.levels, resultPyramid.size() - 2, state.rules, status);
}

int FmbBlendHDR::gapFreeTopRows(int finalRows)
{
    EarlyCollapse& state = *early;
    StreamImage& top = *resultPyramid[resultPyramid.size() - 1];
    // The count survives between calls, so a row found free of gaps is not checked again, and the
    // first gap stops it for good.
    while (!state.gapFound && state.gapFreeRows < finalRows) {
        if (PanoInpaint::hasGap(top, state.gapFreeRows))
            state.gapFound = true;
        else
            ++state.gapFreeRows;
    }
    return state.gapFreeRows;
}

void FmbBlendHDR::finishEarlyCollapse()
{
    EarlyCollapse& state = *early;
    StreamImage& top = *resultPyramid[resultPyramid.size() - 1];
    if (state.inpaints && gapFreeTopRows(top.height()) < top.height()) {
        // The rows that were adjusted have no gaps, so the inpainting leaves them; but it reads them as they were.
        for (const EarlyCollapse::AdjustedRow& row : std::views::reverse(state.adjustedRows))
            writeRow(top, row.y, row.before);
        PanoInpaint::inpaint(&top, options, wrap360);
        for (const EarlyCollapse::AdjustedRow& row : state.adjustedRows)
            writeRow(top, row.y, row.after);
    }
    // Must precede the advances below, which may adjust further top rows that no longer need
    // recording.
    state.gapsSettled = true;
    state.adjustedRows.clear();

    std::vector<int> everything;
    for (const StreamImage* level : resultPyramid)
        everything.push_back(level->height());
    status.progress.offset = 0.9;
    status.progress.scale = 0.1;
    // The last rows of the result come in bands, so that the saver encodes each while the next is rebuilt instead of
    // waiting for all of them. Not after an inpainting, whose rows came out otherwise in narrow bands.
    constexpr int bandsInStripe = 8;
    // At least one row, or the loop below would not move on. Stripes of 256 rows give bands of 32.
    const int handOverRows = std::max(state.rules.stripeRows / bandsInStripe, 1);
    const bool inBands = status.finishedRows && !state.inpaints;
    std::vector<int> rows = everything;
    // Only level 0 is limited; the coarser levels may run to their ends. With 1000 of 1100 rows
    // done and bands of 32, the targets are 1032, 1064 and 1096, and the advance after the loop
    // does the last four.
    for (rows[0] = state.collapse->rowsDone() + handOverRows; inBands && rows[0] < everything[0];
         rows[0] += handOverRows) {
        if (!state.collapse->advance(rows, /*reportsProgress=*/true))
            break;
        status.finishedRows->finished(*resultPyramid[0], state.collapse->rowsDone());
    }
    state.collapse->advance(everything, /*reportsProgress=*/true);
    early.reset();
}

void FmbBlendHDR::setPoleRadii(FmbHDRParams& collapse) const
{
    constexpr double widestZone = 6.0;
    constexpr double narrowing = 1.41;
    constexpr double leastRadius = 0.01;
    // An image 40 degrees wide gives a zone of 5 degrees; from 48 degrees on, or with an unknown
    // width, it is 6.
    double degrees = firstInputFov > 0 ? std::min(firstInputFov / 8, widestZone) : widestZone;
    for (int index = collapse.levelCount() - 2; index >= 1; --index, degrees /= narrowing) {
        // Converts the angle to pixels of the next coarser level: 90 pixels over 360 degrees make
        // 6 degrees a radius of 1.5. Level 0 gets no radius.
        const double radius = collapse.levels[index + 1].pixels.width / section.fov.hSpan() * degrees;
        if (radius < leastRadius)
            break;
        setPoleRadius(collapse, index, radius);
    }
}

CollapseRules FmbBlendHDR::collapseRules(FmbHDRParams& collapse, laplaceType operation) const
{
    const ExpandPixelParameters parameters{.gain = 1.0f + options.hdrPP.clarity, .setRule = SetRule::allMakeOpaque};
    // Holds `collapse` by reference, so the level data must outlive the returned rules.
    const auto rebuildTile = [this, &collapse, operation, parameters](int index, const trect& tile) {
        const LaplaceLevelData& level = collapse.levels[index];
        // Nothing was rendered below the render level: those levels are just enlarged.
        const bool enlarges = operation == laplaceType::Add && index < options.renderLevel;
        ExpandPixelParameters rebuild = parameters;
        // A bracket beside single frames keeps its own light up to its edge: past it, the frames' coarse pixels, faint
        // where the bracket took their place, would lighten or darken its last pixels with what the frames recorded.
        rebuild.held = heldAreas(index);
        expandTile(collapse.levels[index + 1].pixels, level.pixels, tile,
                   enlarges ? laplaceType::AddInpaint : operation, rebuild);
        // Done once, on the first level below the render level; the finer ones are enlarged from
        // it and inherit the mapping. At render level 0 no index matches, and getResult() does it
        // instead.
        if (index == options.renderLevel - 1)
            toneMapTile(level.pixels, tile);
        if (index <= options.renderLevel)
            finishCollapsedTile(level, tile, options);
    };
    return {collapseStripeRows(options, collapse.levels[0].pixels, stackSize), rebuildTile, adjustPoleRow};
}

void FmbBlendHDR::expand(FmbHDRParams& collapse, int startLevel, laplaceType operation)
{
    const CollapseRules rules = collapseRules(collapse, operation);
    collapseInStripes(collapse, startLevel, rules, status);
}

void FmbBlendHDR::toneMap(PixelFloat& pixel) const
{
    if (hdr::isToneMapped(options.hdrMode))
        toneMapper.applyAll(pixel);
    else
        toneMapper.applyPostprocessing(pixel);
}

// Overwrites the tile, so a second pass over the same tile would map it twice.
void FmbBlendHDR::toneMapTile(const LevelWindow& level, const trect& tile) const
{
    dispatchAmong<PixelHalf, PixelFloat>(level.pixelType(), [&]<class P>(P) {
        for (int y = tile.top; y < tile.bottom; ++y) {
            const WindowRow<P> row(level, y);
            for (int x = tile.left; x < tile.right; ++x) {
                auto pixel = floatingPixel<PixelFloat>(loadLevelPixel(row[x]));
                toneMap(pixel);
                row[x] = floatingPixel<P>(loadLevelPixel(pixel));
            }
        }
    });
}

bool FmbBlendHDR::getResult(tbaseImageData* out) const
{
    const StreamImage* result = resultPyramid.empty() ? nullptr : resultPyramid[0];
    if (!result || out->bounds() != result->bounds() || out->pixelType() != tPixelType::rgba8)
        return false;

    const InternalCMS& cms = colourEngine(options);
    const PixelFloat background = completionPixel(options);
    // Mirrors the condition in collapseRules(): above render level 0 the pixels are already mapped
    // and only need the colour conversion.
    const bool toneMapped = options.renderLevel > 0;
    dispatchAmong<PixelHalf, PixelFloat>(result->pixelType(), [&]<class P>(P) {
        // Each row works on copies of its pixels, so the result stays unchanged and can be
        // converted again.
        parallelFor(0, result->height(), [&](int y) {
            const LockedRow<const P> source(*result, y);
            const LockedRow<Pixel8> frame(*out, y);
            for (int x = 0, columns = result->width(); x < columns; ++x) {
                auto pixel = floatingPixel<PixelFloat>(loadLevelPixel(source[x]));
                // Empty pixels take the background as it is, without tone mapping.
                if (!toneMapped && pixel.isEmpty())
                    pixel = background;
                else if (!toneMapped)
                    toneMap(pixel);
                cms.transformToIntermediateAlpha(pixel, frame[x]);
            }
        });
    });
    return true;
}

} // namespace vlx::VxRenderer
