#pragma once

#include <span>

// Soft alpha channels that grow more opaque with the distance from the nearest empty pixel or the image's border.
// They serve 8-bit and 16-bit RGBA images and leave the empty pixels, and images of other types, as they are.
namespace vlx {
class tbaseImageData;
}

namespace vlx::VxRenderer {

/// By the Euclidean distance; opaque from half the shorter side on.
void createDistanceAlphaChannel_slow(tbaseImageData* image);

/// By the city-block distance; opaque at the largest one, or at a third of the shorter side if that is more.
void grassfireCreateDistanceAlphaChannel(tbaseImageData* image);

/// From a row of distances to the nearest feature in the same column, the squared distances to the nearest of all.
/// With `wrap` the row's ends meet; without it, features lie just beyond them.
void getDistancesForLine(std::span<const float> vertical, std::span<float> squared, bool wrap);

} // namespace vlx::VxRenderer
