#pragma once

#include <utility>
#include <vector>

namespace vlx {

class InputImage;
class InputImages;
namespace VxMatching {
struct ImagePairsList;
}

/// How loosely the links hold image `b` against image `a`: the resistance between them were each link a resistor of
/// one ohm, with `neighbours` listing for each image the images that it has a link with (both ways, once per link).
/// Each pair's small error adds up along a way, as resistors in line do, and ways side by side share it, as resistors
/// side by side do: a single way of k pairs gives k, and the many ways through a dense set give far less than the
/// shortest of them. `a` and `b` must be joined by some way.
double linkResistance(int a, int b, const std::vector<std::vector<int>>& neighbours);

/// The overlaps between `placed` images that no pair of `links` with control points joins, and that the links join
/// only by a way round of more than a few pairs. Nothing but the alignment of all the others holds such a seam, and
/// their small errors add up along the way, so that it may show a step: the closing overlap of a ring that was too
/// thin to give control points, or whose link was dropped as at odds with the others. With `looselyHeldOnly`, only
/// those whose images the links hold as loosely as a single way of more than a few pairs would (linkResistance()):
/// in a dense set, an overlap between rows that gave no points is held by many ways through the images about it,
/// and its seam shows no step. Pairs of numbers in `images`, the smaller first, in the order of nearestOverlaps().
std::vector<std::pair<int, int>> seamsHeldByDetours(const InputImages& images, const std::vector<InputImage*>& placed,
                                                    const VxMatching::ImagePairsList& links, bool looselyHeldOnly);

} // namespace vlx
