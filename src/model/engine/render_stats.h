#pragma once

#include "geometry/projection_types.h"

namespace vlx {

class BinaryReader;
class BinaryWriter;

/// What a project will render to. Stored in its file, so that the batch list can show it without loading images.
struct RenderStats {
    /// A block cut short leaves the fields it lacks as they were; the section changes only as a whole.
    bool read(BinaryReader& in);
    void write(BinaryWriter& out) const;

    int32_t width = 0;
    int32_t height = 0;
    int32_t imageCount = 0; ///< not part of the stored block
    tTransformType projection = tTransformType::none;
    tFOVSection section = tFOVSection::fullSphere();
};

} // namespace vlx
