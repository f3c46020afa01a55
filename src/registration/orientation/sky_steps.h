#pragma once

// How far apart the two sides of a horizon have to lie, in brightness or in colour, for a reading of the sky to tell
// which side is which.

namespace vlx::horizon {

inline constexpr double clearly = 10; // 8-bit steps; a scene without a sky shows both sides within a few

} // namespace vlx::horizon
