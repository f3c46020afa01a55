/*
 * Carries lens settings between a lensDBEntry and the images of one align group. The constructor
 * notes the project's options and each member's projection and stitch parameters, and picks a
 * reference image. values() reads an entry from that image and the options, apply() writes one to
 * all members, and restore() puts back what was noted. Lens mode and focal length lie in options
 * that the whole project shares, so applying them reaches beyond the group.
 */
#include "ui/lenses/group_lens.h"

#include "geometry/field_of_view.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/multi_row/panorama_multi_row.h"

using namespace vlx;

namespace {

/// By lensDBEntry::LensType.
constexpr auto engineLensTypes = std::array{tLens::regular, tLens::fullFrameFisheye, tLens::circularFisheye};

// Falls back from the work image to the full one. With neither, 1 by 1 keeps the computations that
// use it away from a zero size.
tSize formatOf(const InputImage& image)
{
    const PanoImage* picture = image.workImage ? image.workImage.get() : image.fullImage.get();
    return picture ? tSize{picture->width(), picture->height()} : tSize{1, 1};
}

bool isLandscape(const InputImage& image)
{
    // A square image counts as portrait, and so does one without a picture.
    return formatOf(image).width > formatOf(image).height;
}

// Single-row and multi-row projects keep their lens mode in different fields. A pointer to the
// member lets callers both read and write the right one.
int32_t _panoconfig::*lensModeOf(const PanoramaBase& panorama)
{
    return panorama.isMultiRow() ? &_panoconfig::mrBarrelMode : &_panoconfig::srBarrelMode;
}

void setModels(InputImage& image, const lensDBEntry& values, tLens lens)
{
    // Only models that the image already has are changed; none is created.
    if (image.projection.lens) {
        const auto [a, b, c, d, shiftX, shiftY] = values.distortion;
        const _tpointd shift{shiftX, shiftY}, none;
        // An entry has a single shift. It goes to the image's own orientation, the one that
        // distortionOf() reads back, and the other orientation gets `none`.
        image.setLens(a, b, c, d, isLandscape(image) ? none : shift, isLandscape(image) ? shift : none, lens,
                      /*oldModel=*/false);
    }
    // A result here also proves that the exposure model exists, which the next lines rely on.
    if (vignettingOf(image)) {
        const auto [v1, v2, v3] = values.vignetting;
        image.projection.exposure->setVignetting({float(v1), float(v2), float(v3)});
    }
}

} // namespace

bool isInPanorama(const PanoramaBase& panorama, const InputImage& image)
{
    const auto* multiRow = dynamic_cast<const PanoramaMultiRow*>(&panorama);
    // Without the cast succeeding this is no multi-row project, and every image counts as placed.
    return !multiRow || multiRow->getConnectedImageIndex(&image) >= 0;
}

tLens projectLensType(const PanoramaBase& panorama)
{
    const int32_t mode = panorama.options.config.*lensModeOf(panorama);
    // The old slight barrel mode is read as a regular lens; other values are taken as lens types
    // directly.
    return mode == oldSlightBarrelMode ? tLens::regular : static_cast<tLens>(mode);
}

double fieldOfView(const PanoramaBase& panorama, const InputImage& image, double focalLength, tLens lens)
{
    const _panoconfig& config = panorama.options.config;
    const tSize format = formatOf(image);
    return tMath::hfovFromFocalLength(focalLength, config.filmWidth, config.filmHeight, format.width, format.height,
                                      lens);
}

std::optional<lensDBEntry::Distortion> distortionOf(const InputImage& image)
{
    const VxRegistration::ImageDistortion* lens = image.projection.lens.get();
    if (!lens)
        return std::nullopt;
    const auto [a, b, c, d] = lens->coefficients();
    const _tpointd shift = isLandscape(image) ? lens->shiftLandscape() : lens->shiftPortrait();
    return lensDBEntry::Distortion{a, b, c, d, shift.x, shift.y};
}

std::optional<lensDBEntry::Vignetting> vignettingOf(const InputImage& image)
{
    const VxRegistration::ExposureCorrection* model = image.projection.exposure.get();
    if (!model || !model->hasVignetting())
        return std::nullopt;
    const auto [v1, v2, v3] = model->getVignetting();
    return lensDBEntry::Vignetting{v1, v2, v3};
}

GroupLens::GroupLens(PanoramaBase& panorama, int group)
    : panorama_(panorama), group_(group), config_(panorama.options.config)
{
    for (InputImage* image : panorama.images) {
        if (image->stitchParams.alignGroup != group)
            continue;
        // Copied before anything is changed, so the object has to be built before the first edit
        // that restore() should undo.
        members_.push_back({image, image->projection, image->stitchParams});
        // The first placed image stays the reference. If only the second of three is placed, the
        // first is replaced by it and the third is ignored; if none is placed, the last one
        // remains.
        if (!reference_ || !isInPanorama(panorama, *reference_))
            reference_ = image;
    }
}

lensDBEntry GroupLens::values() const
{
    lensDBEntry values;
    if (!reference_)
        return values;
    // The position in the table is the entry's lens type, so a circular fisheye gives 2. Any
    // rectilinear kind keeps the default, 0.
    if (const tLens lens = projectLensType(panorama_); isFisheye(lens))
        values.lensType = int(std::ranges::find(engineLensTypes, lens) - engineLensTypes.begin());
    // The current focal length is that of the first group. The lens of another group, taken at another focal length,
    // has its own, which its images show.
    const double focalLength = group_ == 0
                                   ? panorama_.options.config.focalLength
                                   : focalLengthOf(reference_->projection.orientation.fov, values.lensType).value_or(0);
    // Before matching, or without a usable length, the default of 35 mm stays.
    if (panorama_.status.processingStep >= ProcessingStep::matched && focalLength > 0)
        values.focalLength = focalLength;
    values.distortion = distortionOf(*reference_).value_or(values.distortion);
    values.vignetting = vignettingOf(*reference_).value_or(values.vignetting);
    return values;
}

GroupLens::Automatic GroupLens::automatic() const
{
    return {panorama_.detectFocalLengthAndDistortion(group_), panorama_.detectVignetting(group_)};
}

std::optional<double> GroupLens::fovOf(double focalLength, int lensType) const
{
    if (!reference_)
        return std::nullopt;
    // `lensType` indexes the table unchecked and must be 0, 1 or 2.
    return fieldOfView(panorama_, *reference_, focalLength, engineLensTypes[lensType]);
}

std::optional<double> GroupLens::focalLengthOf(double fov, int lensType) const
{
    if (!reference_)
        return std::nullopt;
    // Film size comes from the options as found. apply() leaves it alone, so this stays the
    // inverse of fovOf().
    const tSize format = formatOf(*reference_);
    return tMath::focalLengthFromHFoV(fov, config_.filmWidth, config_.filmHeight, format.width, format.height,
                                      engineLensTypes[lensType]);
}

void GroupLens::beginChange()
{
    if (auto* multiRow = dynamic_cast<PanoramaMultiRow*>(&panorama_)) {
        multiRow->cancelPreview();
        multiRow->invalidateBlendLayers();
    }
}

void GroupLens::apply(const lensDBEntry& values, Automatic automatic)
{
    // Comes before the first write, so that a running preview is cancelled while the images are
    // still unchanged.
    beginChange();
    panorama_.setDetectFocalLengthAndDistortion(group_, automatic.distortion);
    panorama_.setDetectVignetting(group_, automatic.vignetting);

    // The engine knows three kinds of rectilinear lens; the one that the project came with stays.
    const auto found = static_cast<tLens>(config_.*lensModeOf(panorama_));
    // Judged by the options as found, not the current ones: trying a fisheye and then going back
    // to rectilinear still returns the project's original kind. A project found with a fisheye
    // gets the regular lens instead.
    const bool keepsKind = values.lensType == lensDBEntry::rectilinear && found < tLens::fullFrameFisheye;
    const tLens lens = keepsKind ? found : engineLensTypes[values.lensType];
    panorama_.options.config.*lensModeOf(panorama_) = static_cast<int32_t>(lens);
    panorama_.options.config.focalLength = values.focalLength;

    for (const Member& member : members_) {
        // Computed per image, since the same focal length gives a landscape image another
        // horizontal angle than a portrait one.
        member.image->projection.orientation.fov = fieldOfView(panorama_, *member.image, values.focalLength, lens);
        setModels(*member.image, values, lens);
    }
    // Has to follow the loop, as it passes on what was just written to the images.
    if (auto* multiRow = dynamic_cast<PanoramaMultiRow*>(&panorama_))
        multiRow->transferOrientationAndFlagsToFullsize(/*keepUserFlags=*/true);
}

void GroupLens::restore()
{
    beginChange();
    // Replaces the options as a whole, so changes made to them elsewhere since construction are
    // lost too.
    panorama_.options.config = config_;
    for (const Member& member : members_) {
        // Copied rather than moved, so apply() and restore() can be called again.
        member.image->projection = member.projection;
        member.image->stitchParams = member.stitchParams;
    }
}
