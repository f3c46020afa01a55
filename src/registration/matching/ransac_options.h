#pragma once

#include "core/math/rect.h"

namespace vlx::VxMatching {

/// The motion that two images are assumed to differ by.
enum class RansacType {
    projective = 0,
    similarity = 1,
    horizontal = 2, ///< Nearly pure shift of images side by side.
    vertical = 3,
    automatic = 4, ///< Projective or similarity, as the registration settings say.
};

/// Where image 2 lies in the shooting grid, seen from image 1.
enum class tGridPair {
    none = -1, ///< There is no grid to go by.
    left = 0,
    right = 1,
    above = 2,
    below = 3,
    upLeft = 4,
    upRight = 5,
    downLeft = 6,
    downRight = 7,
    sameCell = 8,
    notAdjacent = 9,
};

/// What the shooting grid says about the shift between two images.
struct GridRestriction {
    tGridPair relation = tGridPair::none;
    _tpointd overlap{-1, -1}; ///< Horizontal and vertical overlap fractions; known when both are positive.
    double rotation = 0;      ///< Roll of the camera in degrees.
    bool byRows = false;      ///< The grid was shot row by row.
};

struct VerificationOptions {
    bool requireOverlapSupport = true; ///< Give up early when few of the matches inside the overlap agree.
    bool strongDistortion = false;     ///< Wider tolerances, for fisheye lenses.
    RansacType type = RansacType::automatic;
    GridRestriction grid{};
};

} // namespace vlx::VxMatching
