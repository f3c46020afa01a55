/*
 * Scores every overlap by the angle between its two image centres and filters the list by the
 * flags returned; overlaps, pairs, closeness and kept correspond by index.
 */
#include "model/multi_row/nearest_overlaps.h"

#include "photo/input_images.h"
#include "registration/matching/strongest_pairs.h"

namespace vlx {

std::vector<_OverlapInfo3D> nearestOverlaps(const std::vector<InputImage*>& images, int perImage)
{
    std::vector<_OverlapInfo3D> overlaps;
    findOverlaps(images, tInputSize::work, overlaps);

    // One centre per image, in the order of images, because overlaps name their images by
    // position.
    std::vector<tvec3<double>> centres;
    for (const InputImage* image : images) {
        tvec4<double> centre;
        image->projection.getImgCenter(image->fullImage->dimension(), centre);
        centres.push_back(centre.xyz());
    }
    std::vector<std::pair<int, int>> pairs;
    std::vector<double> closeness;
    for (const auto [a, b] : overlaps) {
        pairs.emplace_back(a, b);
        // Negated so that nearer ranks higher: angles 0.2 and 0.5 become -0.2 and -0.5.
        closeness.push_back(-angleBetween(centres[a], centres[b]));
    }

    const std::vector<bool> kept = VxMatching::strongestPairs(pairs, closeness, int(images.size()), perImage);
    std::vector<_OverlapInfo3D> nearest;
    // Survivors stay in the order findOverlaps() gave them.
    for (size_t index = 0; index < overlaps.size(); ++index)
        if (kept[index])
            nearest.push_back(overlaps[index]);
    return nearest;
}

} // namespace vlx
