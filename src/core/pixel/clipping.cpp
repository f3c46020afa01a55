#include "core/pixel/clipping.h"

#include <cmath>

namespace vlx::clipping {

Float4 withClippedChannelsRestored(Float4 light, const std::array<float, 3>& shares,
                                   std::span<const Reference> references)
{
    // The channel least likely clipped tells the others, each as far as it is more likely clipped than that one: so
    // a colour passes smoothly into white where all three near it, and a grey near white keeps its colour.
    int known = 0;
    for (int c = 1; c < 3; ++c)
        if (shares[c] < shares[known] || (shares[c] == shares[known] && light[c] > light[known]))
            known = c;
    if (shares[known] >= 1 || !(light[known] > 0))
        return light;

    // A few references give a median that one pixel's noise does not move. They lie beyond the surface's edge as
    // often as not, so those lit far less than the sample, such as a shadow or a dark thing before it, and those
    // whose colour disagrees with the sample's are passed over.
    constexpr int wanted = 3;
    constexpr float dimmest = 0.125f, agreement = 0.2f, shortfall = 0.15f;
    const auto agrees = [&](const Reference& reference) {
        if (reference.shares[known] > 0 || !(reference.light[known] >= dimmest * light[known]))
            return false;
        for (int c = 0; c < 3; ++c) {
            if (c == known || reference.shares[c] > 0)
                continue;
            const float predicted = light[known] * reference.light[c] / reference.light[known];
            if (shares[c] == 0 ? std::abs(predicted - light[c]) > agreement * std::max(predicted, light[c])
                               : predicted < (1 - shortfall) * light[c])
                return false;
        }
        return true;
    };
    Float4 restored = light;
    for (int c = 0; c < 3; ++c) {
        if (shares[c] <= shares[known])
            continue;
        std::array<float, wanted> told;
        int found = 0;
        for (const Reference& reference : references) {
            if (reference.shares[c] > 0 || !agrees(reference))
                continue;
            told[size_t(found)] = light[known] * reference.light[c] / reference.light[known];
            if (++found == wanted)
                break;
        }
        if (found == 0)
            continue;
        // The middle one of three; of two, the lower: a restored channel had better fall short than overshoot into a
        // colour never seen.
        const float lower = std::min(told[0], found > 1 ? told[1] : told[0]);
        const float middle = found < 3 ? lower : std::max(lower, std::min(std::max(told[0], told[1]), told[2]));
        restored[c] += (shares[c] - shares[known]) * (std::max(middle, light[c]) - light[c]);
    }
    return restored;
}

} // namespace vlx::clipping
