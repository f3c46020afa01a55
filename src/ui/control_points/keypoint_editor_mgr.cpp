/*
 * Keeps the editor's own copies of the panorama's image pairs, so that edits stay apart until
 * writeBack replaces the pairs there. Edges and keys are plain indexes into pairs_ and into a
 * pair's inliers, which means that a removal shifts those behind it. An edge of -1 stands for no
 * link: queries answer it with empty results and edits ignore it. Edits to points and links set
 * modified, while focus and selection do not.
 */
#include "ui/control_points/keypoint_editor_mgr.h"

#include "core/expects.h"
#include "model/multi_row/panorama_multi_row.h"

namespace vlx {
namespace {

using Point = VxMatching::_ControlPointPair;

// The flag may combine several bits, as in pickKeypoint; bits outside it keep their value.
void setFlag(Point& point, uint8_t flag, bool on)
{
    point.editorFlags = on ? point.editorFlags | flag : point.editorFlags & ~flag;
}

} // namespace

KeypointEditorMgr::KeypointEditorMgr(PanoramaMultiRow& panorama) : panorama_(panorama)
{
    reload();
}

// Copies each pair, so that editing does not touch the panorama. Edits not yet written back are
// lost.
void KeypointEditorMgr::reload()
{
    pairs_.clear();
    for (const MatchingImgPair* pair : panorama_.getPairsList())
        pairs_.push_back(std::make_unique<MatchingImgPair>(*pair));
    modified = false;
}

void KeypointEditorMgr::writeBack()
{
    removeInsufficientEdges();
    panorama_.cancelPreview();
    panorama_.imageMatch.clearMatchingImgPairs();
    for (const auto& pair : pairs_) {
        // The panorama gets copies and the model keeps its own pairs, so editing can go on
        // afterwards. Focus and selection are cleared in the copy alone and remain in the editor.
        auto copy = std::make_unique<MatchingImgPair>(*pair);
        for (Point& point : copy->inliers)
            point.editorFlags = 0;
        panorama_.imageMatch.addMatchingImgPair(std::move(copy));
    }
    // Runs once the full list of pairs is in place.
    panorama_.imageMatch.createSets();
}

// Besides real links, -1 is allowed and gives null. The pair is held by a unique_ptr, so the
// pointer outlasts the addition of other links, but not the removal of its own or a reload.
VxMatching::MatchingImgPair* KeypointEditorMgr::pairAt(int edge) const
{
    VLX_EXPECTS(edge >= -1 && edge < numEdges());
    return edge >= 0 && edge < numEdges() ? pairs_[edge].get() : nullptr;
}

Point* KeypointEditorMgr::pointAt(int edge, int key) const
{
    // For edge -1 the number of keypoints is 0, so pairs_ is not indexed with it.
    return key >= 0 && key < numKeypoints(edge) ? &pairs_[edge]->inliers[key] : nullptr;
}

int KeypointEditorMgr::numKeypoints(int edge) const
{
    return pairAt(edge) ? int(pairs_[edge]->inliers.size()) : 0;
}

int KeypointEditorMgr::findEdge(int imageA, int imageB) const
{
    const auto found = std::ranges::find_if(pairs_, [=](const auto& pair) { return pair->joins(imageA, imageB); });
    return found != pairs_.end() ? int(found - pairs_.begin()) : -1;
}

_kp_edge_info KeypointEditorMgr::getEdgeInfo(int edge) const
{
    const MatchingImgPair* pair = pairAt(edge);
    return pair ? _kp_edge_info{edge, {pair->image1, pair->image2}, numKeypoints(edge), pair->rmsError}
                : _kp_edge_info{};
}

// Returns a snapshot; changing it does not alter the model. Position 0 lies in the pair's image1
// and position 1 in image2, whichever panel shows them.
std::optional<_kp_key_info> KeypointEditorMgr::getKeypointInfo(int edge, int key) const
{
    const Point* point = pointAt(edge, key);
    if (!point)
        return std::nullopt;
    return _kp_key_info{.key = key,
                        .position = {{{point->x1, point->y1}, {point->x2, point->y2}}},
                        .deviation = point->error,
                        .focused = bool(point->editorFlags & Point::focusedFlag),
                        .selected = bool(point->editorFlags & Point::selectedFlag)};
}

std::optional<_kp_key_info> KeypointEditorMgr::getFocusedKeypoint(int edge) const
{
    for (const _kp_key_info& point : keypoints(edge))
        if (point.focused)
            return point;
    return std::nullopt;
}

std::vector<_kp_key_info> KeypointEditorMgr::keypoints(int edge) const
{
    std::vector<_kp_key_info> points;
    points.reserve(numKeypoints(edge));
    for (int key = 0; key < numKeypoints(edge); ++key)
        points.push_back(*getKeypointInfo(edge, key));
    return points;
}

// The list does not own the pairs, so its pointers end with a removal or a reload.
VxMatching::ImagePairsList KeypointEditorMgr::pairs() const
{
    VxMatching::ImagePairsList list;
    for (const auto& pair : pairs_)
        list.push_back(pair.get());
    return list;
}

// Moves the focus and leaves the selection alone. No index equals -1, so that key clears the focus
// everywhere.
void KeypointEditorMgr::setKeypointFocused(int edge, int key)
{
    VLX_EXPECTS(edge < 0 || (key >= -1 && key < numKeypoints(edge)));
    for (int i = 0; i < numKeypoints(edge); ++i)
        setFlag(*pointAt(edge, i), Point::focusedFlag, i == key);
}

void KeypointEditorMgr::setKeypointSelected(int edge, int key, bool selected)
{
    if (edge < 0)
        return;
    VLX_EXPECTS(key >= 0 && key < numKeypoints(edge));
    setFlag(*pointAt(edge, key), Point::selectedFlag, selected);
}

// Makes one point both focused and selected and clears both flags on the others. With four points,
// key 2 leaves 0, 1 and 3 unmarked, and -1 clears all four.
void KeypointEditorMgr::pickKeypoint(int edge, int key)
{
    VLX_EXPECTS(edge < 0 || (key >= -1 && key < numKeypoints(edge)));
    for (int i = 0; i < numKeypoints(edge); ++i)
        setFlag(*pointAt(edge, i), Point::focusedFlag | Point::selectedFlag, i == key);
}

// The stored error was computed from the old points and no longer holds. The edge must be a real
// link, as it is not checked here.
void KeypointEditorMgr::pointsChanged(int edge)
{
    pairs_[edge]->rmsError = MatchingImgPair::unknownError;
    modified = true;
}

void KeypointEditorMgr::setKeypointPosition(int edge, int key, int side, _tpointd position)
{
    if (edge < 0)
        return;
    VLX_EXPECTS(key >= 0 && key < numKeypoints(edge) && (side == 0 || side == 1));
    Point* point = pointAt(edge, key);
    (side == 0 ? point->x1 : point->x2) = position.x;
    (side == 0 ? point->y1 : point->y2) = position.y;
    // The point's own deviation is outdated as well, in addition to that of the link.
    point->error = Point::unknownError;
    pointsChanged(edge);
}

// Returns the existing link if the images are already joined, so that no pair is entered twice. An
// index out of range gives -1: with 5 images, 5 is refused.
int KeypointEditorMgr::addEdge(int imageA, int imageB)
{
    if (std::min(imageA, imageB) < 0 || std::max(imageA, imageB) >= panorama_.images.size())
        return -1;
    if (findEdge(imageA, imageB) < 0)
        addEdge(std::make_unique<MatchingImgPair>(panorama_.images, imageA, imageB));
    return findEdge(imageA, imageB);
}

void KeypointEditorMgr::addEdge(std::unique_ptr<MatchingImgPair> pair)
{
    pairs_.push_back(std::move(pair));
    modified = true;
}

int KeypointEditorMgr::addKeypoint(int imageA, _tpointd inA, int imageB, _tpointd inB)
{
    const int edge = addEdge(imageA, imageB);
    if (edge < 0)
        return -1;
    // An existing pair may hold the images the other way round. If it stores 3 and 7 and the call
    // names 7 first, the positions are swapped to match.
    if (pairs_[edge]->image1 != imageA)
        std::swap(inA, inB);
    pointsChanged(edge);
    return pairs_[edge]->addInlier(inA.x, inA.y, inB.x, inB.y);
}

// Keys above the removed one drop by one. The link stays even without points, so the caller
// decides about removing it.
void KeypointEditorMgr::removeKeypoint(int edge, int key)
{
    if (edge < 0)
        return;
    VLX_EXPECTS(key >= 0 && key < numKeypoints(edge));
    pairs_[edge]->deleteInlier(key);
    pointsChanged(edge);
}

// Later links move up by one, so indexes kept elsewhere must be looked up again through findEdge.
void KeypointEditorMgr::removeEdgeIdx(int edge)
{
    if (!pairAt(edge))
        return;
    pairs_.erase(pairs_.begin() + edge);
    modified = true;
}

int KeypointEditorMgr::removeInsufficientEdges()
{
    // Drops links without points and those that join an image to itself.
    const auto removed =
        std::erase_if(pairs_, [](const auto& pair) { return pair->inliers.empty() || pair->image1 == pair->image2; });
    // Combining with the old value keeps earlier edits marked when nothing is removed here.
    modified |= removed > 0;
    return int(removed);
}

} // namespace vlx
