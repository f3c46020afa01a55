#pragma once

#include "geometry/projection_types.h"
#include "photo/features/byte_image.h"

#include <optional>

namespace vlx {

/// The crop that lies just inside the disc of non-zero pixels of `mask`. The disc may be cut off by the two longer
/// edges of the frame, or by all four where its rim shows in the corners alone, and a dark scene within it may hide
/// its rim on one side, where a long arc on the other still outlines it. None when too little of its rim shows or the
/// rim is not round.
std::optional<_CircularCrop> analyzeCircularCrop(const VxDetection::byteImage& mask);

} // namespace vlx
