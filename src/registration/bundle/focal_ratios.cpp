#include "registration/bundle/focal_ratios.h"

#include "registration/bundle/same_pixels.h"

#include <cmath>

namespace vlx::VxRegistration {
namespace {

/// Fewer control points say too little about their spread.
constexpr size_t fewestPoints = 8;

/// A pair as one of its images sees it.
struct Neighbour {
    int image;
    double logRatio; ///< of the neighbour's focal length to this image's
    double weight;
};

} // namespace

std::vector<double> relativeFocalLengths(const VxMatching::ImagePairsList& pairs, int imageCount)
{
    // Enough sweeps for a ring of a few hundred images to settle.
    constexpr int sweeps = 500;

    std::vector<std::vector<Neighbour>> neighbours(static_cast<size_t>(imageCount));
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        if (pair->inliers.size() < fewestPoints)
            continue;
        const double first = controlPointSpread(pair->inliers, /*inImage2=*/false);
        const double second = controlPointSpread(pair->inliers, /*inImage2=*/true);
        if (!(first > 0) || !(second > 0))
            continue;
        const double logRatio = std::log(second / first), weight = double(pair->inliers.size());
        neighbours.at(size_t(pair->image1)).push_back({pair->image2, logRatio, weight});
        neighbours.at(size_t(pair->image2)).push_back({pair->image1, -logRatio, weight});
    }

    // The logarithms in the least-squares sense, by Gauss-Seidel sweeps over the images.
    std::vector<double> logs(neighbours.size(), 0);
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (size_t image = 0; image < logs.size(); ++image) {
            double sum = 0, weight = 0;
            for (const Neighbour& neighbour : neighbours[image]) {
                sum += neighbour.weight * (logs[size_t(neighbour.image)] - neighbour.logRatio);
                weight += neighbour.weight;
            }
            if (weight > 0)
                logs[image] = sum / weight;
        }
    }

    std::vector<double> relative;
    for (size_t image = 0; image < logs.size(); ++image)
        relative.push_back(neighbours[image].empty() ? 1 : std::exp(logs[image] - logs.front()));
    return relative;
}

} // namespace vlx::VxRegistration
