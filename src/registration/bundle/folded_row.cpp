#include "registration/bundle/folded_row.h"

#include "photo/input_image.h"
#include "registration/image_angles.h"

#include <algorithm>

namespace vlx::VxRegistration {

std::vector<int> foldedRowImages(const InputImages& images, const std::vector<int>& placed)
{
    // Of the field across a frame: a step shorter than this is the jitter of frames of one view, as of a bracket, and
    // the shots before and after a fold lie on one another within it. Columns of two rows shot up and down in turn
    // lie further apart, as the frames of a column overlap those of the next by less than four fifths.
    constexpr double leastStep = 0.2;
    // The shots before and after a fold also lie closer to each other than this share of their steps to the shot
    // between.
    constexpr double returnShare = 0.5;

    std::vector<int> order = placed;
    if (order.size() < 4 || std::ranges::any_of(order, [&](int number) { return images[number]->dateIndex < 0; }))
        return {};
    std::ranges::sort(order, {}, [&](int number) { return images[number]->dateIndex; });
    const auto apart = [&](int a, int b) {
        return toDegrees(angleBetween(viewingDirection(images[a]->projection.orientation),
                                      viewingDirection(images[b]->projection.orientation)));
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
        if (there > least && back > least && returned < least && returned < returnShare * std::min(there, back)) {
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
