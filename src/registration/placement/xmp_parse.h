#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vlx {

/// Picks orientation values out of an XMP packet by plain text search, in element or attribute form. Angles are
/// degrees and always read with a decimal point. Use the outputs only when the result is true.
class XmpParse {
public:
    enum Projection { unknownProjection = -1, spherical = 0, cylindrical = 1 };

    /// Projection and extent of a panorama that this program wrote.
    static bool getVexloProperties(std::string_view xmp, double& minPan, double& maxPan, double& minTilt,
                                   double& maxTilt, int& projection);
    /// The photo-sphere pose. The heading is optional and stays as it was when missing.
    static bool getGPanoPose(std::string_view xmp, double& heading, double& pitch, double& roll);
    /// The gimbal angles of a drone. Straight up or down, the roll counts as 0.
    static bool getDJIDroneOrientation(std::string_view xmp, double& yaw, double& pitch, double& roll);

    /// Splits at spaces and line feeds; double quotes hold spaces together and are removed.
    static std::vector<std::string> split_args(std::string_view text);
};

} // namespace vlx
