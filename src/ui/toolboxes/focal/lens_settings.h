#pragma once

#include "geometry/projection_types.h"
#include "photo/options/pano_config.h"

namespace vlx {
class PanoramaBase;
}

/// The rules by which the camera and lens settings of a project follow one another. Each kind of engine has a lens
/// type and a vignetting switch of its own; this works on those of the project's kind.
class LensSettings {
public:
    explicit LensSettings(vlx::PanoramaBase& engine);

    tLens lens() const;
    /// The user's own choice: a fisheye drops the converter factor and is no longer replaced by proposals.
    void chooseLens(tLens chosen);
    bool correctsVignetting() const;
    void setCorrectsVignetting(bool on);

    void setFocalMode(vlx::FocalMode mode);
    /// A typed focal length ends the EXIF choice and may bring another lens type.
    void setFocalLength(double millimetres);
    /// Takes a very short lens for a fisheye, as far as the preferences and the user's own choice allow.
    void proposeFisheye();
    void setCameraType(vlx::CameraType type);

    /// The EXIF data tell the 35 mm equivalent of the focal length.
    bool hasExifFocalLength() const;
    /// Switching on also estimates, within a range that suits the focal length.
    void setUseExif(bool on);
    /// While the EXIF choice is on, takes that focal length again, through the converter if there is one.
    void followExif();

    /// Copies back what the focal page and the horizon drag can change.
    void restore(const vlx::_panoconfig& before);

private:
    int32_t& lensMode() const;
    int32_t& falloffMode() const;

    vlx::PanoramaBase& engine_;
    vlx::_panoconfig& config_;
};
