#pragma once

#include "registration/matching/matching_img_pair.h"

#include <span>
#include <vector>

namespace vlx::VxMatching {

/// Numbers the groups of images that `stacked` pairs join; an image outside any group has a number of its own.
std::vector<int> assignStackNumbers(std::span<const MatchingImgPair> pairs, int imageCount);

/// Clears `stacked` on every pair of a group that also holds a verified pair whose images do not coincide. The
/// images of one exposure stack all show the same view; a group chained together from neighbours a few degrees apart,
/// as the shots of a dense row are, spans many views and is no stack.
void dissolveChainedStacks(std::span<MatchingImgPair> pairs, int imageCount);

/// Keeps the pair graph sparse: every image holds its strongest few links inside its exposure stack and to other
/// stacks, and two stacks are joined only once. Returns the indices of the pairs that some image holds, the links
/// between stacks first, and then of those not held among the strongest few pairs between each two groups of images
/// that the links inside stacks and the stronger half of each image's links to other stacks leave apart, so that the
/// kept pairs connect every set of images that all pairs connect, and two rows that only their ends' weakest links
/// join are joined along their length. Of equally strong pairs the earlier wins.
std::vector<int> selectLinks(std::span<const MatchingImgPair> pairs, int imageCount, int maxIntraStackLinks,
                             int maxInterStackLinks);

} // namespace vlx::VxMatching
