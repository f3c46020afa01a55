#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vlx::VxDetection {
struct Feature;
}

namespace vlx::VxMatching {

/// One spot seen in both images of a pair: a candidate match or a control point. Positions are full-size pixels
/// from the top-left corner.
struct _ControlPointPair {
    static constexpr double unknownError = -1.0;
    static constexpr uint8_t focusedFlag = 1;
    static constexpr uint8_t selectedFlag = 2;

    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;
    double angle1 = 0, angle2 = 0; ///< Feature orientations in radians; 0 for points set by hand.
    double error = unknownError;   ///< Descriptor distance, until the alignment replaces it by the residual.
    uint8_t editorFlags = 0;       ///< focusedFlag and selectedFlag of the control-point editor.
    bool onHull = false;           ///< Corner of the convex hull of the pair's points in image 1.
    double weight = 1.0;
    bool secondMotion =
        false; ///< Found beside the pair's first motion, as the far scene beside a near object; not stored.

    friend bool operator==(const _ControlPointPair&, const _ControlPointPair&) = default;
};

using ControlPoints = std::vector<_ControlPointPair>;

/// The match of a feature of image 1 with one of image 2.
_ControlPointPair matchOfFeatures(const VxDetection::Feature& first, const VxDetection::Feature& second,
                                  double distance = _ControlPointPair::unknownError);

/// Writes one line "x1 y1 x2 y2" per point; false when the file could not be written completely.
bool writeInlierCoordinatesToFile(const std::string& path, const ControlPoints& points);
/// Reads lines "x2 y2 x1 y1", so a written file comes back with its images exchanged. Empty when unreadable.
ControlPoints readInlierCoordinatesFromFile(const std::string& path);

} // namespace vlx::VxMatching
