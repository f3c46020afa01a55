#pragma once

// Where a frame clipped one or two colour channels, such as a skin tone or an orange lamp that was brighter than the
// frame could hold in red, the channels it kept tell the light but not the colour. The unclipped pixels about such an
// area, its rim short of white, show how the clipped channel goes with the kept ones on that surface and on its way
// into what lies beside it; that is spread from them over the area.

#include "core/pixel/float4.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace vlx {

/// How the colour channels of the unclipped pixels about a place go together: the mean of their linear light and of
/// its products, weighted by how much each tells (see ClippedColour::tellingShare()). Channels in pixel order;
/// `products` holds 00, 01, 02, 11, 12, 22.
struct ColourSpread {
    std::array<float, 3> mean{};
    std::array<float, 6> products{};
    float weight = 0; ///< how many telling pixels stand behind it, up to about one; 0 for none

    float product(int a, int b) const;
};

class ClippedColour {
public:
    /// One source pixel as the builder reads it: its linear light, channel by channel in pixel order, and how far it
    /// tells the colour about it, 0..1.
    struct Reading {
        Float4 light{};
        float tells = 0;
    };
    using ReadRow = std::function<void(int y, std::span<Reading> row)>;

    /// Reads `width` x `height` source pixels, row by row, once. The spread is kept for cells of a few pixels.
    ClippedColour(int width, int height, const ReadRow& readRow);

    /// The spread about source position (x, y), pixel centres at whole numbers: that of the telling pixels nearest to
    /// it, smoothly. Its weight is 0 where the frame has none.
    ColourSpread around(float x, float y) const;

    /// How far a pixel whose largest recorded value is `brightest`, 0..1, with no value that may be clipped, tells the
    /// colour of a clipped area beside it: the rim of such an area is bright, the dark pixels about it are another
    /// surface more often than not, and their colour drowns in noise.
    static float tellingShare(float brightest);

private:
    int columns_ = 0, rows_ = 0;
    std::vector<ColourSpread> cells_;
};

/// `light` of a sample, linear and channel by channel, whose recorded values have channelShares() `shares`, with the
/// channels that are more likely clipped than not raised to what `spread` (ClippedColour::around() the sample) tells
/// from the others: the line that the unclipped pixels about it follow, from the channels kept to the clipped one,
/// held a little toward a colour that only grows brighter. Each channel is raised as far as it is clipped, as far as
/// those pixels follow one line and as far as the sample's kept light lies near theirs, never beyond four times its
/// recorded light nor below it. A sample clipped in all three channels, and one without telling pixels about it, stays
/// as recorded.
Float4 withClippedChannelsRaised(Float4 light, const std::array<float, 3>& shares, const ColourSpread& spread);

} // namespace vlx
