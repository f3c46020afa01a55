#include "registration/bundle/image_adjustment.h"

#include <algorithm>
#include <vector>

namespace vlx::VxRegistration {

using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

double middleOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace

std::optional<bool> ImageAdjustment::nearerWhereOthersPlace(const ImagePairsList& pairs, const MatchingImgPair& pair,
                                                            const VxMatching::ControlPoints& first,
                                                            const VxMatching::ControlPoints& second) const
{
    // As far apart as the errors of a near object's points and of the far scene beside it are at least; a group that
    // misses by the extra turn of an object leaves the noise of the other far behind.
    constexpr double clearStep = 3;
    const std::vector<int> placed = pairs.imageIndices();
    const auto middleMiss = [&](const VxMatching::ControlPoints& points) {
        MatchingImgPair group = pair;
        group.inliers = points;
        return middleOf(pointMissesOf({group}, placed));
    };
    const double firstMiss = middleMiss(first), secondMiss = middleMiss(second);
    if (clearStep * firstMiss < secondMiss)
        return true;
    if (clearStep * secondMiss < firstMiss)
        return false;
    return std::nullopt;
}

} // namespace vlx::VxRegistration
