#pragma once

#include <vector>

namespace vlx {
class InputImages;
} // namespace vlx

namespace vlx::singlerow {

/// The scans of a document that show the page at another scale than most of the others, by so much that shifts
/// alone would split its lines along their seams, as where a page does not lie quite flat or a lid holds it higher:
/// their positions in the row, in order. Empty where they show it alike, or where their shared features do not show
/// scans of one flat original. The scans lie side by side, each as tall as its seams are long.
std::vector<int> scansScaledApart(const InputImages& images);

} // namespace vlx::singlerow
