#include "registration/orientation/panorama_orientation.h"

#include "geometry/camera/virtual_camera.h"
#include "photo/input_images.h"
#include "registration/crop/crop_rectangle.h"
#include "registration/image_angles.h"
#include "registration/orientation/jacobi_method.h"
#include "render/projection/renderer.h"

#include <limits>
#include <optional>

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

/// Adds the second moments of `axis` divided by `count`, which takes them off again where it is negative.
void addMoments(tmatrix3x3<double>& moments, const tvec3<double>& axis, double count)
{
    const double parts[] = {axis.x, axis.y, axis.z};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            moments(row, column) += parts[row] * parts[column] / count;
}

/// The second moments of the images' horizontal axes.
tmatrix3x3<double> createCovarianceMatrix(const Images& images, double rollOffset)
{
    auto moments = tmatrix3x3<double>::zero();
    for (const InputImage* image : images)
        addMoments(moments, horizontalAxis(image->projection, rollOffset), double(images.size()));
    return moments;
}

/// The principal axis of least moment.
tvec3<double> leastAxis(const tmatrix3x3<double>& moments, double& moment)
{
    const auto [values, vectors] = JacobiCyclicMethod(moments);
    const int axis = int(std::ranges::min_element(values) - values.begin());
    moment = values[size_t(axis)];
    return {vectors(0, axis), vectors(1, axis), vectors(2, axis)};
}

/// The images less one whose horizontal axis stands nearly along the up that all the others agree on, as a frame
/// that was stored a quarter turned without a tag, or with a wrong one: its roll tells how it was stored, not how
/// the camera was held, and taken with the others it tips their plane by up to half a turn's worth. Square frames
/// do not show it by their shape. Such a frame is told only where the images together lie far from level, the
/// others lie level, and they look at the horizon of that up, as the cameras of a rig do; frames that agree and a
/// camera held diagonally keep every image.
Images withoutFrameTurnedFromOthers(Images images, double rollOffset)
{
    constexpr size_t fewest = 3;          // two that agree and the one turned
    constexpr double farFromLevel = 0.03; // a mean squared rise of the axes: beyond some ten degrees of the hand
    constexpr double level = 0.01;        // the others, within about six degrees
    constexpr double alongUp = 0.87;      // the cosine of 30 degrees: a quarter turn, give or take a hand's tilt
    constexpr double nearHorizon = 0.5;   // the sine of 30 degrees, of the others' views
    if (images.size() < fewest)
        return images;
    std::vector<tvec3<double>> axes, views;
    auto moments = tmatrix3x3<double>::zero();
    for (const InputImage* image : images) {
        axes.push_back(horizontalAxis(image->projection, rollOffset));
        views.push_back(viewingDirection(image->projection.orientation));
        addMoments(moments, axes.back(), 1);
    }
    const double count = double(images.size());
    double moment = 0;
    leastAxis(moments, moment);
    if (moment <= farFromLevel * count)
        return images;
    std::optional<size_t> turned;
    double offHorizon = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < images.size(); ++i) {
        tmatrix3x3<double> others = moments;
        addMoments(others, axes[i], -1);
        const tvec3<double> up = leastAxis(others, moment);
        if (moment > level * (count - 1) || std::abs(dot(axes[i], up)) < alongUp)
            continue;
        double off = 0;
        bool atHorizon = true;
        for (size_t j = 0; j < images.size(); ++j)
            if (j != i) {
                const double rise = dot(views[j], up);
                atHorizon = atHorizon && std::abs(rise) <= nearHorizon;
                off += rise * rise;
            }
        if (atHorizon && off < offHorizon) {
            offHorizon = off;
            turned = i;
        }
    }
    if (turned)
        images.erase(images.begin() + std::ptrdiff_t(*turned));
    return images;
}

} // namespace

PanoramaOrientation::UpVector PanoramaOrientation::computeUpVector(const Images& images, int axis, double rollOffset)
{
    const Images used = withoutFrameTurnedFromOthers(majorityFormat(images), rollOffset);
    const tmatrix3x3<double> moments = createCovarianceMatrix(used, rollOffset);
    const auto [values, vectors] = JacobiCyclicMethod(moments);
    if (axis < 0)
        axis = int(values.rend() - std::ranges::min_element(values.rbegin(), values.rend())) - 1;
    return {{vectors(0, axis), vectors(1, axis), vectors(2, axis)}, moments(1, 1), averageRollAngle(used, rollOffset)};
}

PanoramaOrientation::Images PanoramaOrientation::turnedFromOthers(const Images& images)
{
    constexpr double turned = 0.87; // the sine of 60 degrees
    constexpr double level = 0.5;   // the sine of 30 degrees
    Images found;
    for (InputImage* image : images) {
        const double rise = std::abs(horizontalAxis(image->projection, 0).y);
        if (rise > level && rise <= turned)
            return {};
        if (rise > turned)
            found.push_back(image);
    }
    if (3 * found.size() > images.size())
        return {};
    return found;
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
