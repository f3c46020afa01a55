#pragma once

#include "geometry/camera/image_projection.h"
#include "registration/bundle/image_adjustment.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

/// One alignment from scratch. It grows a set of placed images from the strongest pair, best-connected images first,
/// and optimises after every batch. A batch that makes the error jump is undone and retried in smaller groups, down
/// to one pair at a time.
class ImageAdjustment::IncrementalRun {
public:
    IncrementalRun(ImageAdjustment& owner, VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match);

    /// False, with nothing changed, when no pair has inliers.
    bool run(const BundleOptions& options);

private:
    using Pair = VxMatching::MatchingImgPair;
    using Batch = std::vector<int>;

    /// A pair taken from the open list, with the slot to put it back into.
    struct IndexedImagePair {
        Pair* pair;
        size_t index;
    };

    // Growing the set
    bool gridMode() const;
    Pair* findInitialPair();
    /// `fitBend`: the first fit of the pair frees the lens's bend too, not only its length.
    void placeInitialPair(Pair& pair, bool fitBend);
    void placeFirstImage(int number);
    Batch findBestMatches(size_t count) const;
    std::vector<IndexedImagePair> admit(int image);
    void setOntoBestMatchingPartner(double offset);
    /// The turn of the world that brings `image`, held at `start`, onto its placed partner in `link` by their control
    /// points, seen through an equidistant fisheye; none when the points do not fix one.
    std::optional<tmatrix4x4<double>> turnOntoPartner(const Pair& link, int image,
                                                      const _ImageOrientation& start) const;
    void optimise(bool& oneStack);
    /// The images of the set, of a lens narrower than a normal one, that still lie where they were last started beside
    /// a partner.
    std::vector<int> unfitted() const;
    bool isOneStack() const;

    // Adding and checking links. `oneStack`: so far the set has been a single exposure stack.
    void rekursiveAddImages(const Batch& candidates, bool oneStack, bool checkLinks);
    std::vector<IndexedImagePair> addImages(const Batch& candidates, bool oneStack);
    bool checkIndividualPairs(std::span<const double> oldErrors) const;
    bool rmserOverThreshold(size_t addedPairs) const;
    void applyBadLinkHeuristic(Batch candidates, const std::vector<IndexedImagePair>& added, bool oneStack);
    void addImageCheckPairs(int image, bool oneStack);
    /// Whether one of two motions that the points of `pair`, the link last added, hold fits among the images placed so
    /// far, where the whole link made the error jump. Leaves the alignment as it was with the whole link.
    bool oneMotionFits(Pair& pair, bool& oneStack);
    /// Takes the last used pair out of the alignment and sets it aside for offerSetAsideAgain().
    void rejectLastPair();
    /// Once the lenses are fitted as the alignment of all images fits them, by `final`, offers each pair set aside
    /// again, the most trustworthy first, as addImageCheckPairs() offered it, unless the pairs that stand fit as
    /// poorly as a panorama that the job warns of. A pair that still makes the error jump, or that is not offered, is
    /// dropped for good; one that does not stays in the alignment.
    void offerSetAsideAgain(const AdjustOptions& final);
    /// Deletes `pair` from the pairs and the match, and tells the owner that it was dropped.
    void dropForGood(const Pair* pair);

    /// The plain mean of the used pairs' errors.
    double meanUsedPairError() const;
    void backupOrientation();
    void restoreOrientation();
    void reportUsedShare() const;
    const lensImageGroup& lensOf(int image) const;
    double startFov(int image) const;

    ImageAdjustment& owner;
    InputImages& images;
    VxMatching::ImagePairsList& pairs;
    VxMatching::ImageMatch& match;

    std::vector<Pair*> openList;          ///< null where a pair has been taken
    VxMatching::ImagePairsList usedPairs; ///< in the order of use
    std::vector<Pair*> setAside;          ///< rejected while images were added; still in `pairs` and `match`
    std::vector<int> imageSet;            ///< in the order of addition
    std::vector<bool> inSet;              ///< by image number
    std::vector<ImagePlacement> backup;   ///< by position in the set
    /// Each image as it was last started beside a partner; it is unfitted while it lies there.
    std::vector<std::pair<int, _ImageOrientation>> starts;
    bool fisheye = false;

    // The mean of the used pairs' errors after the last optimisation, and before it.
    double averagePairsError = 0;
    double previousAveragePairsError = 0;
};

} // namespace vlx::VxRegistration
