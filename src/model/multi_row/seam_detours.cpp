#include "model/multi_row/seam_detours.h"

#include "model/multi_row/nearest_overlaps.h"
#include "photo/input_images.h"
#include "registration/matching/matching_img_pair.h"

#include <algorithm>
#include <deque>

namespace vlx {
namespace {

/// The fewest pairs from `from` to every image, -1 where none leads.
std::vector<int> pairsAway(int from, const std::vector<std::vector<int>>& neighbours)
{
    std::vector<int> distance(neighbours.size(), -1);
    distance[from] = 0;
    std::deque<int> open{from};
    while (!open.empty()) {
        const int image = open.front();
        open.pop_front();
        for (const int next : neighbours[image])
            if (distance[next] < 0) {
                distance[next] = distance[image] + 1;
                open.push_back(next);
            }
    }
    return distance;
}

} // namespace

double linkResistance(int a, int b, const std::vector<std::vector<int>>& neighbours)
{
    // Conjugate gradients on the links' Laplacian, fed one ampere at `a` and drawn off at `b`.
    constexpr double settled = 1e-9;
    const size_t count = neighbours.size();
    std::vector<double> potential(count, 0), residual(count, 0), direction, pushed(count, 0);
    residual[size_t(a)] = 1;
    residual[size_t(b)] = -1;
    direction = residual;
    double squares = 2;
    for (size_t step = 0; step < 2 * count && squares > settled * settled; ++step) {
        double along = 0;
        for (size_t i = 0; i < count; ++i) {
            pushed[i] = double(neighbours[i].size()) * direction[i];
            for (const int next : neighbours[i])
                pushed[i] -= direction[size_t(next)];
            along += direction[i] * pushed[i];
        }
        const double length = squares / along;
        double next = 0;
        for (size_t i = 0; i < count; ++i) {
            potential[i] += length * direction[i];
            residual[i] -= length * pushed[i];
            next += residual[i] * residual[i];
        }
        for (size_t i = 0; i < count; ++i)
            direction[i] = residual[i] + next / squares * direction[i];
        squares = next;
    }
    return potential[size_t(a)] - potential[size_t(b)];
}

std::vector<std::pair<int, int>> seamsHeldByDetours(const InputImages& images, const std::vector<InputImage*>& placed,
                                                    const VxMatching::ImagePairsList& links, bool looselyHeldOnly)
{
    // Neighbours in two rows, or about a pole, meet by a way of two or three pairs, whose errors stay small.
    constexpr int longestShortWay = 3;
    // As many as the missing links look at; the ones left out lie further apart.
    constexpr int overlapsPerImage = 12;

    std::vector<std::vector<int>> neighbours(images.size());
    for (const VxMatching::MatchingImgPair* pair : links)
        if (!pair->inliers.empty()) {
            neighbours[pair->image1].push_back(pair->image2);
            neighbours[pair->image2].push_back(pair->image1);
        }

    std::vector<std::pair<int, int>> seams;
    for (const auto [first, second] : nearestOverlaps(placed, overlapsPerImage)) {
        const int one = images.indexOf(placed[first]), other = images.indexOf(placed[second]);
        const int a = std::min(one, other), b = std::max(one, other);
        if (a < 0)
            continue;
        const int away = pairsAway(a, neighbours)[b];
        if (away < 0 ||
            (away > longestShortWay && (!looselyHeldOnly || linkResistance(a, b, neighbours) > longestShortWay)))
            seams.emplace_back(a, b);
    }
    return seams;
}

} // namespace vlx
