#pragma once

#include "core/math/rect.h"
#include "geometry/mapping_transform.h"

namespace vlx {

/// The pinhole camera through which the sphere of images is looked at.
///
/// Its own angles are degrees and its pitch counts upwards. The static functions work in radians unless they say
/// otherwise. Hit tests against source images are in render/overlap/.
class VirtualCamera {
public:
    static constexpr double nearPlane = 1;
    static constexpr double farPlane = 1e7;

    /// Looks at yaw 180 with a field of view of 115 degrees, as far as the limits allow.
    VirtualCamera(double minFov, double maxFov);

    /// Brings yaw into [0, 360] and holds pitch and field of view within their limits.
    void setCamera(double yaw, double pitch, double roll, double fov);
    void setDstSize(int width, int height);
    tViewDirection view() const { return {yaw, pitch, roll, fov}; }

    /// World to camera space, and back. The roll turns about the world's z axis.
    static tmatrix4x4<double> getCameraTransform(const tvec4<double>& position, double yaw, double pitch, double roll);
    static tmatrix4x4<double> getInverseCameraTransform(const tvec4<double>& position, double yaw, double pitch,
                                                        double roll);
    tmatrix4x4<double> getCameraMatrix() const;
    tmatrix4x4<double> getInverseCameraMatrix() const;

    /// Image to world space, and back. The roll turns about the image's own axis. Pass `{}` for the origin.
    static tmatrix4x4<double> getWorldTransform(const tvec4<double>& position, double yaw, double pitch, double roll);
    static tmatrix4x4<double> getInverseWorldTransform(const tvec4<double>& position, double yaw, double pitch,
                                                       double roll);
    /// The normalised angles from which getWorldTransform() builds `matrix`.
    static void getWorldAngles(const tmatrix4x4<double>& matrix, double& yaw, double& pitch, double& roll);

    /// Turns the frame about `axis` by `angle`, so points turn by -angle. The identity for a null axis.
    static tmatrix4x4<double> getRotationAroundU(const tvec4<double>& axis, double angle);

    /// `aspect` is height / width.
    static tmatrix4x4<double> getPerspectiveTransform(double fov, double aspect);
    static tmatrix4x4<double> getInversePerspectiveTransform(double fov, double aspect);

    /// Clip space to screen pixels, and back. A point with w = 0 is invisible and becomes all -1.
    void transform2ScreenCoord(tvec4<double>& v) const;
    void transform2ScreenCoordInverse(tvec4<double>& v) const;

    /// Each cuts a segment in place and returns whether a visible piece remains.
    static bool clipLine(_tpointd& a, _tpointd& b, int width, int height);
    bool clipLineScreen(tvec4<double>& a, tvec4<double>& b) const; ///< w becomes 1 if visible, else -1.
    static bool clipLine3D(tvec4<double>& a, tvec4<double>& b);    ///< Between the near and the far plane.

    /// The view as a destination. With `noRotation` the source's matrix must carry the camera matrix.
    VxRenderer::mappingTransform getMapping(int width, int height, bool noRotation) const;
    VxRenderer::mappingTransform getInverseMapping(int width, int height) const;
    static VxRenderer::mappingTransform getMapping(int width, int height, const tViewDirection& view, bool noRotation);
    static VxRenderer::mappingTransform getInverseMapping(int width, int height, const tViewDirection& view);
    /// The same with vertical lines kept vertical; the correction fades out between 50 and 60 degrees of pitch.
    VxRenderer::mappingTransform getKeystoneMapping(int width, int height, bool noRotation) const;
    VxRenderer::mappingTransform getInverseKeystoneMapping(int width, int height) const;

    static double hfov2vfov(double hfov, double width, double height);
    static double vfov2hfov(double vfov, double width, double height);
    static double hfov2diagfov(double hfov, double width, double height);
    static double diagfov2hfov(double diagonalFov, double width, double height);
    /// In degrees, for a focal length in millimetres of the 35 mm format; 1 for a focal length of 0.
    static double focalLengthToHFov(int width, int height, double focalLength);
    /// Moves the lower edge of a spherical section so that its pixels are square. Other types are left alone.
    static void fixAspectRatio(double width, double height, tFOVSection& section, tTransformType type);
    static void getSinCos(double degrees, double& sine, double& cosine);

    /// The same orientation with pitch within a quarter turn and yaw and roll in [0, full turn).
    /// Angles that are not finite become 0.
    static void normalizeYPR(double& yaw, double& pitch, double& roll);
    static void normalizeYPR_deg(double& yaw, double& pitch, double& roll);

    /// Yaw in (-3 pi / 2, pi / 2] and pitch, growing downwards, of a direction.
    static void vectorAngles(const tvec4<double>& v, double& yaw, double& pitch);
    /// The unit direction (w = 0) seen at a screen pixel.
    tvec4<double> pixelToDirection(_tpointd pixel) const;
    /// Its yaw in [0, 2 pi) and its pitch, growing downwards.
    void getDirectionAt(_tpointd pixel, double& yaw, double& pitch) const;

    double pitch = 0;
    double yaw = 180;
    double roll = 0;
    double fov = 115;
    double minFov;
    double maxFov;
    int dstWidth = 0;
    int dstHeight = 0;
};

} // namespace vlx
