/*
 * Turns the exposure values of the images' metadata into starting exposure factors, and picks the
 * brackets whose values are complete enough to be used as a whole.
 */
#include "geometry/photometric/exposure_params.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxRegistration {

namespace {

bool hasEV(const _ImgExposureParams& image)
{
    return image.metadataEV != _ImgExposureParams::unknownEV;
}

} // namespace

void initFromMetadataEV(std::span<_ImgExposureParams> images)
{
    double sum = 0;
    int known = 0;
    for (const _ImgExposureParams& image : images) {
        if (hasEV(image)) {
            sum += image.metadataEV;
            ++known;
        }
    }
    // Values 10 and 12 have the mean 11 and give the factors 2 and 0.5. If no value is known, the
    // division by `known` is never reached.
    for (_ImgExposureParams& image : images)
        image.exposure = hasEV(image) ? static_cast<float>(std::exp2(sum / known - image.metadataEV)) : 1;
}

std::vector<std::vector<int>> taggedBrackets(std::span<const _ImgExposureParams> images)
{
    std::vector<std::vector<int>> brackets;
    for (int index = 0; index < std::ssize(images); ++index) {
        const int bracket = images[index].bracket;
        if (bracket < 0)
            continue;
        // Bracket numbers serve as indices, so gaps between them leave empty lists, which the size
        // test below removes.
        if (bracket >= std::ssize(brackets))
            brackets.resize(bracket + 1);
        brackets[bracket].push_back(index);
    }
    std::erase_if(brackets, [&](const std::vector<int>& members) {
        return members.size() < 2 || !std::ranges::all_of(members, [&](int index) { return hasEV(images[index]); });
    });
    return brackets;
}

} // namespace vlx::VxRegistration
