/*
 * Lets a user adjust tile offsets and the blend band by hand and see the result in the images.
 * Fine-tuning draws previews into the right image and hides the left one's overlap, after keeping
 * a copy of the right image's columns; leaving that mode undoes both and then warps and blends.
 * Manual blending keeps the two warped regions instead and starts from them again for a new band.
 * The copies also mark the modes: a mode is on while its copy exists.
 */
#include "model/single_row/overlap/overlap.h"

#include "photo/options/global_config.h"
#include "photo/pano_image.h"

#include <bit>
#include <cstring>

namespace vlx::singlerow {
namespace {

/// Toggling these bits of the transparency hides a pixel from the display, and doing so again brings it back.
template <class P>
constexpr int hidingBits = P::type == tPixelType::rgba8 ? 0xF0 : 0xF000;

// An offset may point outside the image, and such places count as transparent.
template <class P>
P pixelAt(const PanoImage& image, tpoint p)
{
    return image.bounds().contains(p) ? image.row<P>(p.y)[p.x] : P::invalid();
}

/// `left` may be hidden.
template <class P>
P superimposed(const P& left, const P& right, const P& background, bool showDifference)
{
    // Hiding flips the upper four bits, so the four below them still tell whether the pixel had
    // content: an opaque 0x00 becomes 0xF0, while a transparent 0xFF becomes 0x0F.
    if (left[channel::alpha] & (hidingBits<P> / 16))
        return right[channel::alpha] & hidingBits<P> ? background : right;
    if (right[channel::alpha] != 0)
        return left;
    P mixed{};
    // As a difference, equal pixels become middle grey: 100 and 100 give 255 / 2 = 127, and 110
    // against 100 gives 132. Adding the complement keeps the sum from going negative.
    for (const int c : {channel::blue, channel::green, channel::red})
        mixed[c] = typename P::Component((left[c] + (showDifference ? P::maxValue - right[c] : right[c])) / 2);
    return mixed;
}

} // namespace

void Overlap::tile_preview(int index)
{
    if (!inManualFinetune() || index < 0 || index >= std::ssize(tiles))
        return;
    const _tileoffset& tile = tiles[index];
    // Stored tiles are taken over unchecked, so the part outside the overlap is cut off before
    // rows are addressed.
    const trect area = tile.tile.intersected({0, 0, width, height});
    const trect inLeft = areaIn(Side::left), inRight = areaIn(Side::right);
    const tpoint share = leftShare(tile.tile, tile.offset);
    const tpoint toLeft = tpoint{inLeft.left, inLeft.top} + share;
    const tpoint toRight = tpoint{0, inRight.top} + share - tile.offset;

    dispatchAmong<Pixel8, Pixel16>(right->pixelType(), [&]<class P>(P) {
        const P background = convertDepth<P>(std::bit_cast<Pixel8>(globalConfig.editorBackground));
        for (int y = area.top; y < area.bottom; ++y) {
            P* row = right->row<P>(inRight.top + y);
            for (int x = area.left; x < area.right; ++x) {
                const tpoint source = tpoint{x, y} + toRight;
                // The right image's overlap columns already hold previews, so their pixels come
                // from the backup. Columns from the overlap's width onwards are not drawn on and
                // can be read from the image itself.
                row[x] = superimposed(pixelAt<P>(*left, tpoint{x, y} + toLeft),
                                      pixelAt<P>(source.x < width ? *previewBackup_ : *right, source), background,
                                      globalConfig.tileDifferenceView);
                // A pixel taken from the hidden left image still carries its hiding bits, which
                // would hide the preview as well.
                row[x].setOpaque();
            }
        }
    });
}

void Overlap::toggleLeftVisibility()
{
    const trect area = areaIn(Side::left);
    // Toggling twice restores the transparency exactly, so the calls have to come in pairs, one on
    // entering and one on leaving.
    dispatchAmong<Pixel8, Pixel16>(left->pixelType(), [&]<class P>(P) {
        for (int y = area.top; y < area.bottom; ++y)
            std::for_each_n(left->row<P>(y) + area.left, width,
                            [](P& pixel) { pixel[channel::alpha] ^= hidingBits<P>; });
    });
}

void Overlap::enter_manual_finetune()
{
    if (isEmpty() || inManualFinetune())
        return;
    if (tiles.empty())
        FineTune(/*progress=*/true);
    activeTiles = {0};
    autoTiles = tiles;
    // Has to precede the previews, which read from this copy and do nothing while it is missing.
    previewBackup_ = right->crop({0, 0, width - 1, right->height() - 1});
    for (int tile = 0; tile < std::ssize(tiles); ++tile)
        tile_preview(tile);
    toggleLeftVisibility();
    right->info.overlapBlended = false;
}

void Overlap::exit_manual_finetune()
{
    if (!inManualFinetune())
        return;
    // The clean columns and the left image's visibility have to be back before warping, which
    // would otherwise take previews and hidden pixels for image content.
    for (int y = 0; y < previewBackup_->height(); ++y)
        std::memcpy(right->getLine(y), previewBackup_->getLine(y), previewBackup_->rowBytes());
    previewBackup_.reset();
    autoTiles.clear();
    toggleLeftVisibility();
    WarpNBlend();
}

void Overlap::enter_manual_blend()
{
    exit_manual_blend();
    warpBothSides(manualLeft_, manualRight_);
}

void Overlap::manual_overlap_blend()
{
    if (!inManualBlend())
        return;
    // Without going back to the unblended copies, a second call would blend pixels that were
    // already blended.
    paste(*manualLeft_, Side::left);
    paste(*manualRight_, Side::right);
    multiband_overlap_blend();
    right->info.overlapBlended = true;
}

void Overlap::exit_manual_blend()
{
    // Frees the copies and leaves the images with the last blend. Does nothing when the mode is
    // off, so Reinit and enter_manual_blend can call it freely.
    manualLeft_.reset();
    manualRight_.reset();
}

} // namespace vlx::singlerow
