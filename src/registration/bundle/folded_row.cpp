#include "registration/bundle/folded_row.h"

#include "core/math/vector.h"
#include "photo/input_image.h"
#include "registration/image_angles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vlx::VxRegistration {

std::vector<int> foldedRowImages(const InputImages& images, const std::vector<int>& placed)
{
    // Of the field across a frame: a step shorter than this is the jitter of frames of one view, as of a bracket, and
    // the shots before and after a fold lie on one another within it.
    constexpr double leastStep = 0.2;
    // The shots before and after a fold also lie closer to each other than this share of their steps to the shot
    // between.
    constexpr double returnShare = 0.5;
    // Of the field across a frame: a return across the swing shorter than this is the drift of a hand-held camera
    // between the shots before and after a fold.
    constexpr double drift = 0.05;

    std::vector<int> order = placed;
    if (order.size() < 4 || std::ranges::any_of(order, [&](int number) { return images[number]->dateIndex < 0; }))
        return {};
    std::ranges::sort(order, {}, [&](int number) { return images[number]->dateIndex; });
    const auto direction = [&](int number) { return viewingDirection(images[number]->projection.orientation); };
    const auto apart = [&](int a, int b) { return toDegrees(angleBetween(direction(a), direction(b))); };
    // In degrees: how far the shot `after` lies from `before` across the swing from `before` to `shot`, and how far
    // along it. Two rows of columns shot up and down in turn swing up and down and move on sideways to the next column;
    // a fold swings along the row and comes back along it.
    const auto returnAcross = [&](int before, int shot, int after) {
        const tvec3<double> from = direction(before).normalized();
        const tvec3<double> to = direction(after).normalized() - from;
        tvec3<double> swing = direction(shot).normalized();
        swing = (swing - from * dot(swing, from)).normalized();
        const double along = dot(to, swing);
        const double across = (to - swing * along - from * dot(to, from)).length();
        return std::pair{toDegrees(across), toDegrees(std::abs(along))};
    };
    // Whether the swing from `before` to `shot` climbs or falls more than it turns, as along a column. A row swings
    // sideways, and where the camera rises or sinks along it the shot after a fold lies above or below the one before
    // it, across the swing as well, without having moved on to another column.
    const auto swingsUpOrDown = [&](int before, int shot) {
        constexpr tvec3<double> vertical{0, 1, 0};
        const tvec3<double> from = direction(before).normalized();
        tvec3<double> swing = direction(shot).normalized();
        swing = (swing - from * dot(swing, from)).normalized();
        // Upward from `before`, as long as the cosine of its height: at the zenith every swing is a fall.
        const tvec3<double> up = vertical - from * dot(vertical, from);
        return std::abs(dot(swing, up)) >= std::sqrt(0.5) * up.length();
    };

    // The frames of one view shot in turn, as a stack of exposures, make one place of the row: the camera swings
    // from place to place, and the first frame of each stands for it.
    std::vector<std::vector<int>> places;
    for (const int number : order) {
        const double least = leastStep * images[number]->projection.orientation.fov;
        if (places.empty() || apart(places.back().back(), number) > least)
            places.emplace_back();
        places.back().push_back(number);
    }
    if (places.size() < 4)
        return {};

    std::vector<bool> folded(places.size());
    int folds = 0;
    for (size_t k = 1; k + 1 < places.size(); ++k) {
        const int before = places[k - 1].front(), shot = places[k].front(), after = places[k + 1].front();
        const double least =
            leastStep * std::min(images[before]->projection.orientation.fov, images[after]->projection.orientation.fov);
        const double there = apart(before, shot), back = apart(shot, after);
        const double returned = apart(before, after);
        const auto [across, along] = returnAcross(before, shot, after);
        const bool movedOn = swingsUpOrDown(before, shot) && across > along &&
                             across > drift * images[before]->projection.orientation.fov;
        if (there > least && back > least && returned < least && returned < returnShare * std::min(there, back) &&
            !movedOn) {
            folded[k - 1] = folded[k] = folded[k + 1] = true;
            ++folds;
        }
    }
    const int middles = int(places.size()) - 2;
    if (folds < 2 || 2 * folds < middles)
        return {};
    std::vector<int> shots;
    for (size_t k = 0; k < places.size(); ++k)
        if (folded[k])
            shots.insert(shots.end(), places[k].begin(), places[k].end());
    return shots;
}

} // namespace vlx::VxRegistration
