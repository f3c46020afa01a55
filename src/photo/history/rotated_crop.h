#pragma once

#include "geometry/rotated_rect.h"

namespace vlx {

class tbaseImageData;

/// Replaces `image` by the content of `rect`, set upright. `second`, which may be null, is the same picture at
/// another size and is cropped alike. False for an all-zero rectangle or when the working file fails.
bool cropToRotatedRect(tbaseImageData* image, tbaseImageData* second, const _tRotatedRect& rect, bool showProgress);

} // namespace vlx
