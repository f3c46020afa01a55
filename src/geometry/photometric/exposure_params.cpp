#include "geometry/photometric/exposure_params.h"

#include <cmath>

namespace vlx::VxRegistration {

void initFromMetadataEV(std::span<_ImgExposureParams> images)
{
    const auto hasEV = [](const _ImgExposureParams& image) {
        return image.metadataEV != _ImgExposureParams::unknownEV;
    };
    double sum = 0;
    int known = 0;
    for (const _ImgExposureParams& image : images) {
        if (hasEV(image)) {
            sum += image.metadataEV;
            ++known;
        }
    }
    for (_ImgExposureParams& image : images)
        image.exposure = hasEV(image) ? static_cast<float>(std::exp2(sum / known - image.metadataEV)) : 1;
}

} // namespace vlx::VxRegistration
