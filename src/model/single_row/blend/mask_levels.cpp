/*
 * Prepares single levels of the blender's masks: some of this steers where a seam may run, some
 * shapes how softly the images change over. InvalidEdge and clearNFTMaskEdges() act before the
 * seam is sought, the first on the image levels and the second on the coverage mask made from
 * them. linearAlpha() and maskBlur() work on weights, where 255 means one side in full.
 */
#include "model/single_row/blend/mask_levels.h"

#include "core/stream/stream_image.h"
#include "render/seams/seam_guides.h"

namespace vlx::singlerow {

using namespace VxRenderer;

InvalidEdge::InvalidEdge(StreamImage& level, bool rightSide) : level_(level)
{
    constexpr int16_t empty = -1;

    const int width = level.width();
    for (int y = 0; y < level.height(); ++y) {
        const bool outerRow = y == 0 || y == level.height() - 1;
        const LockedRow<PixelSigned16> row(level, y);
        // A width of 10 gives 4 columns in the outer rows, which leaves the middle two to both
        // images. No pixel is visited twice: a second visit would save the -1 and the true value
        // would be lost.
        for (int i = 0; i < (outerRow ? std::max((width - 1) / 2, 1) : 1); ++i) {
            const int x = rightSide ? width - 1 - i : i;
            saved_.emplace_back(tpoint{x, y}, std::exchange(row[x][channel::alpha], empty));
        }
    }
}

// The level has to outlive this object. Transparencies written to these pixels in the meantime are
// overwritten.
InvalidEdge::~InvalidEdge()
{
    for (const auto& [position, transparency] : saved_)
        LockedRow<PixelSigned16>(level_, position.y)[position.x][channel::alpha] = transparency;
}

void clearNFTMaskEdges(StreamImage& mask, int border)
{
    const int width = mask.width(), height = mask.height();
    // Keeps the two borders apart: a width of 20 allows 9 columns on each side. Below a width of 4
    // nothing is changed.
    border = std::min(border, width / 2 - 1);
    for (int y = 0; y < height; ++y) {
        const LockedRow<uint8_t> above(mask, std::max(y - 1, 0)), row(mask, y),
            below(mask, std::min(y + 1, height - 1));
        const auto reserve = [&](int x, uint8_t owner, uint8_t other) {
            if (row[x] != other && row[x] != 0)
                return;
            row[x] = 0;
            // A shared pixel above or below goes to the owner of this side. The next row then
            // finds it owned and leaves it, so the clearing does not spread downwards.
            for (uint8_t* neighbour : {&above[x], &below[x]})
                if (*neighbour == coverage::both)
                    *neighbour = owner;
        };
        for (int x = 0; x < border; ++x) {
            reserve(x, coverage::accumulated, coverage::layer);
            reserve(width - 1 - x, coverage::layer, coverage::accumulated);
        }
    }
}

void linearAlpha(StreamImage& mask)
{
    const int width = mask.width();
    std::vector<uint8_t> ramp(width, 255);
    for (int x = 2; x < width - 1; ++x) {
        // For a width of 11, columns 3, 5 and 7 have t = 0.5, 1 and 1.5 and get 223, 128 and 32.
        // Up to a width of 3 the loop does not run, so the divisor is never zero.
        const double t = 2.0 * (x - 1) / (width - 3);
        ramp[x] = uint8_t((t <= 1 ? 1 - t * t / 2 : (2 - t) * (2 - t) / 2) * 255 + 0.5);
    }
    ramp.back() = 0;
    for (int y = 0; y < mask.height(); ++y)
        std::ranges::copy(ramp, LockedRow<uint8_t>(mask, y).data());
}

void maskBlur(StreamImage& mask)
{
    constexpr uint8_t noWeight = 255;

    // Three unfiltered rows, framed by pixels without weight.
    const int width = mask.width();
    // The mask is filtered in place, so the neighbours have to be read from unfiltered copies. The
    // extra column on either side spares the edges a special case, and shifts column x to index x
    // + 1.
    std::array<std::vector<uint8_t>, 3> window;
    window.fill(std::vector<uint8_t>(width + 2, noWeight));
    const auto advanceTo = [&](int y) {
        std::ranges::rotate(window, window.begin() + 1);
        if (y < mask.height())
            std::copy_n(LockedRow<const uint8_t>(mask, y).data(), width, window[2].begin() + 1);
        else
            std::ranges::fill(window[2], noWeight);
    };

    std::vector<int> sums(width + 2), weights(width + 2);
    // Puts row 0 last in the window; the first step of the loop moves it to the middle, with an
    // empty row above.
    advanceTo(0);
    for (int y = 0; y < mask.height(); ++y) {
        advanceTo(y + 1);
        const uint8_t *above = window[0].data(), *level = window[1].data(), *below = window[2].data();
        for (int x = 0; x < width + 2; ++x) {
            const int a = above[x] != noWeight, b = 2 * (level[x] != noWeight), c = below[x] != noWeight;
            sums[x] = a * above[x] + b * level[x] + c * below[x];
            weights[x] = a + b + c;
        }
        const LockedRow<uint8_t> row(mask, y);
        for (int x = 0; x < width; ++x) {
            const auto across = [x](const std::vector<int>& cells) {
                return cells[x] + 2 * cells[x + 1] + cells[x + 2];
            };
            // The pixel itself counts 4 of 16, so the divisor is at least 4. A 0 among eight
            // neighbours of 100 becomes 75; if those were all 255, it would stay 0.
            if (row[x] != noWeight)
                row[x] = uint8_t((across(sums) + across(weights) / 2) / across(weights));
        }
    }
}

} // namespace vlx::singlerow
