#pragma once

#include "geometry/projection_types.h"

#include <span>

namespace vlx {
class BinaryReader;
class BinaryWriter;
class PanoramaBase;
} // namespace vlx

namespace vlx::pap {

/// `size`, reduced in proportion as far as a project's preview requires.
tSize thumbnailSize(tSize size);

/// Writes a small JPEG of the panorama, or an empty block when none can be made.
void embedThumbnail(BinaryWriter& out, PanoramaBase& engine);

/// The JPEG's bytes, still owned by the reader's source.
std::span<const uint8_t> readThumbnail(BinaryReader& in, int version);

} // namespace vlx::pap
