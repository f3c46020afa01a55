#pragma once

#include "core/math/rect.h"
#include "photo/options/registration_config.h"
#include "registration/control_point.h"
#include "registration/matching/ransac_options.h"
#include "registration/matching/sphere_consensus.h"

#include <memory>
#include <string>
#include <vector>

namespace vlx {
class BinaryReader;
class BinaryWriter;
class InputImages;
namespace VxRegistration {
class ImageDistortion;
}
} // namespace vlx

namespace vlx::VxMatching {

/// How far a pair's own control points place its images, as the last bundle adjustment found them against the others.
enum class LinkStanding {
    placing,
    outvoted,  ///< at odds with the others, as on a near object, so that only the others place the images
    undecided, ///< in two groups, as on a near object and on the far scene, and the others told neither apart
};

/// Two source images and what is known about their overlap. Copies are independent of each other.
class MatchingImgPair {
public:
    using Lens = VxRegistration::ImageDistortion;
    static constexpr double unknownError = -1.0;

    /// A pair without points. The lens models are copied, but only when both are given.
    MatchingImgPair(int index1, int index2, tpoint fullSize1, tpoint fullSize2, double focalDistance1,
                    double focalDistance2, const Lens* lensModel1 = nullptr, const Lens* lensModel2 = nullptr);
    /// A pair without points that takes sizes, focal distances and lens models from two images of a list.
    MatchingImgPair(const InputImages& images, int index1, int index2);

    /// Reads one record of a project file of the given format version; null when it is damaged or names an image
    /// outside 0..`imageCount` - 1.
    static std::unique_ptr<MatchingImgPair> readFromStream(BinaryReader& in, int fileVersion, int imageCount);
    /// Candidates and flags other than `inSet` are not stored. False when the stream has failed.
    bool writeToStream(BinaryWriter& out) const;

    /// Makes the candidates from the neighbour slots of the features of images `image1` and `image2` of the list
    /// that was last searched. Only reads the features.
    void init_feature_pairs(const InputImages& images);
    /// Takes over candidates found in another way, with their errors and flags cleared.
    void setCandidates(ControlPoints candidates);

    /// Replaces `inliers` by the candidates that agree on one motion, and sets `overlapPairCount`. The result
    /// depends only on the pair, never on the number of threads.
    void ransacFiltration(const _REGISTRATION_CONFIG& config, const VerificationOptions& options = {});
    /// Whether one turn of the camera, through a lens of any focal length and bend, places most of the inliers as
    /// closely as the verification's homography must (see shareFittingOneTurn()).
    bool inliersFitOneTurn(const _REGISTRATION_CONFIG& config) const;
    /// Where no turn of the camera fits the motion that ransacFiltration() found, as where like parts of an object
    /// near the camera matched a period apart, replaces `inliers` by the motion of one turn among the candidates left
    /// out, with its `overlapPairCount`, or clears them where none is found. False where it replaced them: the
    /// candidates left out then still hold the motion set aside, which is no second motion. Sets `turnRefitted`
    /// where the motion of one turn came from the candidates left out.
    bool keepMotionOfOneTurn(const _REGISTRATION_CONFIG& config, const VerificationOptions& options = {});
    /// Adds to `inliers`, those of a motion found by ransacFiltration(), the candidates of a second motion where those
    /// left out agree on one as clearly as a good link's do. An object near a camera that did not turn about its lens
    /// moves between the two images otherwise than the far scene behind it; only the alignment of all images can tell
    /// which of the two groups is the far scene. Marks the added ones as `secondMotion`; leaves `overlapPairCount` as
    /// the first motion set it.
    void addSecondMotion(const _REGISTRATION_CONFIG& config, const VerificationOptions& options = {});
    /// Replaces `inliers` by the candidates that one shift and turn explain at nearly the same scale in both images,
    /// as between scans of one flat original at one resolution, and sets `overlapPairCount`. Repeated words and rules
    /// can agree on a motion at another scale, which the verification of photographs, taken through a zoom,
    /// accepts.
    void scanFiltration(const _REGISTRATION_CONFIG& config);
    /// Replaces `inliers` by the candidates that one turn of the sphere explains, for two circular fisheyes of
    /// `circle1` and `circle2` (full-size pixels), and sets `overlapPairCount`.
    void sphereFiltration(const ImageCircle& circle1, const ImageCircle& circle2);
    /// The inliers that make a link credible when `overlapCount` candidates lie inside the overlap.
    static constexpr double requiredInliers(int overlapCount) { return 0.22 * overlapCount + 5; }
    /// Thins the inliers to `maxPoints` (0: no limit) while keeping the area they cover. With both rectangles
    /// given, points outside them (bounds inclusive) are dropped first.
    void areaFiltration(int maxPoints, const trect* rect1 = nullptr, const trect* rect2 = nullptr);

    /// Appends a control point set by hand and returns its index.
    int addInlier(double x1, double y1, double x2, double y2, bool selected = false, bool focused = false);
    /// `index` must name an inlier. Never lowers `inlierCount`.
    void deleteInlier(int index);

    /// The strength of the link: `inlierCount`, lowered for a weak pair.
    float weightedInliers() const;
    /// The control points coincide so closely that both images show the same view.
    bool isStacked() const;
    /// Mean of the position in image 1 minus the position in image 2; (0, 0) without inliers.
    _tpointd averageInlierOffset() const;
    bool involves(int image) const { return image1 == image || image2 == image; }
    bool joins(int a, int b) const { return (image1 == a && image2 == b) || (image1 == b && image2 == a); }
    bool weak() const { return weakFlag; }
    void setWeak(bool weak) { weakFlag = weak; }

    bool inSet = false; ///< Taken into a connected set by the last search for sets.
    int image1;
    int image2;
    tpoint size1; ///< Full-size width and height.
    tpoint size2;
    double focal1; ///< Focal distance in pixels.
    double focal2;
    /// The make and model that each image's file names, as one text; empty where it names none. Not stored with the
    /// project: ImageMatch fills them in from the images.
    std::string camera1;
    std::string camera2;
    /// Each image is a whole frame of a camera of its own, as an alignment through the lens of larger frames found
    /// it, however its points spread: no cut-out of those frames. Not stored with the project: ImageMatch fills them
    /// in (ImageMatch::setWholeFrames()).
    bool wholeFrame1 = false;
    bool wholeFrame2 = false;
    int inlierCount = 0;        ///< Number of control points before thinning.
    int overlapPairCount = 0;   ///< Candidates that the verified motion puts inside the overlap, inliers included.
    ControlPoints featurePairs; ///< Candidate matches.
    ControlPoints inliers;      ///< Control points.
    double rmsError = unknownError;
    bool weakFlag = false;
    bool stacked = false; ///< Both images belong to one exposure stack.
    bool gridNeighbours = false;
    LinkStanding standing = LinkStanding::placing; ///< not stored with the project
    /// Placing, the pair keeps only the far scene beside a near object whose points the alignment left out, so that
    /// the object may show a step at the seam; not stored with the project.
    bool nearObjectLeftOut = false;
    /// Placing, all its points lie on a near object, and no other way of links joins its images but over pairs like
    /// it, as two objects that each fill an overlap of a ring leave it, so that only the objects place them; not
    /// stored with the project.
    bool nearObjectAlone = false;
    /// The inliers are a motion of one turn found among the candidates left where the motion found first fitted no
    /// turn (see keepMotionOfOneTurn()): the far scene beside a near object, or another copy of a part of it that
    /// repeats, which the alignment of the other pairs tells apart; not stored with the project.
    bool turnRefitted = false;
    std::shared_ptr<const Lens> lens1; ///< Snapshots of the lens models; both set or both null.
    std::shared_ptr<const Lens> lens2;
};

/// An ordered selection of pairs, such as one connected set. It borrows the pairs; copies share them.
struct ImagePairsList {
    std::vector<MatchingImgPair*> pairs;
    double rmsError = 0; ///< Over the control points of all pairs.

    void push_back(MatchingImgPair* pair) { pairs.push_back(pair); }
    int size() const { return static_cast<int>(pairs.size()); }
    bool empty() const { return pairs.empty(); }
    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }

    bool containsImage(int image) const;
    /// The images that the pairs name, each once, in increasing order.
    std::vector<int> imageIndices() const;
    /// The root mean square of the errors of the control points of all pairs (0 without any), as updateRmsErrors()
    /// sets `rmsError`; changes nothing.
    double pointsError() const;
    /// Computes `rmsError` of every pair and of the list from the errors of the control points (0 without any).
    void updateRmsErrors();
};

} // namespace vlx::VxMatching
