/*
 * Carries the seam of an overlap from the scale of the work images to that of the output. Each
 * output pixel inside the overlap's footprint is traced back to a pixel of the seam mask, row by
 * row in parallel.
 */
#include "model/single_row/overlap/seam_mask.h"

#include "core/stream/stream_image.h"
#include "model/single_row/blend/output_mapping.h"
#include "model/single_row/overlap/overlap.h"
#include "photo/mask/binary_image.h"
#include "photo/pano_image.h"
#include "render/seams/seam_guides.h"

namespace vlx::singlerow {

using namespace VxRenderer;

void mapBinary2Alpha(const Overlap& overlap, StreamImage& mask, const _tmapping& mapping, bool inverted,
                     double workScale)
{
    const BinaryImage* seam = overlap.getBinaryMask();
    if (!seam)
        return;
    trect area = overlap.areaIn(Overlap::Side::left);
    trectTranslate(area, overlap.left->info.posX, overlap.left->info.posY);
    const _trectd footprint{area.left / workScale - 1, area.top / workScale, (area.right + 1) / workScale,
                            area.bottom / workScale};

    parallelFor(0, mask.height(), [&](int y) {
        const OutputRow walk(mapping, mask.dimension(), y, footprint);
        const LockedRow<uint8_t> row(mask, y);
        for (int x = walk.first; x < walk.last; ++x) {
            // The 1 takes back the column by which the footprint was widened on the left. The seam
            // mask starts at the blend band, hence blendStart: at a work scale of 0.5 and a start
            // of 20, x = 61 reads column 10. Negative columns lie before the band and go wholly to
            // one side.
            const double column = (walk.at(x).x - 1) * workScale - overlap.blendStart;
            // Keeps the lowest output rows inside the mask: at a scale of 0.5 and a mask height of
            // 100, y = 199 would give 99.5 and is held at 99.
            const double line = std::min(walk.at(x).y * workScale, seam->getHeight() - 1.0);
            const uint8_t value = column < 0 ? side::accumulated : seam->getPixelD(column, line);
            row[x] = inverted ? 255 - value : value;
        }
    });
}

} // namespace vlx::singlerow
