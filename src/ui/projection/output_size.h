#pragma once

// The arithmetic behind the output size of a projection. Sizes stay unrounded.

#include "geometry/projection_settings.h"

#include <QString>

#include <array>

struct aspectRatioSize {
    double width;
    double height;

    double ratio() const { return width / height; }
    /// Such as "16:9" or "2.35:1".
    QString text() const;
};

inline constexpr std::array<aspectRatioSize, 17> aspectRatios{{{2, 1},
                                                               {2.35, 1},
                                                               {1.85, 1},
                                                               {16, 9},
                                                               {16, 10},
                                                               {5, 4},
                                                               {4, 3},
                                                               {3, 2},
                                                               {1, 1},
                                                               {1, 2},
                                                               {1, 2.35},
                                                               {1, 1.85},
                                                               {9, 16},
                                                               {10, 16},
                                                               {4, 5},
                                                               {3, 4},
                                                               {2, 3}}};

/// The index of the ratio that a size very nearly has, or -1.
int matchingAspectRatio(vlx::tSize size);

/// Holds both sides to what can be rendered. Does nothing unless they are positive and finite.
void setOutputSize(vlx::ProjectionSettings& settings, double width, double height);

/// Gives the output the shape width : height = `ratio` and keeps the length of its long side.
void changeAspectRatio(vlx::ProjectionSettings& settings, double ratio);

// These two keep a map's length along its long axis and set its breadth and position.

/// Shows all of the map; `mapFov` is 360 already.
void fitToWholeMap(vlx::ProjectionSettings& settings);
/// Shows the latitudes that `panorama` covers on an upright map.
void fitToValidBand(vlx::ProjectionSettings& settings, const vlx::tFOVSection& panorama);
