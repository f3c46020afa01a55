#pragma once

// How far apart the two sides of a horizon have to lie, in brightness or in colour, for a reading of the sky to tell
// which side is which.

namespace vlx::horizon {

inline constexpr double clearly = 10; // 8-bit steps; a scene without a sky shows both sides within a few

/// Whether a side whose textured samples are darker by `side` (a correlation, as HorizonSearch::darkerWhereTextured()
/// reads it) shows dark shapes against a lighter ground, as trees, rock and buildings stand against a sky, and
/// clearly more than the other side does by `other`. A skyline gives a sky 0.14 to 0.36, a ground 0.07 at most.
inline bool showsASkyline(double side, double other)
{
    constexpr double silhouettes = 0.1;
    return side >= silhouettes && side - other >= silhouettes;
}

} // namespace vlx::horizon
