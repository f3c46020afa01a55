#pragma once

#include "core/resample/interpolation.h"
#include "geometry/projection_types.h"

#include <string>

namespace vlx {

/// One re-projection of a finished panorama. Angles are degrees.
struct ProjectionSettings {
    tTransformType type = tTransformType::rectilinear;
    double pan = 0;    ///< View direction, 0..360.
    double tilt = 0;   ///< View direction, -90..90.
    double hfov = 120; ///< Field of view of the perspective projections.
    double yaw = 0;    ///< Yaw, pitch and roll turn the sphere before it is projected.
    double pitch = 0;
    double roll = 0;
    double fisheyeFov = 180;
    double planetFov = 305;
    double planetTilt = 90;
    double fisheyeEffect = 1; ///< 0 renders rectilinear, 1 a full fisheye.
    bool fisheyeFullframe = false;
    double paniniDistance = 1;
    double paniniTopCompression = 0;
    double paniniBottomCompression = 0;
    double paniniExtra = 0;
    double vanishingPointX = 1;
    double vanishingPointY = 1;
    double mapHorz = 0.5; ///< Centre of a map's section, as fractions of the whole map.
    double mapVert = 0.5;
    double mapFov = 360;
    tInterpolationMode interpolation = tInterpolationMode::bicubicNormal;
    double width = 2400; ///< Output size in whole pixels.
    double height = 1500;
    bool validAreaOnly = false;
    bool isSet = false; ///< False marks an empty slot of the last-used list.

    /// The one-line form kept in the settings file; empty for a record that is not set.
    std::string toString() const;
    /// Reads that form, clamping every field to its range. A text with the wrong number of fields gives false but
    /// leaves the fields that were read; an empty one unsets the record.
    bool fromString(const std::string& text);

    /// Compares only what the family of this record's projection uses.
    bool equals(const ProjectionSettings& other) const;

    /// A description for lists and tool tips, headed by `name` or, without one, by the projection's name.
    std::wstring toFormattedString(bool html, const std::wstring& name) const;
    /// English; empty for projections without a name.
    static std::wstring projectionName(tTransformType type);
};

} // namespace vlx
