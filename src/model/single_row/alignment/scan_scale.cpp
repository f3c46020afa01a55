#include "model/single_row/alignment/scan_scale.h"

#include "core/interface/debug_message.h"
#include "model/single_row/alignment/focal_estimation.h"
#include "photo/input_images.h"
#include "photo/pano_image.h"

#include <algorithm>
#include <cmath>

namespace vlx::singlerow {

std::vector<int> scansScaledApart(const InputImages& images)
{
    // Where the ends of a seam as long as the scan miss each other by more than this, in pixels, its lines of text
    // split. Shifts lay the middle of a seam right, so each end misses by half the difference in scale.
    constexpr double largestMiss = 1.5;

    const std::optional<std::vector<double>> scales = scalesSeen(images);
    if (!scales)
        return {};
    std::vector<double> logs;
    for (const double scale : *scales)
        logs.push_back(std::log(scale));
    std::vector<double> sorted = logs;
    std::ranges::sort(sorted);
    const size_t middle = sorted.size() / 2;
    const double median = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;

    std::vector<int> scaled;
    for (int i = 0; i < images.size(); ++i) {
        debug_message2("Scan %d shows the page at %.4f times the scale of the first", i + 1, (*scales)[size_t(i)]);
        const double endMiss = std::abs(logs[size_t(i)] - median) * images.workImg(i)->height() / 2;
        if (endMiss > largestMiss)
            scaled.push_back(i);
    }
    return scaled;
}

} // namespace vlx::singlerow
