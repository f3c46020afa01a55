#pragma once

#include <utility>
#include <vector>

namespace vlx {

class InputImage;
class InputImages;
namespace VxMatching {
struct ImagePairsList;
}

/// The overlaps between `placed` images that no pair of `links` with control points joins, and that the links join
/// only by a way round of more than a few pairs. Nothing but the alignment of all the others holds such a seam, and
/// their small errors add up along the way, so that it may show a step: the closing overlap of a ring that was too
/// thin to give control points, or whose link was dropped as at odds with the others. Pairs of numbers in `images`,
/// the smaller first, in the order of nearestOverlaps().
std::vector<std::pair<int, int>> seamsHeldByDetours(const InputImages& images, const std::vector<InputImage*>& placed,
                                                    const VxMatching::ImagePairsList& links);

} // namespace vlx
