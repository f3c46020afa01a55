#include "registration/bundle/links_round.h"

#include "photo/input_images.h"
#include "registration/image_angles.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

namespace vlx::VxRegistration {
namespace {

constexpr tvec3<double> vertical{0, 1, 0};

/// Degrees about `up`, a unit vector, of where image `number` looks; about the vertical, 0 looks along z and 90 along
/// x.
double headingOf(const InputImages& images, int number, const tvec3<double>& up)
{
    const tvec3<double> axis = viewingDirection(images[number]->projection.orientation);
    // Two directions square to `up` that are x and z where it is the vertical.
    const tvec3<double> ahead = std::abs(up.z) < 0.9 ? tvec3<double>{0, 0, 1} : tvec3<double>{1, 0, 0};
    tvec3<double> front = ahead - up * dot(ahead, up);
    front = front / front.length();
    const tvec3<double> side = cross(up, front);
    return toDegrees(std::atan2(dot(axis, side), dot(axis, front)));
}

/// `degrees` in -180..180.
double wrapped(double degrees)
{
    return degrees - 360 * std::round(degrees / 360);
}

/// Degrees: the field of `image` across the shorter side of its frame, at the share of the width that a rectilinear
/// lens shows there, or a fisheye in proportion to the radius.
double shorterField(const InputImage& image)
{
    const tImageDimension& size = image.fullImage->dimension();
    const double across = double(size.shorterSide) / size.width, fov = image.projection.orientation.fov;
    if (isFisheye(image.projection.lensType()))
        return fov * across;
    return toDegrees(2 * std::atan(std::tan(toRadians(fov) / 2) * across));
}

struct Step {
    int to;
    double degrees; ///< the shorter way from the heading of one image to the other's
};

/// By image: the steps of the links of `pairs` from it to each image that a pair with control points joins it to.
std::vector<std::vector<Step>> stepsOf(const InputImages& images, const VxMatching::ImagePairsList& pairs,
                                       const tvec3<double>& up)
{
    std::vector<std::vector<Step>> steps(size_t(images.size()));
    for (const VxMatching::MatchingImgPair* pair : pairs)
        if (!pair->inliers.empty()) {
            const double step = wrapped(headingOf(images, pair->image2, up) - headingOf(images, pair->image1, up));
            steps.at(size_t(pair->image1)).push_back({pair->image2, step});
            steps.at(size_t(pair->image2)).push_back({pair->image1, -step});
        }
    return steps;
}

/// loopTurns() about `up`, a unit vector.
int turnsAbout(const InputImages& images, const VxMatching::ImagePairsList& pairs, const tvec3<double>& up)
{
    const std::vector<std::vector<Step>> steps = stepsOf(images, pairs, up);
    // The headings counted along a tree of the links, without wrapping. Each link outside the tree closes one loop of
    // links, and every loop is made up of those: a loop that goes round shows in one of them as a link whose own
    // step differs from that of the tree by whole turns. The tree takes the fewest links from its root to each
    // image, so that its ways go no further round than half a ring and the turns of the link closing them show.
    int turns = 0;
    std::vector<std::optional<double>> unwrapped(steps.size());
    for (size_t start = 0; start < steps.size(); ++start) {
        if (unwrapped[start] || steps[start].empty())
            continue;
        unwrapped[start] = 0.0;
        std::deque<size_t> open{start};
        while (!open.empty()) {
            const size_t image = open.front();
            open.pop_front();
            for (const Step& step : steps[image]) {
                const double heading = *unwrapped[image] + step.degrees;
                std::optional<double>& other = unwrapped[size_t(step.to)];
                if (!other) {
                    other = heading;
                    open.push_back(size_t(step.to));
                } else {
                    turns = std::max(turns, int(std::lround(std::abs(*other - heading) / 360)));
                }
            }
        }
    }
    return turns;
}

/// The unit axis that the steps along the control points of `pairs` from image to image turn about, as the present
/// alignment lays them; none where they show no turn.
std::optional<tvec3<double>> rowAxisOf(const InputImages& images, const VxMatching::ImagePairsList& pairs)
{
    tvec3<double> turnAxis{0, 0, 0};
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        if (pair->inliers.empty())
            continue;
        const tvec3<double> step = cross(viewingDirection(images[pair->image1]->projection.orientation),
                                         viewingDirection(images[pair->image2]->projection.orientation));
        turnAxis += dot(step, turnAxis) < 0 ? -step : step;
    }
    const double turnLength = turnAxis.length();
    if (!(turnLength > 0))
        return std::nullopt;
    return turnAxis / turnLength;
}

/// Whether the links of `pairs` join no two views by more than one way, where the images that a pair `oneView` holds
/// for frames of one view count as one (see linksCloseNoLoop()).
template <typename OneView>
bool linksCloseNoLoop(const VxMatching::ImagePairsList& pairs, OneView oneView)
{
    // Joined images share a root; a link between two images that already share one closes a loop.
    std::vector<int> parents;
    const auto rootOf = [&](int image) {
        if (std::ssize(parents) <= image) {
            const size_t known = parents.size();
            parents.resize(size_t(image) + 1);
            std::iota(parents.begin() + std::ptrdiff_t(known), parents.end(), int(known));
        }
        while (parents[size_t(image)] != image)
            image = parents[size_t(image)] = parents[size_t(parents[size_t(image)])];
        return image;
    };
    const auto joins = [](const VxMatching::MatchingImgPair* pair) { return !pair->inliers.empty(); };
    for (const VxMatching::MatchingImgPair* pair : pairs)
        if (joins(pair) && oneView(*pair))
            parents[size_t(rootOf(pair->image1))] = rootOf(pair->image2);
    // Two links between the same two views, of which one holds several frames, make one way between them.
    std::vector<int> viewOf(parents.size()), frames(parents.size());
    for (size_t image = 0; image < viewOf.size(); ++image)
        ++frames[size_t(viewOf[image] = rootOf(int(image)))];
    std::set<std::pair<int, int>> linkedViews;
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        if (!joins(pair) || oneView(*pair))
            continue;
        const auto [low, high] = std::minmax(pair->image1, pair->image2);
        if (high < std::ssize(viewOf)) {
            const int lowView = viewOf[size_t(low)], highView = viewOf[size_t(high)];
            // Frames that other pairs already hold as one view: a pair between them that lies a little further apart,
            // as two exposures four stops apart may, still joins nothing new.
            if (lowView == highView)
                continue;
            if ((frames[size_t(lowView)] > 1 || frames[size_t(highView)] > 1) &&
                !linkedViews.emplace(std::minmax(lowView, highView)).second)
                continue;
        }
        const int first = rootOf(pair->image1), second = rootOf(pair->image2);
        if (first == second)
            return false;
        parents[size_t(first)] = second;
    }
    return true;
}

} // namespace

bool filesHoldTheScale(const InputImages& images, const VxMatching::ImagePairsList& pairs,
                       const std::vector<lensImageGroup>& lenses)
{
    const auto lensOf = [&](int number) { return images[number]->stitchParams.alignGroup; };
    bool named = false;
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        if (pair->inliers.empty())
            continue;
        const int first = lensOf(pair->image1), second = lensOf(pair->image2);
        if (first == second)
            return false;
        for (const int group : {first, second}) {
            const lensImageGroup& lens = lenses.at(size_t(group));
            named = named || (lens.detectLens && lens.namedFocalLength > 0);
        }
    }
    return named && !linksGoRound(images, pairs);
}

bool linksRunAlongOneRow(const InputImages& images, const VxMatching::ImagePairsList& pairs)
{
    return !linksGoRound(images, pairs) && linksLieAlongOneRow(images, pairs);
}

bool linksLieAlongOneRow(const InputImages& images, const VxMatching::ImagePairsList& pairs)
{
    // The axes of a row lie on one circle of the sphere, whose plane stands square to the axis that the steps from
    // image to image turn about. The row is that of the present alignment, which need not be level yet.
    const auto axisOf = [&](int number) { return viewingDirection(images[number]->projection.orientation); };
    const std::optional<tvec3<double>> turnAxis = rowAxisOf(images, pairs);
    if (!turnAxis)
        return false;
    double narrowest = 180;
    for (const VxMatching::MatchingImgPair* pair : pairs)
        if (!pair->inliers.empty())
            for (const int number : {pair->image1, pair->image2})
                narrowest = std::min(narrowest, shorterField(*images[number]));
    double lowest = 1, highest = -1;
    for (const VxMatching::MatchingImgPair* pair : pairs)
        if (!pair->inliers.empty())
            for (const int number : {pair->image1, pair->image2}) {
                const double height = dot(axisOf(number), *turnAxis);
                lowest = std::min(lowest, height);
                highest = std::max(highest, height);
            }
    // A row wanders by some degrees while its lengths are still being fitted; rows above and below one another lie
    // further apart wherever they overlap by less than a quarter.
    constexpr double widestRow = 0.75; ///< of the shortest side of the narrowest field
    return highest - lowest < std::sin(toRadians(narrowest * widestRow));
}

bool linksCloseNoLoop(const VxMatching::ImagePairsList& pairs)
{
    return linksCloseNoLoop(pairs, [](const VxMatching::MatchingImgPair&) { return false; });
}

bool viewsCloseNoLoop(const VxMatching::ImagePairsList& pairs)
{
    // Three exposures of each view on a tripod join one another in a triangle. Taken for a loop, it made a short
    // bracketed row look held round loops, and the links between its views, each all that joins them, were judged as
    // those of a near object: the row came out at a quarter of its focal length.
    return linksCloseNoLoop(pairs, [](const VxMatching::MatchingImgPair& pair) {
        double sum = 0;
        for (const VxMatching::_ControlPointPair& point : pair.inliers)
            sum += std::hypot(point.x1 - point.x2, point.y1 - point.y2);
        return pair.stacked && sum <= tripodShift * double(pair.inliers.size());
    });
}

bool stacksCloseNoLoop(const VxMatching::ImagePairsList& pairs)
{
    return linksCloseNoLoop(pairs, [](const VxMatching::MatchingImgPair& pair) { return pair.stacked; });
}

bool linksGoRound(const InputImages& images, const VxMatching::ImagePairsList& pairs)
{
    return loopTurns(images, pairs) > 0;
}

int loopTurns(const InputImages& images, const VxMatching::ImagePairsList& pairs)
{
    return turnsAbout(images, pairs, vertical);
}

bool linksGoRoundTheirRow(const InputImages& images, const VxMatching::ImagePairsList& pairs)
{
    return turnsAboutTheirRow(images, pairs) > 0;
}

int turnsAboutTheirRow(const InputImages& images, const VxMatching::ImagePairsList& pairs)
{
    const std::optional<tvec3<double>> axis = rowAxisOf(images, pairs);
    return axis ? turnsAbout(images, pairs, *axis) : 0;
}

std::optional<double> ringTurn(const InputImages& images, const VxMatching::ImagePairsList& pairs,
                               const std::vector<std::pair<int, int>>& dropped)
{
    if (const int turns = loopTurns(images, pairs); turns != 0)
        return turns == 1 ? std::nullopt : std::optional(360.0 * turns);
    if (!linksCloseNoLoop(pairs))
        return std::nullopt;
    // Along links that close no loop, a way from one image to another is the only one. It is counted by the angles
    // between the images' axes, which an opened ring may have laid along any direction. A ring needs a few steps.
    constexpr int fewestSteps = 3;
    std::vector<std::vector<int>> joined(size_t(images.size()));
    for (const VxMatching::MatchingImgPair* pair : pairs)
        if (!pair->inliers.empty()) {
            joined.at(size_t(pair->image1)).push_back(pair->image2);
            joined.at(size_t(pair->image2)).push_back(pair->image1);
        }
    const auto axisOf = [&](size_t number) { return viewingDirection(images[int(number)]->projection.orientation); };
    for (const auto& [from, to] : dropped) {
        struct Reached {
            double degrees;
            int steps;
        };
        std::vector<std::optional<Reached>> reached(joined.size());
        reached.at(size_t(from)) = Reached{0, 0};
        std::deque<size_t> open{size_t(from)};
        while (!open.empty() && !reached.at(size_t(to))) {
            const size_t image = open.front();
            open.pop_front();
            for (const int other : joined[image])
                if (std::optional<Reached>& next = reached[size_t(other)]; !next) {
                    const double step = toDegrees(angleBetween(axisOf(image), axisOf(size_t(other))));
                    next = Reached{reached[image]->degrees + step, reached[image]->steps + 1};
                    open.push_back(size_t(other));
                }
        }
        if (const std::optional<Reached>& end = reached.at(size_t(to)); end && end->steps >= fewestSteps)
            return end->degrees * (end->steps + 1) / end->steps;
    }
    return std::nullopt;
}

} // namespace vlx::VxRegistration
