#pragma once

// The top and the bottom row of a full sphere each show a single point, but on the pyramid levels they still carry the
// differences of the images that meet there. These pull one row toward its mean colour; none changes an alpha.
namespace vlx::VxRenderer {

class StreamImage;

/// Every pixel keeps the share `keep` of its own colour. On float levels only nearly transparent pixels change.
void poleAdjustMixLine(StreamImage& level, int y, float keep);

/// Nearly transparent pixels keep the share `keep`; the others move `opaqueScale` (at most 1) times as far.
void poleAdjustMixLineAlpha(StreamImage& level, int y, float keep, float opaqueScale);

/// Only nearly transparent pixels move, by the share `pull`, and toward the plain mean on all level types.
void interpolateGapsInLine(StreamImage& level, int y, float pull);

} // namespace vlx::VxRenderer
