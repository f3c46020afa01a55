#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// Photographs of a known world. Nothing here uses the engine's arithmetic, so results can be judged against it.
namespace vlx::test {

/// x points right, y down and z ahead (yaw 0, pitch 0).
using Direction = std::array<double, 3>;

/// Linear light: red, green, blue.
using Radiance = std::array<double, 3>;

/// Degrees; yaw grows to the right, pitch upwards.
Direction directionAt(double yaw, double pitch);

/// Degrees.
double angleBetween(const Direction& a, const Direction& b);

/// How one photograph is taken. Angles are degrees: yaw to the right, pitch upwards, roll clockwise from behind.
struct Camera {
    int width = 640;
    int height = 480;
    double yaw = 0;
    double pitch = 0;
    double roll = 0;
    double hfov = 60;
    bool fisheye = false;       ///< equidistant instead of rectilinear
    double distortion = 0;      ///< k in r' = r (1 + k r²), r in half diagonals; above 0 is barrel
    double vignetting = 0;      ///< v in light' = light (1 - v r²)^p, r in half diagonals
    double vignettingPower = 1; ///< p in the fall-off of the light; below 1 it steepens towards its end
    double exposure = 0;        ///< EV; +1 doubles the light
    double noise = 1;           ///< standard deviation in 8-bit codes
    double sCurve = 0;          ///< s in c' = c - s sin(2 pi c), c the sRGB code in 0..1: a camera's S-shaped response
    /// Of a cut-out: the size of the frame it was cut from, whose field `hfov`, bend and pose are, and where the
    /// cut-out's first pixel lies in that frame. 0 by 0 for a whole frame.
    int frameWidth = 0;
    int frameHeight = 0;
    double cutX = 0;
    double cutY = 0;

    /// Distance of the image plane, in pixels.
    double focalDistance() const;

    /// The 35 mm equivalent, for 36 mm along the longer side.
    double focalLength35() const;

    /// The direction that the centre of pixel (x, y) sees.
    Direction ray(double x, double y) const;
};

/// `count` copies of `first`, each `step` degrees further to the right.
std::vector<Camera> row(Camera first, int count, double step);

/// A band along the horizon whose view repeats every `period` degrees of yaw, as a fence or a facade does. Degrees.
struct Fence {
    double period = 30;
    double lowestPitch = -15;
    double highestPitch = 15;
};

/// A world of overlapping coloured patches, with corners and blobs at every scale.
class Scene {
public:
    explicit Scene(uint32_t seed = 1) : seed_(seed) {}
    /// The world of `seed` with the view inside `fence` repeated from its first period, yaw 0 to `fence.period`.
    Scene(uint32_t seed, const Fence& fence) : seed_(seed), fence_(fence) {}

    Radiance radiance(const Direction& direction) const;

    /// An sRGB photograph in `QImage::Format_RGB32`.
    QImage photograph(const Camera& camera) const;

    /// The whole sphere, `width` by `width / 2`, with yaw 0 in the middle and the zenith at the top.
    QImage sphere(int width) const;

    /// A cut from an endless flat document; cuts show the same pixels wherever they overlap.
    QImage scan(const QRect& area, double noise = 1) const;

private:
    Radiance solidTexture(const Direction& point) const;

    uint32_t seed_;
    std::optional<Fence> fence_;
};

/// The mean absolute difference per colour channel of two images of one size, in 8-bit codes.
double meanDifference(const QImage& a, const QImage& b);

} // namespace vlx::test
