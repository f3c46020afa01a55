#pragma once

// Where a single frame and a bracket of exposures show the same place, the bracket's merged exposures hold the light
// that one exposure could not, such as a sky that the single frame clipped or that clips once it is brought to the
// panorama's brightness. The single frame leaves such places to the bracket.

#include "color/tone/hdr_mode.h"
#include "photo/input_image.h"

#include <span>
#include <vector>

namespace vlx {

namespace VxRenderer {
class StreamImage;
}

/// The exposures of one stack, borrowed.
using Bracket = std::vector<const InputImage*>;

/// The stacks of two or more of `images`, by their stackIndex, when `mode` merges the exposures of a stack into one
/// layer. None otherwise, and none when every image lies in a stack, so that no frame has anything to leave.
std::vector<Bracket> mergedBrackets(const std::vector<InputImage*>& images, hdr::tHdrMode mode);

/// Empties the pixels of `image`, the picture of `frame` at `size` (it may have been reduced since), that every
/// exposure of one of `brackets` shows as well. Call it after the mask or blend channel is written. A frame that lies
/// in a stack stays whole. The decision is taken for cells of a few pixels whose corners all lie in the bracket, so
/// that no pixel is emptied that the bracket does not cover. Any thread may call it.
void leaveToBrackets(const InputImage& frame, tInputSize size, std::span<const Bracket> brackets,
                     tbaseImageData& image);
void leaveToBrackets(const InputImage& frame, tInputSize size, std::span<const Bracket> brackets,
                     VxRenderer::StreamImage& image);

} // namespace vlx
