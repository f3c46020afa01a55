#pragma once

#include "core/math/rect.h"

class QImage;

namespace vlx {

class InternalCMS;
class tbaseImageData;

/// Stretches `source`, turned clockwise by 0 to 3 quarter turns, over `place` of a 32-bit image, as far as that lies
/// in `clip`. Empty pixels show the editor's background; a source without memory draws nothing.
void drawThumbnail(const tbaseImageData& source, QImage& image, const trect& place, const trect& clip, int quarterTurns,
                   const InternalCMS& cms);

} // namespace vlx
