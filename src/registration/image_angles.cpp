/*
 * Converts image orientations, kept in degrees, to rotations and directions, and reads or changes
 * the orientations of whole groups of images. The other conversions build on rotationOf, so the
 * order of the angles and the change to radians are settled in one place. The group functions
 * dereference the image pointers unchecked, so none may be null.
 */
#include "registration/image_angles.h"

#include "geometry/camera/virtual_camera.h"
#include "photo/input_image.h"

namespace vlx {

tmatrix4x4<double> rotationOf(const _ImageOrientation& orientation)
{
    return VirtualCamera::getWorldTransform({}, toRadians(orientation.yaw), toRadians(orientation.pitch),
                                            toRadians(orientation.roll));
}

_ImageOrientation turned(const _ImageOrientation& orientation, const tmatrix4x4<double>& rotation)
{
    double yaw, pitch, roll;
    // The rotation stands on the left so that it acts in the world; on the right it would turn
    // around the image's own axes.
    VirtualCamera::getWorldAngles(rotation * rotationOf(orientation), yaw, pitch, roll);
    return {toDegrees(yaw), toDegrees(pitch), toDegrees(roll), orientation.fov};
}

tvec3<double> viewingDirection(const _ImageOrientation& orientation)
{
    // The fourth component of 0 marks a direction, which a translation cannot shift.
    return (rotationOf(orientation) * tvec4<double>{0, 0, 1, 0}).xyz();
}

std::vector<_ImageOrientation> orientationsOf(std::span<InputImage* const> images)
{
    std::vector<_ImageOrientation> orientations;
    for (const InputImage* image : images)
        orientations.push_back(image->projection.orientation);
    return orientations;
}

void setOrientations(std::span<InputImage* const> images, std::span<const _ImageOrientation> orientations)
{
    if (images.size() != orientations.size())
        return;
    for (size_t i = 0; i < images.size(); ++i)
        images[i]->projection.orientation = orientations[i];
}

void shiftYaw(std::span<InputImage* const> images, double degrees)
{
    for (InputImage* image : images) {
        image->projection.orientation.yaw += degrees;
        image->projection.normalizeOrientation();
    }
}

} // namespace vlx
