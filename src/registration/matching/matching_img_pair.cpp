/*
 * Sets up image pairs, takes in candidates and hand-set control points, and computes the figures
 * that rank and judge links. Candidates go into `featurePairs`, while offsets and errors are
 * computed from `inliers`, and link strength from the separate `inlierCount`. Adding a point can
 * raise that count but deleting one leaves it, so strength and point list may differ. The list
 * type works through borrowed pointers, so updating its errors also writes into the pairs.
 */
#include "registration/matching/matching_img_pair.h"

#include "core/expects.h"
#include "photo/input_images.h"
#include "registration/matching/feature_links.h"

#include <set>

namespace vlx::VxMatching {
namespace {

tpoint fullSize(const InputImage& image)
{
    return {image.fullImage->width(), image.fullImage->height()};
}

double focalDistance(const InputImage& image)
{
    return image.projection.planeDistance(image.fullImage->dimension());
}

// The zero count is caught first, because 0 / 0 would give NaN and spread into later comparisons.
double rootMean(double sum, size_t count)
{
    return count == 0 ? 0 : std::sqrt(sum / double(count));
}

double squaredErrors(const MatchingImgPair& pair)
{
    double sum = 0;
    for (const _ControlPointPair& point : pair.inliers)
        sum += point.error * point.error;
    return sum;
}

} // namespace

MatchingImgPair::MatchingImgPair(int index1, int index2, tpoint fullSize1, tpoint fullSize2, double focalDistance1,
                                 double focalDistance2, const Lens* lensModel1, const Lens* lensModel2)
    : image1(index1), image2(index2), size1(fullSize1), size2(fullSize2), focal1(focalDistance1), focal2(focalDistance2)
{
    // The pair gets copies of its own, so a later change to an image's lens does not alter them.
    // With one model missing both stay null, which lets other code test for the two together.
    if (lensModel1 && lensModel2) {
        lens1 = std::make_shared<Lens>(*lensModel1);
        lens2 = std::make_shared<Lens>(*lensModel2);
    }
}

MatchingImgPair::MatchingImgPair(const InputImages& images, int index1, int index2)
    : MatchingImgPair(index1, index2, fullSize(*images[index1]), fullSize(*images[index2]),
                      focalDistance(*images[index1]), focalDistance(*images[index2]),
                      images[index1]->projection.lens.get(), images[index2]->projection.lens.get())
{
}

void MatchingImgPair::init_feature_pairs(const InputImages& images)
{
    featurePairs = findFeatureLinks(images, image1, image2);
}

void MatchingImgPair::setCandidates(ControlPoints candidates)
{
    featurePairs = std::move(candidates);
    for (_ControlPointPair& point : featurePairs) {
        point.error = _ControlPointPair::unknownError;
        point.editorFlags = 0;
        point.onHull = false;
    }
}

int MatchingImgPair::addInlier(double x1, double y1, double x2, double y2, bool selected, bool focused)
{
    const auto flags =
        uint8_t((selected ? _ControlPointPair::selectedFlag : 0) | (focused ? _ControlPointPair::focusedFlag : 0));
    inliers.push_back({.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .editorFlags = flags});
    // `inlierCount` may exceed the list after thinning: with 200 counted and 50 kept, the 51st
    // point leaves 200. It rises only once the list outgrows it.
    inlierCount = std::max(inlierCount, int(inliers.size()));
    return int(inliers.size()) - 1;
}

void MatchingImgPair::deleteInlier(int index)
{
    VLX_EXPECTS(index >= 0 && index < std::ssize(inliers));
    inliers.erase(inliers.begin() + index);
}

float MatchingImgPair::weightedInliers() const
{
    constexpr float weakShare = 0.6f;
    // A weak pair with 80 inliers counts 48 and so ranks below a normal one with 50.
    return float(inlierCount) * (weakFlag ? weakShare : 1);
}

bool MatchingImgPair::isStacked() const
{
    constexpr double shareOfDiagonal = 0.05;
    double sum = 0;
    for (const _ControlPointPair& point : inliers)
        sum += std::hypot(point.x1 - point.x2, point.y1 - point.y2);
    // Compares the mean shift with 5% of image 1's diagonal, multiplied out to avoid a division:
    // at 4000 x 3000 the mean must stay below 250 pixels. The strict comparison makes a pair
    // without inliers not stacked, as 0 < 0 is false.
    return sum < shareOfDiagonal * std::hypot(size1.x, size1.y) * double(inliers.size());
}

_tpointd MatchingImgPair::averageInlierOffset() const
{
    _tpointd sum;
    // Signed differences are added, so opposite shifts cancel, unlike the distances in
    // isStacked().
    for (const _ControlPointPair& point : inliers)
        sum = sum + _tpointd{point.x1 - point.x2, point.y1 - point.y2};
    return inliers.empty() ? sum : sum * (1 / double(inliers.size()));
}

bool ImagePairsList::containsImage(int image) const
{
    return std::ranges::any_of(pairs, [image](const MatchingImgPair* pair) { return pair->involves(image); });
}

std::vector<int> ImagePairsList::imageIndices() const
{
    std::set<int> indices;
    for (const MatchingImgPair* pair : pairs)
        indices.insert({pair->image1, pair->image2});
    return {indices.begin(), indices.end()};
}

double ImagePairsList::pointsError() const
{
    double total = 0;
    size_t pointCount = 0;
    for (const MatchingImgPair* pair : pairs) {
        total += squaredErrors(*pair);
        pointCount += pair->inliers.size();
    }
    // Each point weighs the same, not each pair: one point with error 3 and three with error 1
    // give sqrt(12 / 4), about 1.73, not the 2 that averaging the pairs' values gives.
    return rootMean(total, pointCount);
}

void ImagePairsList::updateRmsErrors()
{
    for (MatchingImgPair* pair : pairs)
        pair->rmsError = rootMean(squaredErrors(*pair), pair->inliers.size());
    rmsError = pointsError();
}

} // namespace vlx::VxMatching
