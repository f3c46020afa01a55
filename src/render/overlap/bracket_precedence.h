#pragma once

// Where a single frame and a bracket of exposures show the same place, the bracket's merged exposures hold the light
// that one exposure could not, such as a sky that the single frame clipped or that clips once it is brought to the
// panorama's brightness. The single frame leaves such places to the bracket. A bracket whose exposures the hand drifted
// apart leaves to the brackets beside it the strips along its edges that only some of its exposures show.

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

/// The stacks of two or more of `images`, by their stackIndex, when `mode` merges the exposures of a stack into one
/// layer and the hand drifted the exposures of at least one of them apart (see keepToEveryExposure()). None otherwise,
/// and none when there is only one stack.
std::vector<Bracket> stacksBesideDriftedOnes(const std::vector<InputImage*>& images, hdr::tHdrMode mode);

/// Empties the pixels of `image`, the picture of `exposure` at `size` (it may have been reduced since), that not every
/// exposure of its own stack shows, where every exposure of another of `stacks` (see stacksBesideDriftedOnes()) shows
/// them. Exposures that the hand drifted apart each show a little that the others miss, and fused there without them
/// they give the panorama another brightness, which the coarse levels of the blend spread into round halos. Where no
/// other bracket shows such a pixel whole, it stays: a single frame there holds less light than the exposures that
/// show it, as leaveToBrackets() has it. So do all pixels of a stack whose exposures lie at one place. Call it after
/// the mask or blend channel is written. Any thread may call it.
void keepToEveryExposure(const InputImage& exposure, tInputSize size, std::span<const Bracket> stacks,
                         tbaseImageData& image);
void keepToEveryExposure(const InputImage& exposure, tInputSize size, std::span<const Bracket> stacks,
                         VxRenderer::StreamImage& image);

} // namespace vlx
