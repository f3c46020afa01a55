#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/focal_ratios_detail.h"

#include <cmath>
#include <vector>

namespace vlx::VxRegistration {

std::vector<Refiling> refilingsShownByNeighbours(const VxMatching::ImagePairsList& pairs,
                                                 const std::vector<double>& named, std::vector<Refiling> refiled,
                                                 double sameSetting, double bend)
{
    // The share of the step that a pair must show. The rays' spreads keep a zoom's ratio within about a hundredth:
    // the pairs of two rows or runs of columns of a zoom showed about once to twice the step found, and those of a
    // ring of one length beside a near board a tenth or a fifth of it toward the neighbour that shares the board.
    constexpr double shownShare = 0.5;

    std::vector<std::vector<Neighbour>> neighbours = focal_ratios_detail::neighboursThroughRays(pairs, named.size());
    // Where every pair between two rows of a zoom lies further out in one kind of frame, the bend shrank the step
    // that some of them show below half of it, and frames of the longer row were kept at the shorter one.
    for (std::vector<Neighbour>& ofImage : neighbours)
        for (Neighbour& neighbour : ofImage)
            neighbour.logRatio -= bend * neighbour.bendLever;
    for (bool refused = true; refused && !refiled.empty();) {
        std::vector<double> lengths = named;
        for (const Refiling& refiling : refiled)
            lengths.at(size_t(refiling.image)) = refiling.seen;
        const auto shown = [&](const Refiling& refiling) {
            const auto image = size_t(refiling.image);
            double showing = 0, missing = 0;
            for (const Neighbour& neighbour : neighbours.at(image)) {
                const double step = std::log(lengths.at(size_t(neighbour.image)) / lengths[image]);
                if (std::abs(step) <= std::log(sameSetting))
                    continue;
                (neighbour.logRatio * step >= shownShare * step * step ? showing : missing) += neighbour.weight;
            }
            return !neighbours[image].empty() && (missing == 0 || showing > missing);
        };
        refused = std::erase_if(refiled, [&](const Refiling& refiling) { return !shown(refiling); }) > 0;
    }
    return refiled;
}

} // namespace vlx::VxRegistration
