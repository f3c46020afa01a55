/*
 * Turns the parameters of one image, view or map into a record for mapping. The constructor stores
 * its arguments, derives the sizes and then rewrites the parameters that some projections want in
 * another form. ofMap() takes the same path, with a section's bounds in the parameter slots.
 */
#include "geometry/mapping_transform.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxRenderer {

mappingTransform::mappingTransform(tTransformType type, double width, double height, double focal, double param1,
                                   double param2, const tmatrix4x4<double>& matrix,
                                   const VxRegistration::ImageDistortion* distortion, const _CircularCrop* crop,
                                   double param3, double param4, double param5, const mt_M3x3* extra)
    : type(type), width(width), height(height), focal(focal), param1(param1), param2(param2), param3(param3),
      param4(param4), param5(param5), extra(extra ? *extra : mt_M3x3{}), noRotation(false), matrix(matrix),
      distortion(distortion), crop(crop)
{
    // Has to precede the fisheye branch, which divides halfLongSide.
    updateSize();
    if (type == tTransformType::cylindrical) {
        validRange = toRadians(cylindricalMapSectionDeg);
    } else if (type == tTransformType::littlePlanet && param4 > 0) {
        // The inverse mapping wants the stereographic scale; the forward one finds the angle in param5.
        this->param5 = param4;
        // Here param4 is the argument, which the member does not change. The clamp keeps the
        // tangent positive and finite; 90 degrees gives 1 / (4 * 1) = 0.25.
        this->param4 = 1 / (4 * std::tan(std::clamp(param4, toRadians(1), toRadians(179.5)) / 2));
    } else if (type == tTransformType::pannini) {
        panniniMatrix = rotationY(param1) * rotationX(param2);
    } else if (isFisheye(type) && param4 != 0) {
        // Overrides the focal passed in, which stays only for an edge angle of 0. A half long side
        // of 1000 at 45 degrees gives 1000.
        this->focal = halfLongSide / std::tan(std::clamp(param4, toRadians(1), toRadians(85)));
        if (type == tTransformType::fisheyeOrthographic)
            this->param4 = std::min(halfPi, param4);
    }
}

mappingTransform mappingTransform::ofMap(tTransformType type, double width, double height, const tFOVSection& section,
                                         const tmatrix4x4<double>& matrix)
{
    return {type,    width,   height,         0,           section.vStart, section.vEnd, matrix,
            nullptr, nullptr, section.hStart, section.hEnd};
}

void mappingTransform::updateSize()
{
    // A size of 4000 x 3000 gives the centre (1999.5, 1499.5) and a half diagonal of 2500.
    centreX = (width - 1) / 2;
    centreY = (height - 1) / 2;
    halfShortSide = std::min(width, height) / 2;
    halfLongSide = std::max(width, height) / 2;
    halfDiagonal = std::sqrt(width * width + height * height) / 2;
    invHalfDiagonal = 1 / halfDiagonal;
}

} // namespace vlx::VxRenderer
