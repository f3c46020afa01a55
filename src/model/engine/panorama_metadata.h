#pragma once

#include "formats/location/location_information.h"
#include "geometry/projection_types.h"

#include <string>

namespace vlx {

class ExifInfo;

/// Whether a camera whose lens of type `lens` has the real focal length `focal` (mm, 0 when unknown) can have the 35 mm
/// equivalent `equivalent`. A crop factor of 1 or less, a sensor as large as 35 mm film or larger, rules out very short
/// rectilinear lenses, but not fisheyes.
bool plausibleEquivalent(double focal, double equivalent, tLens lens);

/// Where and with which camera a panorama was taken. The camera fields describe the source image `describedImage`.
class PanoramaMetadata {
public:
    /// Keeps a valid location, otherwise takes the GPS data of `exif` (may be null). Tells whether there is one now.
    bool checkAndApplyLocation(const ExifInfo* exif);

    /// Refills the camera fields from `exif` and the camera database, judging the tags by the type of the lens that
    /// took the image; null empties them.
    void checkDigicam(const ExifInfo* exif, tLens lens = tLens::regular);

    /// The focal length of one image and its 35 mm equivalent (0 when unknown), as of a rectilinear lens. False, and
    /// nothing written, for null.
    static bool getExifFocalLength(double& focal, double& focal35, const ExifInfo* exif);

    /// The XMP packet of a saved panorama, padded to 1024 bytes; empty unless the projection is spherical or
    /// cylindrical. `gpano` adds the properties that photo-sphere viewers read, which only spherical images can have.
    /// `heading` is the compass direction of the image's centre in degrees.
    static std::string createXMPVexloProperties(bool gpano, tTransformType projection, int width, int height,
                                                const tFOVSection& section, double heading);

    LocationInformation location;
    std::string makeName; ///< as the camera database names the camera; empty when it does not know it
    std::string modelName;
    std::string exifMake;
    std::string exifModel;
    double focalLength = 0;     ///< millimetres, 0 when unknown
    double focalLength35mm = 0; ///< millimetres, 0 when unknown
    double resolution = 300;    ///< of the output, dots per inch
    /// The number of the source image whose file the camera fields come from: the first, unless its file names a
    /// focal length that gives no 35 mm one where other files of the camera give theirs.
    int describedImage = 0;
};

} // namespace vlx
