#include "registration/bundle/same_pixels.h"

#include "registration/matching/point_centres.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

namespace vlx::VxRegistration {
namespace {

/// Whether two make-and-model texts name one camera. An editor that re-saves a crop may write its make in capitals.
bool namesOneCamera(const std::string& a, const std::string& b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

using VxMatching::ControlPoints;
using VxMatching::MatchingImgPair;

/// Fewer control points say too little about their spread.
constexpr size_t fewestPoints = 8;
/// Diagonals closer than this, relative to each other, are one size.
constexpr double sizeTolerance = 0.01;
/// Of the logarithm of a spread's ratio: the lengths that the files name judge a pair in place of the pictures alone
/// only where they fit it by so much better. Where a crop's share of its frame comes near the ratio of the two
/// lengths, a cut-out and a reduced copy at the other length show the same pixels per degree, and the pictures'
/// reading stands.
constexpr double clearlyBetter = 0.05;

/// Whether the points of `points` lie turned a quarter in one image of the pair against the other, as a frame stored
/// on its side lies against an upright one: the turn that best lays the one set of points, about its centre, on the
/// other.
bool turnedAQuarter(const ControlPoints& points)
{
    const auto [first, second] = VxMatching::pointCentres(points);
    double along = 0, across = 0;
    for (const auto& point : points) {
        along += (point.x1 - first.x) * (point.x2 - second.x) + (point.y1 - first.y) * (point.y2 - second.y);
        across += (point.x1 - first.x) * (point.y2 - second.y) - (point.y1 - first.y) * (point.x2 - second.x);
    }
    return std::abs(across) > std::abs(along);
}

/// Whether two images are of one size, either of them turned a quarter.
bool ofOneSize(tpoint a, tpoint b)
{
    const auto near = [](int x, int y) { return std::abs(double(x) / y - 1) < sizeTolerance; };
    return (near(a.x, b.x) && near(a.y, b.y)) || (near(a.x, b.y) && near(a.y, b.x));
}

} // namespace

std::vector<int> imagesWithSamePixels(const VxMatching::ImagePairsList& pairs, double diagonal,
                                      const std::vector<double>& named)
{
    const auto lengthOf = [&named](int image) {
        return image >= 0 && size_t(image) < named.size() ? named[size_t(image)] : 0.0;
    };
    std::map<int, double> diagonals;
    std::map<int, tpoint> sizes;
    std::map<int, std::string> cameras;
    std::map<int, bool> wholeFrames;
    for (const MatchingImgPair* pair : pairs) {
        diagonals[pair->image1] = std::hypot(pair->size1.x, pair->size1.y);
        diagonals[pair->image2] = std::hypot(pair->size2.x, pair->size2.y);
        sizes[pair->image1] = pair->size1;
        sizes[pair->image2] = pair->size2;
        cameras[pair->image1] = pair->camera1;
        cameras[pair->image2] = pair->camera2;
        wholeFrames[pair->image1] = pair->wholeFrame1;
        wholeFrames[pair->image2] = pair->wholeFrame2;
    }

    std::map<int, double> scales; ///< pixels per pixel of an image of `diagonal`, of the images judged so far
    /// Of the images judged so far, in pixels of an image of `diagonal`: the width and height of the frame that they
    /// show or show part of, along their own sides.
    std::map<int, _tpointd> frames;
    for (const auto& [image, length] : diagonals)
        if (std::abs(length / diagonal - 1) < sizeTolerance) {
            scales[image] = 1;
            frames[image] = {double(sizes[image].x), double(sizes[image].y)};
        }

    std::vector<int> same;
    for (;;) {
        const MatchingImgPair* strongest = nullptr;
        for (const MatchingImgPair* pair : pairs)
            if (pair->inliers.size() >= fewestPoints &&
                scales.contains(pair->image1) != scales.contains(pair->image2) &&
                (!strongest || pair->inliers.size() > strongest->inliers.size()))
                strongest = pair;
        if (!strongest)
            break;

        const bool firstJudged = scales.contains(strongest->image1);
        const int judged = firstJudged ? strongest->image1 : strongest->image2;
        const int image = firstJudged ? strongest->image2 : strongest->image1;
        const double measured = controlPointSpread(strongest->inliers, firstJudged) /
                                controlPointSpread(strongest->inliers, !firstJudged) * scales[judged];
        const double reduced = diagonals[image] / diagonal;
        const auto miss = [measured](double scale) { return std::abs(std::log(measured / scale)); };
        // A cut-out beside a frame of another setting of the zoom spreads its points in the ratio of their lengths:
        // taken for one setting, a crop of half a 28 mm frame beside 45 mm ones was judged a reduced copy and filed
        // at twice its length. Lengths in units that do not compare, as the real ones of two cameras, fit neither
        // reading as well as the pictures alone do, which then stand.
        const double ownLength = lengthOf(image), judgedLength = lengthOf(judged);
        const double ofLengths = ownLength > 0 && judgedLength > 0 ? ownLength / judgedLength : 1;
        const bool lengthsTell =
            std::min(miss(ofLengths), miss(ofLengths * reduced)) + clearlyBetter < std::min(miss(1), miss(reduced));
        // A cut-out is part of its frame: as it lies against it, it is no wider and no taller. Frames of another
        // camera a little smaller than the largest spread their points as a cut-out's do wherever their lengths in
        // pixels come near; a phone's landscape frames beside a camera's portrait ones were taken for their cut-outs,
        // shared their lens, and the alignment tried no centre off the middle for either.
        _tpointd frame = frames[judged];
        if (turnedAQuarter(strongest->inliers))
            std::swap(frame.x, frame.y);
        const tpoint own = sizes[image];
        // Images larger than those of `diagonal` are the frames where those are cut-outs; no frame that they lie in
        // is known.
        const bool larger = diagonals[image] > diagonal;
        const bool fitsInFrame =
            larger || (own.x <= frame.x * (1 + sizeTolerance) + 1 && own.y <= frame.y * (1 + sizeTolerance) + 1);
        // A crop keeps the camera that its frame's file names, or loses every tag. A frame whose file names another
        // camera than the one it is judged against, or one where that names none, is that camera's own: a camera's
        // 3:2 frames inside a phone's 4:3 ones at nearly the phone's pixels spread their points as cut-outs do, were
        // laid through the phone's lens, and came out torn by half a degree to two.
        const bool ofAnotherCamera = !cameras[image].empty() && !namesOneCamera(cameras[image], cameras[judged]);
        // Where the files name no camera, only an alignment tells: a camera's frames laid through a phone's lens as
        // its cut-outs missed by several times what they miss by through a lens of their own.
        const bool foundWhole = wholeFrames[image];
        const bool keepsPixels = std::isfinite(measured) && measured > 0 && fitsInFrame && !ofAnotherCamera &&
                                 !foundWhole &&
                                 (lengthsTell ? miss(ofLengths) < miss(ofLengths * reduced) : miss(1) < miss(reduced));
        scales[image] = keepsPixels ? 1 : reduced;
        frames[image] = keepsPixels && !larger ? frame : _tpointd{own.x / scales[image], own.y / scales[image]};
        if (keepsPixels)
            same.push_back(image);
    }
    // Frames of one size are one camera's, and are read alike, as most of them read: beside a camera whose pixels
    // span a degree within a tenth of a phone's, the two readings lie closer than a pair's points tell them apart, and
    // two of a camera's nine frames, taken for cut-outs of the phone's, shared its lens while the others had their own.
    const auto whole = [&](int image) { return std::abs(diagonals[image] / diagonal - 1) < sizeTolerance; };
    const auto keeping = [&same](int image) { return std::ranges::find(same, image) != same.end(); };
    std::vector<int> told;
    for (const auto& [image, scale] : scales) {
        if (whole(image))
            continue;
        int kept = 0, coarser = 0;
        for (const auto& [other, otherScale] : scales)
            if (!whole(other) && ofOneSize(sizes[image], sizes[other]))
                ++(keeping(other) ? kept : coarser);
        if (kept > coarser || (kept == coarser && keeping(image)))
            told.push_back(image);
    }
    return told;
}

std::vector<int> cutOutsOfLargestFrames(const VxMatching::ImagePairsList& pairs, const std::vector<double>& named)
{
    double largest = 0;
    for (const MatchingImgPair* pair : pairs)
        largest =
            std::max({largest, std::hypot(pair->size1.x, pair->size1.y), std::hypot(pair->size2.x, pair->size2.y)});
    return imagesWithSamePixels(pairs, largest, named);
}

double controlPointSpread(const ControlPoints& points, bool inImage2)
{
    double x = 0, y = 0;
    for (const auto& point : points) {
        x += inImage2 ? point.x2 : point.x1;
        y += inImage2 ? point.y2 : point.y1;
    }
    x /= double(points.size());
    y /= double(points.size());
    double sum = 0;
    for (const auto& point : points)
        sum += std::pow((inImage2 ? point.x2 : point.x1) - x, 2) + std::pow((inImage2 ? point.y2 : point.y1) - y, 2);
    return std::sqrt(sum / double(points.size()));
}

} // namespace vlx::VxRegistration
