/*
 * Works out which angles the panorama covers and keeps them in renderedSection. CalcFOV derives
 * them from the size in pixels and the focal length, while an imported panorama takes its width in
 * degrees and its horizon from setImportedPano, which readAndApplyXMPProperties can feed from the
 * image's metadata. Turns applied to an imported panorama are accumulated in importedOrientation,
 * so that replayImportedOrientation can repeat them on freshly loaded pixels.
 */
#include "model/single_row/panorama_single_row.h"

#include "formats/host/image_formats.h"
#include "geometry/camera/virtual_camera.h"
#include "geometry/field_of_view.h"
#include "model/single_row/work_image_edges.h"
#include "registration/orientation/panorama_orientation.h"
#include "registration/placement/xmp_parse.h"

#include <cmath>

namespace vlx::singlerow {
namespace {

bool isFullCircle(double degrees)
{
    // Leaves room for rounding in a stated angle: 359.99995 still closes the circle.
    return degrees >= 359.9999;
}

/// What the film frame corresponds to. Unrolling makes an image narrower, by a quarter at 16 mm.
_tpointd unwarpedSize(const PanoImage& work)
{
    if (const BackupFile& asLoaded = work.fileInfo.tmpFile; work.info.warped)
        return {double(asLoaded.width), double(asLoaded.height)};
    return {double(uncroppedWidth(work)), double(work.height())};
}

tmatrix4x4<double> rotationOf(double yaw, double pitch, double roll)
{
    return VirtualCamera::getWorldTransform({}, toRadians(yaw), toRadians(pitch), toRadians(roll));
}

} // namespace

tTransformType PanoramaSingleRow::rowProjection() const
{
    return options.config.spherical ? tTransformType::spherical : tTransformType::cylindrical;
}

double PanoramaSingleRow::focalLengthInPixels() const
{
    // Zero is returned for an empty row alone; otherwise a zero result becomes 1, so that it can
    // be divided by.
    if (images.empty())
        return 0;
    _tpointd sizes;
    for (const InputImage* image : images)
        sizes = sizes + unwarpedSize(*image->workImage);
    const _panoconfig& config = options.config;
    // Scales the lens's focal length by the ratio of the mean image's diagonal to the film's.
    // Images of 3000 x 2000 on 36 x 24 film with a 50 mm lens give about 4167 pixels. Using
    // diagonals, upright images give the same.
    const double focal = std::hypot(sizes.x, sizes.y) / images.size() /
                         std::max(1.0, std::hypot(config.filmWidth, config.filmHeight)) * config.focalLength;
    return focal != 0 ? focal : 1;
}

bool PanoramaSingleRow::CalcFOV(tPanoEditMode mode)
{
    // Comes first because the layout size is read below, also by CalcFovSrcPano.
    SizeUpdate();
    if (importedPano()) {
        CalcFovSrcPano(mode);
        return true;
    }

    const _panoconfig& config = options.config;
    _tpointd size{double(layoutWidth), double(layoutHeight)};
    if (mode == tPanoEditMode::finish)
        size = cropSize();
    else if (status.processingStep >= ProcessingStep::rendered && config.renderScale > 0)
        size = size * (workScale() / config.renderScale);

    // In a full circle the width is the circumference, so the radius follows from it and the lens
    // data is not needed: 6283 pixels give 1000.
    const double focal = config.is360 ? size.x / twoPi : focalLengthInPixels();
    if (status.processingStep < ProcessingStep::aligned || !(focal > 0))
        return false;

    // On a sphere rows are evenly spaced in angle, on a cylinder they follow the tangent: 1000
    // rows at focal length 1000 are 57.3 degrees or 45.
    const auto angleOf = [&](double rows) {
        return toDegrees(config.spherical ? rows / focal : std::atan(rows / focal));
    };
    // The horizon is a fraction of the height from the top, so angles above it are negative.
    renderedSection = {0, config.is360 ? 360 : toDegrees(size.x / focal), -angleOf(config.horizon * size.y),
                       angleOf((1 - config.horizon) * size.y)};
    return true;
}

void PanoramaSingleRow::CalcFovSrcPano(tPanoEditMode mode)
{
    _panoconfig& config = options.config;
    _tpointd size{double(layoutWidth), double(layoutHeight)};
    config.horizon = importedHorizon;
    renderedSection.hEnd = config.is360 ? 360 : importedHFov;

    // The crop keeps its share of the imported angle: 1500 of 3000 pixels at 180 degrees leave 90.
    // The horizon is measured anew from the crop's top: at half of 1000 rows, with the crop from
    // 100 and 500 high, it is (500 - 100) / 500 = 0.8.
    if (mode == tPanoEditMode::finish && hasCrop() && !images.empty()) {
        const PanoImage& image = *images.workImg(0);
        // The mean of both top corners, since the crop may be tilted.
        const double cropTop = (cropRect.corners[cornerTopLeft].y + cropRect.corners[cornerTopRight].y) / 2;
        size = cropSize();
        renderedSection.hEnd = importedHFov * size.x / image.width();
        config.horizon = (image.height() * importedHorizon - cropTop) / std::max(size.y, 1.0);
    }
    if (size.x > 0)
        tMath::vFovFromhFovAndHorizon(renderedSection, config.horizon, size.x, size.y, rowProjection());
}

void PanoramaSingleRow::setImportedPano(bool on, double hFov, double horizon)
{
    importedPanoFlag = on;
    importedHFov = on ? hFov : 180;
    importedHorizon = on ? horizon : 0.5;
    if (!on)
        return;
    // Only switching on decides about the full circle; switching off returned above and leaves
    // is360 alone.
    options.config.is360 = isFullCircle(hFov);
    if (layoutWidth > 0 && renderedSection.hSpan() > 0)
        tMath::vFovFromhFovAndHorizon(renderedSection, horizon, layoutWidth, layoutHeight, rowProjection());
}

bool PanoramaSingleRow::readAndApplyXMPProperties(const std::wstring& path, std::string& xmp)
{
    // More than this, in degrees, and the image has been cropped or stretched since it was saved.
    constexpr double tolerance = 2;

    const std::string packet = Formats->readXMPData(path.c_str());
    tFOVSection stated;
    int projection = XmpParse::unknownProjection;
    if (XmpParse::getVexloProperties(packet, stated.hStart, stated.hEnd, stated.vStart, stated.vEnd, projection) &&
        stated.hSpan() > 0 && stated.vSpan() > 0 && SizeUpdate().height > 0) {
        options.config.spherical = projection == XmpParse::spherical;
        // Both values invert what CalcFOV does. On a sphere, -30 to 60 degrees puts the horizon at
        // 30 / 90, a third from the top.
        const double focal = layoutWidth / toRadians(stated.hSpan());
        const double horizon = options.config.spherical ? -stated.vStart / stated.vSpan()
                                                        : focal * std::tan(toRadians(-stated.vStart)) / layoutHeight;
        renderedSection = {0, stated.hSpan(), stated.vStart, stated.vEnd};
        setImportedPano(true, stated.hSpan(), horizon);
        // The vertical angles are computed again from the image's actual proportions and compared
        // with the stated ones. If they disagree, the caller gets the raw packet and false.
        CalcFOV(tPanoEditMode::none);
        if (std::abs(renderedSection.vStart - stated.vStart) < tolerance &&
            std::abs(renderedSection.vEnd - stated.vEnd) < tolerance)
            return true;
    }
    xmp = packet;
    return false;
}

bool PanoramaSingleRow::straightenImportedPano()
{
    if (!importedPano() || images.empty())
        return false;
    // Copied first, because levelImportedImage sets the orientation back to level.
    const _ImageOrientation turned = images[0]->projection.orientation;
    if (!levelImportedImage())
        return false;
    // A level image has its yaw at half the width, so that half is taken off. The new turn goes on
    // the left, as it follows those already made, and rotations cannot be swapped.
    importedOrientation = rotationOf(turned.yaw - hFov() / 2, turned.pitch, turned.roll) * importedOrientation;
    return true;
}

void PanoramaSingleRow::replayImportedOrientation(tPanoEditMode mode)
{
    if (images.empty())
        return;
    // The turn applies to the whole image, so the section must be that of the uncropped panorama
    // here; the caller's mode is restored at the end.
    CalcFOV(tPanoEditMode::none);
    _ImageOrientation& orientation = images[0]->projection.orientation;
    orientation = {hFov() / 2, 0, 0, orientation.fov};
    // Without an earlier turn the pixels are left alone, which spares them a resampling.
    if (importedOrientation != tmatrix4x4<double>::identity()) {
        double yaw = 0, pitch = 0, roll = 0;
        VirtualCamera::getWorldAngles(rotationOf(hFov() / 2, 0, 0) * importedOrientation, yaw, pitch, roll);
        orientation = {toDegrees(yaw), toDegrees(pitch), toDegrees(roll), orientation.fov};
        levelImportedImage();
    }
    CalcFOV(mode);
}

/// Turns the pixels as the image's orientation says, and the orientation back to level. False when it was level.
bool PanoramaSingleRow::levelImportedImage()
{
    _ImageOrientation& orientation = images[0]->projection.orientation;
    const _ImageOrientation level{hFov() / 2, 0, 0, orientation.fov};
    if (orientation == level)
        return false;
    const bool done = PanoramaOrientation::applyPanoramaStraightenHorizon(*images[0], tInputSize::work, renderedSection,
                                                                          rowProjection());
    orientation = level;
    return done;
}

} // namespace vlx::singlerow
