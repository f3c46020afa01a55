#pragma once

#include "geometry/camera/image_projection.h"
#include "photo/options/pano_config.h"
#include "photo/stitch_parameters.h"
#include "ui/lenses/lens_database.h"

#include <optional>

namespace vlx {
class InputImage;
class PanoramaBase;
} // namespace vlx

/// False for an image of a multi-row project that the alignment could not place.
bool isInPanorama(const vlx::PanoramaBase& panorama, const vlx::InputImage& image);
/// As the options hold it for this kind of project.
tLens projectLensType(const vlx::PanoramaBase& panorama);
/// Horizontal, in degrees, on the project's film size.
double fieldOfView(const vlx::PanoramaBase& panorama, const vlx::InputImage& image, double focalLength, tLens lens);
/// With the shift that applies to the image's format. Nothing for an image without such a model.
std::optional<lensDBEntry::Distortion> distortionOf(const vlx::InputImage& image);
std::optional<lensDBEntry::Vignetting> vignettingOf(const vlx::InputImage& image);

/// Reads and changes the lens of one align group, and can put back what it found. Focal length, lens type and the
/// two switches exist once per project. The project's images must stay the same while this object lives.
class GroupLens {
public:
    /// What the alignment determines by itself.
    struct Automatic {
        bool distortion = true; ///< and the focal length
        bool vignetting = true;
    };

    GroupLens(vlx::PanoramaBase& panorama, int group);

    /// The defaults of an entry when the group has no image to go by.
    lensDBEntry values() const;
    Automatic automatic() const;
    /// For the format of the group's images; nothing without one. `lensType` is a lensDBEntry::LensType.
    std::optional<double> fovOf(double focalLength, int lensType) const;
    std::optional<double> focalLengthOf(double fov, int lensType) const;

    void apply(const lensDBEntry& values, Automatic automatic);
    void restore();

private:
    struct Member {
        vlx::InputImage* image;
        vlx::tImageProjection projection; ///< these two as they were found
        vlx::VxRegistration::tImgStitchParameters stitchParams;
    };

    void beginChange();

    vlx::PanoramaBase& panorama_;
    int group_;
    vlx::_panoconfig config_; ///< as it was found
    std::vector<Member> members_;
    const vlx::InputImage* reference_ = nullptr;
};
