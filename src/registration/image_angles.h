#pragma once

#include "geometry/camera/image_projection.h"

#include <span>
#include <vector>

namespace vlx {

class InputImage;

/// The mean of angles on the circle, in degrees.
class CircularMean {
public:
    void add(double degrees)
    {
        sine_ += std::sin(toRadians(degrees));
        cosine_ += std::cos(toRadians(degrees));
    }
    /// In -180..180; 0 without any angle.
    double value() const { return toDegrees(std::atan2(sine_, cosine_)); }

private:
    double sine_ = 0;
    double cosine_ = 0;
};

/// The rotation from the frame of an image into the world.
tmatrix4x4<double> rotationOf(const _ImageOrientation& orientation);
/// `orientation` after the world has been turned by `rotation`, with normalised angles.
_ImageOrientation turned(const _ImageOrientation& orientation, const tmatrix4x4<double>& rotation);
/// The unit direction of the optical axis.
tvec3<double> viewingDirection(const _ImageOrientation& orientation);

std::vector<_ImageOrientation> orientationsOf(std::span<InputImage* const> images);
/// Does nothing unless there is one orientation per image.
void setOrientations(std::span<InputImage* const> images, std::span<const _ImageOrientation> orientations);
/// Adds `degrees` to the yaw of every image and normalises the angles.
void shiftYaw(std::span<InputImage* const> images, double degrees);

} // namespace vlx
