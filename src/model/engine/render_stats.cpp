/*
 * Stores the output size, projection and section as one sequence, which both methods must walk in
 * the same order and types.
 */
#include "model/engine/render_stats.h"

#include "core/io/binary_writer.h"

namespace vlx {

bool RenderStats::read(BinaryReader& in)
{
    // Stored as floats, so the section returns in single precision.
    float hStart = 0, hEnd = 0, vStart = 0, vEnd = 0;
    if (!in.read(width, height, projection, hStart, hEnd, vStart, vEnd))
        return false;
    section = {hStart, hEnd, vStart, vEnd};
    return true;
}

void RenderStats::write(BinaryWriter& out) const
{
    out.write(width, height, projection);
    out.writeAs<float>(section.hStart, section.hEnd, section.vStart, section.vEnd);
}

} // namespace vlx
