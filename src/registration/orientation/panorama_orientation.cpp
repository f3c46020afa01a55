#include "registration/orientation/panorama_orientation.h"

#include "geometry/camera/virtual_camera.h"
#include "photo/input_images.h"
#include "registration/crop/crop_rectangle.h"
#include "registration/image_angles.h"
#include "registration/orientation/jacobi_method.h"
#include "render/projection/renderer.h"

namespace vlx {
namespace {

using Images = PanoramaOrientation::Images;

bool isLandscape(const InputImage* image)
{
    const PanoImage& pixels = image->workImage ? *image->workImage : *image->fullImage;
    return pixels.height() < pixels.width();
}

/// The landscape images when they are the majority, else the others.
Images majorityFormat(Images images)
{
    const bool landscape = 2 * std::ranges::count_if(images, isLandscape) > std::ssize(images);
    std::erase_if(images, [&](const InputImage* image) { return isLandscape(image) != landscape; });
    return images;
}

tvec3<double> horizontalAxis(const tImageProjection& projection, double rollOffset)
{
    const _ImageOrientation& angles = projection.orientation;
    const tmatrix4x4<double> matrix = tImageProjection::getImageMatrix4x4(
        toRadians(angles.yaw), toRadians(angles.pitch), toRadians(angles.roll - rollOffset),
        toRadians(projection.vpYaw), toRadians(projection.vpPitch), projection.vpX, projection.vpY, projection.vpZ);
    return {matrix(0, 0), matrix(1, 0), matrix(2, 0)};
}

/// The second moments of the images' horizontal axes.
tmatrix3x3<double> createCovarianceMatrix(const Images& images, double rollOffset)
{
    auto moments = tmatrix3x3<double>::zero();
    for (const InputImage* image : images) {
        const tvec3<double> axis = horizontalAxis(image->projection, rollOffset);
        const double parts[] = {axis.x, axis.y, axis.z};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                moments(row, column) += parts[row] * parts[column] / double(images.size());
    }
    return moments;
}

} // namespace

PanoramaOrientation::UpVector PanoramaOrientation::computeUpVector(const Images& images, int axis, double rollOffset)
{
    const Images used = majorityFormat(images);
    const tmatrix3x3<double> moments = createCovarianceMatrix(used, rollOffset);
    const auto [values, vectors] = JacobiCyclicMethod(moments);
    if (axis < 0)
        axis = int(values.rend() - std::ranges::min_element(values.rbegin(), values.rend())) - 1;
    return {{vectors(0, axis), vectors(1, axis), vectors(2, axis)}, moments(1, 1), averageRollAngle(used, rollOffset)};
}

double PanoramaOrientation::averageRollAngle(const Images& images, double rollOffset)
{
    CircularMean mean;
    for (const InputImage* image : images)
        mean.add(image->projection.orientation.roll - rollOffset);
    return mean.value();
}

void PanoramaOrientation::applyUpVector(const Images& images, tvec3<double> up)
{
    constexpr tvec3<double> vertical{0, 1, 0};
    if (up.y < 0)
        up = -up;
    transform(images,
              VirtualCamera::getRotationAroundU(homogeneous(cross(up, vertical), 0.0), -angleBetween(up, vertical)));
}

void PanoramaOrientation::transform(const Images& images, const tmatrix4x4<double>& rotation)
{
    for (InputImage* image : images)
        image->projection.orientation = turned(image->projection.orientation, rotation);
}

void PanoramaOrientation::transformArbitrary3D(double yaw, double pitch, double roll)
{
    transform(*selected_, rotationOf({yaw, pitch, roll}));
}

void PanoramaOrientation::transformArbitrary3D(const Images& images, double yaw, double pitch, double roll,
                                               double pivotYaw, double pivotPitch, double pivotRoll)
{
    const tmatrix4x4<double> turn =
        rotationOf({pivotYaw, pivotPitch, pivotRoll}).transposed() * rotationOf({yaw, pitch, roll});
    for (InputImage* image : images) {
        _ImageOrientation& orientation = image->projection.orientation;
        orientation = turned({pivotYaw, pivotPitch, pivotRoll, orientation.fov}, turn * rotationOf(orientation));
    }
}

void PanoramaOrientation::centerImg3D(const InputImage& reference)
{
    transform(*selected_, rotationOf(reference.projection.orientation).transposed());
}

void PanoramaOrientation::centerFirstImg3D()
{
    if (!selected_->empty())
        centerImg3D(*selected_->front());
}

void PanoramaOrientation::centerHorizontal(double targetYaw, bool centre360)
{
    if (selected_->empty())
        return;
    CircularMean meanYaw;
    for (InputImage* image : *selected_) {
        image->projection.normalizeOrientation();
        meanYaw.add(image->projection.orientation.yaw);
    }
    shiftYaw(*selected_, targetYaw - meanYaw.value());
    if (!centre360 || !Renderer::is360Panorama(*selected_))
        return;
    // The mean of the headings of a row that stops short of a full turn by a little lies anywhere: where it laid the
    // images across the seam, they came out as a full turn with their gap inside the picture. The seam belongs in
    // the gap; only images that reach all the way round are centred on the first.
    if (const std::optional<double> unseen = Renderer::unseenHeading(*selected_))
        shiftYaw(*selected_, -*unseen);
    else
        shiftYaw(*selected_, 180 - findFirstInTotalImages().projection.orientation.yaw);
}

const InputImage& PanoramaOrientation::findFirstInTotalImages() const
{
    const auto first = std::ranges::find_first_of(*all_, *selected_);
    return first == all_->end() ? *selected_->front() : **first;
}

tFOVSection PanoramaOrientation::calcCrop(bool limitTilt, ColorManagement* cms, bool detect) const
{
    const double tilt = limitTilt ? 70 : 90;
    tFOVSection section{0, 360, -tilt, tilt};
    if (selected_->empty())
        return section;
    if (detect)
        CropRectangle::detectCropRectangle(*selected_, section, cms);
    else
        Renderer::getValidSection(*selected_, selected_->front()->workImage ? tInputSize::work : tInputSize::full,
                                  section);
    return section;
}

} // namespace vlx
