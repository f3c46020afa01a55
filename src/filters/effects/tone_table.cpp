/*
 * Applies curves to the pixels and counts the histogram, both in the same gamma encoding for
 * floating pixels, so a bin corresponds to the curve input at that place.
 */
#include "filters/effects/tone_table.h"

#include <limits>

namespace velfx {
namespace {

template <class P>
int binOf(typename P::Component value)
{
    // Integers keep their top eight bits, so the 16-bit value 0x80FF falls into bin 128. A linear
    // 0.5 is encoded as about 0.73 and falls into bin 186.
    if constexpr (P::isFloating)
        return int(std::pow(clampToUnit(value), float(1 / perceptualGamma)) * 255 + 0.5f);
    else
        return value >> (8 * sizeof value - 8);
}

} // namespace

void applyChannelCurves(const _EffectRecord& record, const ChannelCurves& curves)
{
    mapColours(record, FloatValues::gammaEncoded, [&](Colour colour) {
        // The channel's own curve comes first; its result is the input of the master curve.
        for (int channel = 0; channel < 3; ++channel)
            colour[channel] = lookUp(curves[masterSlot], lookUp(curves[storedSlot(channel)], colour[channel]));
        return colour;
    });
}

Histograms doHistogram(const _EffectRecord& record)
{
    Histograms histograms{};
    vlx::dispatchRgba(record.pixelType, [&]<class P>(P) {
        for (int y = 0; y < record.height; ++y) {
            const HostRow<const P> row(record, y);
            for (int x = 0; x < record.width; ++x)
                for (int channel = 0; channel < 3 && !row[x].isEmpty(); ++channel) {
                    int32_t& count = histograms[storedSlot(channel)][binOf<P>(row[x][channel])];
                    // Adds 1 or 0, so a full counter stays at its maximum instead of overflowing.
                    count += count < std::numeric_limits<int32_t>::max();
                }
        }
    });
    return histograms;
}

} // namespace velfx
