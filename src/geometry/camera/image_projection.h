#pragma once

#include "geometry/lens/image_distortion.h"
#include "geometry/mapping_transform.h"

#include <memory>
#include <vector>

namespace vlx {

class BinaryReader;
class BinaryWriter;
struct tImageDimension;

namespace VxRegistration {
class ExposureCorrection;
struct _ImgExposureParams;
} // namespace VxRegistration

namespace VxRenderer {
class Mapper;
}

/// Where an image looks, in degrees; pitch counts upwards and `fov` is horizontal.
/// For a planar image yaw and pitch are shifts in image widths and heights, and `fov` is a scale factor.
struct _ImageOrientation {
    double yaw = 0;
    double pitch = 0;
    double roll = 0;
    double fov = 45;

    friend constexpr bool operator==(const _ImageOrientation&, const _ImageOrientation&) = default;
};

/// The plain values of a tImageProjection.
struct ImagePlacement {
    _CircularCrop crop;
    float transparency = 0; ///< 0 (none) to 1.
    _ImageOrientation orientation;
    double vpYaw = 0; ///< Viewpoint correction: the tilt of the photographed plane in degrees ...
    double vpPitch = 0;
    double vpX = 0; ///< ... and the shift of the camera.
    double vpY = 0;
    double vpZ = 0;
    tTransformType type = tTransformType::rectilinear; ///< Rectilinear (fisheyes too), spherical or planar.
    tResponseType responseType = tResponseType::integer;
};

/// Everything that places one source image in the panorama. Copies own their own lens and exposure models.
/// Mapping records borrow the lens and the crop: they must not outlive this record.
class tImageProjection : public ImagePlacement {
public:
    tImageProjection();
    tImageProjection(const tImageProjection& other);
    tImageProjection& operator=(const tImageProjection& other);
    ~tImageProjection();
    void copy(const tImageProjection& other) { *this = other; }

    /// Back to the default values; the two models are reset and stay.
    void reset();
    /// Pitch into [-90, 90], yaw and roll into [0, 360). Planar images are left alone.
    void normalizeOrientation();

    /// The type of the lens model; regular without one.
    tLens lensType() const { return lens ? lens->lensType() : tLens::regular; }

    void resetExposure();
    void setExposureParams(const VxRegistration::_ImgExposureParams& params);
    /// The exposure block of a project file. Both return whether the stream is still good.
    bool writeExposureParams(BinaryWriter& out) const;
    bool readExposureParams(BinaryReader& in, int version);

    /// The focal distance in pixels.
    static double planeDistance(const tImageDimension& size, double hfovDegrees, tLens lens);
    double planeDistance(const tImageDimension& size) const;
    /// Fields of view in radians.
    static double hfovFromWidthAndDistance(const tImageDimension& size, double distance, tLens lens);
    static double vfovFromHeightAndDistance(const tImageDimension& size, double distance, tLens lens);
    static double dfovFromDimensionAndDistance(const tImageDimension& size, double distance, tLens lens);

    /// From a centred ideal pixel (x, y, 0) of an image plane at `distance` to a world direction, and back.
    tmatrix4x4<double> getImageMatrix(const tImageDimension& size, double distance, bool viewpoint) const;
    tmatrix4x4<double> getInverseImageMatrix(const tImageDimension& size, double distance) const;
    static tmatrix4x4<double> getImageMatrix(const tImageDimension& size, const _ImageOrientation& orientation,
                                             double distance, tTransformType type);
    static tmatrix4x4<double> getInverseImageMatrix(const tImageDimension& size, const _ImageOrientation& orientation,
                                                    double distance, tTransformType type);
    /// Rotation and viewpoint correction alone, with angles in radians.
    static tmatrix4x4<double> getImageMatrix4x4(double yaw, double pitch, double roll, double vpYaw = 0,
                                                double vpPitch = 0, double vpX = 0, double vpY = 0, double vpZ = 0);
    static tmatrix4x4<double> getInverseImageMatrix4x4(double yaw, double pitch, double roll, double vpYaw = 0,
                                                       double vpPitch = 0, double vpX = 0, double vpY = 0,
                                                       double vpZ = 0);

    /// The image as the source of a forward mapping.
    VxRenderer::mappingTransform getMapping(const tImageDimension& size, bool withLens) const;
    VxRenderer::mappingTransform getMapping(const tImageDimension& size, const tmatrix4x4<double>& premultiply,
                                            double distance, bool withLens) const;
    /// The image as the source of an inverse mapping; pass distance 0 to find the pixel that shows a direction.
    VxRenderer::mappingTransform getInverseMapping(const tImageDimension& size, double distance, bool withLens) const;

    /// World directions (not normalised, w = 1). (x, y) is an offset from the image centre.
    static tvec4<double> imgPixelToWorldVector(const VxRenderer::Mapper& mapper, double x, double y);
    tvec4<double> imgPixelToWorldVector(const tImageDimension& size, double x, double y) const;
    void getImgCenter(const tImageDimension& size, tvec4<double>& centre) const;
    void getVertices(const tImageDimension& size, tvec4<double>& topLeft, tvec4<double>& topRight,
                     tvec4<double>& bottomRight, tvec4<double>& bottomLeft) const;
    void getEdgeMiddles(const tImageDimension& size, tvec4<double>& top, tvec4<double>& right, tvec4<double>& bottom,
                        tvec4<double>& left) const;
    /// The world direction (not normalised) in which the point `p` of the image, in pixels from its top left corner,
    /// sees. A fisheye sees past 90 degrees from its axis, where the flat mapping holds its pixels just short of 90
    /// degrees; there the direction keeps the angle that the lens sees, as far as the rim of a circular crop.
    tvec4<double> seenDirection(const tImageDimension& size, const _t2DR& p) const;
    /// The unit direction (w = 0) of the pixel (x + width / 2, y + height / 2).
    tvec4<double> direction(const tImageDimension& size, double x, double y) const;

    /// 4 * `perSide` points along the border, clockwise from the top left corner, drawn in to the circle within which
    /// the lens and its crop are valid.
    void getOutlineSamples(const tImageDimension& size, int perSide, std::vector<_t2DR>& out) const;
    static void getOutlineSamples(int perSide, std::vector<_t2DR>& out, int width, int height,
                                  const VxRegistration::ImageDistortion* lens, const _CircularCrop* crop);

    std::unique_ptr<VxRegistration::ImageDistortion> lens;        ///< Null stands for a regular, perfect lens.
    std::unique_ptr<VxRegistration::ExposureCorrection> exposure; ///< Starts as a default model.
};

/// A perspective projection without a far plane, and its inverse. `aspect` is height / width.
tmatrix4x4<double> getPerspectiveTransform_inf(double fov, double aspect);
tmatrix4x4<double> getInversePerspectiveTransform_inf(double fov, double aspect);

} // namespace vlx
