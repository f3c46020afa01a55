#pragma once

#include "core/threads/progress.h"
#include "registration/matching/matching_img_pair.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vlx {
class GridAlign;
}

namespace vlx::VxMatching {

/// Owns the verified image pairs of a panorama and knows their largest connected set. Not thread-safe.
class ImageMatch {
public:
    /// `images` must outlive this object.
    explicit ImageMatch(const InputImages& images) : images_(&images) {}

    /// Replaces all pairs by those that the neighbour slots of the features (see FeatureMatch) bear out, each
    /// thinned to `maxControlPoints`, and rebuilds the set. With an enabled `grid` only neighbouring cells are tried.
    void matchImages(const GridAlign* grid, int maxControlPoints, bool fisheye, const _REGISTRATION_CONFIG& config,
                     const _tprogress_info* progress = nullptr, const std::function<void(double)>& report = {});

    /// Finds the largest connected set again and updates its errors. Call it after pairs were added or deleted.
    void createSets();
    /// The connected set with the most images, of those the one with the most pairs; null when there is no pair. The
    /// caller may edit the list.
    ImagePairsList* getLargestImgSet() { return largestSet_.get(); }
    const ImagePairsList* getLargestImgSet() const { return largestSet_.get(); }
    /// All pairs, those outside the largest set included.
    const ImagePairsList& getPairsList() const { return pairs_; }
    /// The pair that joins two images in either order, or null.
    MatchingImgPair* getMatchingPair(int i, int j) const;

    /// Appends a pair; it joins the set with the next createSets(). This and insertMatchingImgPair() fill in the
    /// cameras that the images' files name (MatchingImgPair::camera1) and which images are whole frames
    /// (setWholeFrames()).
    MatchingImgPair* addMatchingImgPair(std::unique_ptr<MatchingImgPair> pair);
    /// Puts a pair at `place` in the list of all pairs, at its end where the list is shorter. Of two sets with as
    /// many images and pairs, createSets() takes the one whose first pair is listed first for the largest.
    MatchingImgPair* insertMatchingImgPair(size_t place, std::unique_ptr<MatchingImgPair> pair);
    /// Takes the images `numbers`, by their numbers in the list of all images, for whole frames of a camera of their
    /// own from now on, in every pair and in those added later (MatchingImgPair::wholeFrame1), and no others; an
    /// empty list takes none. Kept until it is called again, also when the pairs are matched anew.
    void setWholeFrames(std::vector<int> numbers);
    /// The images that setWholeFrames() named, in increasing order.
    const std::vector<int>& wholeFrames() const { return wholeFrames_; }
    /// Destroys a pair and takes it out of the pair list and of the largest set, so do not iterate over either.
    void deletePair(const MatchingImgPair* pair);
    /// Destroys all pairs and the set.
    void clearMatchingImgPairs();
    /// Puts the pairs of the pair list in the order in which `order` names their images, first to first, as where
    /// pairs deleted and made anew come back to their places; pairs that it does not name follow in their order.
    void orderPairsAs(const std::vector<std::pair<int, int>>& order);

    bool writeMatchingPairs(BinaryWriter& out) const;
    /// Replaces the pairs by those of a project file and rebuilds the set; the images must be in the list already.
    /// A damaged block gives false and leaves no pairs.
    bool readMatchingPairs(BinaryReader& in, int fileVersion);

    /// Searches neighbours between the two images of `pair` alone and makes them its candidates.
    void featureMatchGridPair(MatchingImgPair& pair, const _REGISTRATION_CONFIG& config) const;

    /// Links that one image may keep inside its exposure stack, and to other stacks.
    static constexpr int getMaxIntraStackLinks() { return 4; }
    static constexpr int getMaxInterStackLinks() { return 6; }
    /// The candidate pairs with most feature links that are verified for each image; enough to fill its links
    /// twice over, which leaves room for candidates that fail.
    static constexpr int candidatesPerImage() { return 2 * (getMaxIntraStackLinks() + getMaxInterStackLinks()); }
    /// The candidate pairs with most feature links that are verified between two groups of images which the
    /// candidates of each image leave apart, as many as one image has.
    static constexpr int candidatesBetweenGroups() { return candidatesPerImage(); }

    /// Number of candidate matches between two images; one found from both sides counts once.
    static int countCommonFeatures(const InputImages& images, int i, int j);
    /// Enough of the matches inside the overlap agree, and they are spread widely enough.
    static bool sufficientInliers(const MatchingImgPair& pair);
    /// In both images the inliers span more than a tenth of the width or of the height.
    static bool sufficientInlierDistribution(const MatchingImgPair& pair);
    static int numberOfImagesInSet(const ImagePairsList& set) { return static_cast<int>(set.imageIndices().size()); }

private:
    void nameCameras(MatchingImgPair& pair) const;

    const InputImages* images_;
    std::vector<int> wholeFrames_;
    std::vector<std::unique_ptr<MatchingImgPair>> owned_;
    ImagePairsList pairs_;
    std::unique_ptr<ImagePairsList> largestSet_;
};

/// The connected components of `list`, each in depth-first order. Sets `inSet` of every pair.
std::vector<ImagePairsList> detectPairGraphs(const ImagePairsList& list);

} // namespace vlx::VxMatching
