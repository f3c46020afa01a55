#pragma once

#include "registration/matching/matching_img_pair.h"

#include <array>
#include <optional>

namespace vlx {

class PanoramaMultiRow;

/// One control point.
struct _kp_key_info {
    int key = -1;                     ///< its index in its link
    std::array<_tpointd, 2> position; ///< in the link's first and second image, in full-size pixels
    double deviation = -1;            ///< not positive while none has been computed
    bool focused = false;
    bool selected = false;
};

/// One link between two images.
struct _kp_edge_info {
    int edge = -1; ///< its index in the model
    std::array<int, 2> image{-1, -1};
    int keypointCount = 0;
    double deviation = -1; ///< negative while none has been computed
};

/// The editor's own copy of a panorama's links, which reaches the panorama only through writeBack().
/// Links (`edge`) and their points (`key`) are addressed by position, so a removal shifts all later ones. An edge of
/// -1, which findEdge() answers for two images without a link, has no points: the queries answer as for a missing
/// link and the changes leave everything as it is. Any other edge must be below numEdges(), and a key below
/// numKeypoints(edge), except where -1 is allowed; the queries alone also take keys that the link does not have.
class KeypointEditorMgr {
public:
    using MatchingImgPair = VxMatching::MatchingImgPair;

    explicit KeypointEditorMgr(PanoramaMultiRow& panorama);

    /// Starts afresh from the panorama's links.
    void reload();
    /// Replaces the panorama's links by these, after removeInsufficientEdges(), without the editor's focus and
    /// selection; stops the panorama's preview and finds its largest linked set of images again. `modified` stays.
    void writeBack();

    int numEdges() const { return int(pairs_.size()); }
    int numKeypoints(int edge) const;
    /// The link between two images in either order, or -1.
    int findEdge(int imageA, int imageB) const;
    /// The defaults of the record for edge -1.
    _kp_edge_info getEdgeInfo(int edge) const;
    /// Nothing for a key that the link does not have.
    std::optional<_kp_key_info> getKeypointInfo(int edge, int key) const;
    std::optional<_kp_key_info> getFocusedKeypoint(int edge) const;
    std::vector<_kp_key_info> keypoints(int edge) const;
    /// For the engine's searches, which change the pairs in place; such changes leave `modified` as it is.
    VxMatching::ImagePairsList pairs() const;

    // Focus and selection do not count as modifications. A link has at most one focused point.
    /// -1 leaves the link without a focus.
    void setKeypointFocused(int edge, int key);
    void setKeypointSelected(int edge, int key, bool selected);
    /// Focuses and selects one point, or with -1 none.
    void pickKeypoint(int edge, int key);

    /// `side` is 0 for the link's first image and 1 for its second.
    void setKeypointPosition(int edge, int key, int side, _tpointd position);
    /// The link between two images, which is created if it is missing; -1 for images that do not exist.
    int addEdge(int imageA, int imageB);
    void addEdge(std::unique_ptr<MatchingImgPair> pair);
    /// Adds to the link of the two images, whichever way round it stores them, and creates the link if it is missing.
    /// Returns the point's key; -1, with nothing added, for images that do not exist.
    int addKeypoint(int imageA, _tpointd inA, int imageB, _tpointd inB);
    void removeKeypoint(int edge, int key);
    void removeEdgeIdx(int edge);
    /// Removes the links without points and those from an image to itself, and returns their number.
    int removeInsufficientEdges();

    bool modified = false; ///< links or points have changed since reload()

private:
    MatchingImgPair* pairAt(int edge) const;
    VxMatching::_ControlPointPair* pointAt(int edge, int key) const;
    void pointsChanged(int edge);

    PanoramaMultiRow& panorama_;
    std::vector<std::unique_ptr<MatchingImgPair>> pairs_;
};

} // namespace vlx
