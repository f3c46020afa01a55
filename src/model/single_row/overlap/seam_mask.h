#pragma once

namespace vlx {
struct _tmapping;
namespace VxRenderer {
class StreamImage;
}
} // namespace vlx

namespace vlx::singlerow {

class Overlap;

/// Draws the seam of `overlap` into an 8-bit mask that shows the crop `mapping`: 255 on the left image's side and 0 on
/// the right one's, or the other way round. Pixels outside the overlap, and all of them before its first blend, stay as
/// they are. `workScale` is the size of the work images against that of the output.
void mapBinary2Alpha(const Overlap& overlap, VxRenderer::StreamImage& mask, const _tmapping& mapping, bool inverted,
                     double workScale);

} // namespace vlx::singlerow
