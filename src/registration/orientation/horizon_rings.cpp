#include "registration/orientation/horizon_search.h"

#include "registration/image_angles.h"

#include <algorithm>

namespace vlx::horizon {
namespace {

constexpr double rigAlongHorizon = 15; // degrees: a rig's mounting and the alignment's own error

} // namespace

std::optional<HorizonSearch::Ring> HorizonSearch::ringAbout(const tvec3<double>& up, double turn, double reach) const
{
    constexpr double nearPole = 15; // a rig's mounting and the alignment's own error
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, up);
    std::vector<double> yaws;
    double farthest = 0;
    int atPoles = 0;
    for (const InputImage* image : images_) {
        const double pitch = std::abs(image->projection.orientation.pitch);
        if (pitch <= reach) {
            yaws.push_back(image->projection.orientation.yaw);
            farthest = std::max(farthest, pitch);
        } else {
            atPoles += pitch >= 90 - nearPole;
        }
    }
    setOrientations(images_, saved);
    if (yaws.empty() || yaws.size() + size_t(atPoles) < images_.size())
        return std::nullopt;

    return Ring{360 - widestGap(yaws) > turn, farthest, atPoles};
}

bool HorizonSearch::viewsCircleHorizon(const tvec3<double>& up, double turn) const
{
    const std::optional<Ring> ring = ringAbout(up, turn);
    return ring && ring->circles && ring->atPoles == 0;
}

bool HorizonSearch::ringWithPoles(const tvec3<double>& up, double turn) const
{
    const std::optional<Ring> ring = ringAbout(up, turn);
    return ring && ring->circles && ring->farthest <= rigAlongHorizon && ring->atPoles > 0;
}

bool HorizonSearch::allCircularFisheyes() const
{
    return std::ranges::all_of(
        images_, [](const InputImage* image) { return image->projection.lensType() == tLens::circularFisheye; });
}

bool HorizonSearch::cutAtTopAndBottom() const
{
    constexpr double clearlyFurther = 1.1;
    return std::ranges::all_of(images_, [&](const InputImage* image) {
        const PanoImage* pixels = image->get(size_);
        if (!pixels)
            return false;
        const double width = pixels->width();
        const double height = pixels->height();
        const _CircularCrop& circle = image->projection.crop;
        if (!circle.isActive())
            return width > clearlyFurther * height;
        const double radius = circle.radius * std::min(width, height) / 2;
        const auto reach = [radius](double centre, double side) {
            return std::min(side, centre + radius) - std::max(0.0, centre - radius);
        };
        return reach(circle.centreX * width, width) > clearlyFurther * reach(circle.centreY * height, height);
    });
}

bool HorizonSearch::tiltApartHalfway(const tvec3<double>& up) const
{
    constexpr double aLittle = 30;
    constexpr double nearQuarter = 70;
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, up);
    const auto [lowest, highest] = std::ranges::minmax(orientationsOf(images_), {}, &_ImageOrientation::pitch);
    setOrientations(images_, saved);
    const double apart = highest.pitch - lowest.pitch;
    return apart > aLittle && apart < nearQuarter;
}

RingReading HorizonSearch::readRing(UpCandidate& best) const
{
    constexpr double asGood = 0.01;
    const bool heldForReach = images_.size() > 2 && allCircularFisheyes() && cutAtTopAndBottom();
    const double longestTilt = heldForReach ? 100 : 200; // with room for the alignment's own error

    UpCandidate quarter;
    for (const double extraRoll : {90, -90})
        quarter =
            std::ranges::min(quarter, upVectorWithSmallestY(best.extraRoll + extraRoll), {}, &UpCandidate::meanSquareY);
    // A camera held diagonally is read in steps that leave it up to ten degrees off, and its quarter turn as far.
    if (best.extraRoll != 0)
        quarter = std::ranges::min(quarter, readingAtOwnRoll(quarter.direction), {}, &UpCandidate::meanSquareY);
    if (quarter.meanSquareY > best.meanSquareY + asGood)
        return RingReading::upright;
    // A rig with lenses at the poles and the others along the horizon, read a quarter turned, leaves the lenses
    // between its axes halfway to a pole, within the 45 degrees of a ring or just past them as the alignment and a
    // lean tip them: that reading is no ring along the horizon that the rig as it lies fails to be.
    const std::optional<Ring> quarterRing = ringAbout(quarter.direction, longestTilt);
    const bool rigAsItLies =
        ringWithPoles(best.direction, longestTilt) && quarterRing && quarterRing->farthest > rigAlongHorizon;
    const bool pastTilting = !viewsCircleHorizon(best.direction, longestTilt) &&
                             viewsCircleHorizon(quarter.direction, longestTilt) && !rigAsItLies;
    const bool fisheyesHalfway =
        heldForReach && tiltApartHalfway(best.direction) && viewsCircleHorizon(quarter.direction, 0);
    if (pastTilting || fisheyesHalfway) {
        best = quarter;
        return RingReading::onItsSide;
    }
    // Mounted on its side, a rig of fisheyes with pole lenses is read as it lies as a ring with poles too, and read a
    // quarter turned its pole lenses look along the horizon and the others anywhere up to halfway to a pole and a
    // little past it: only its sky or its upright lines tell which way it was mounted, as they do for a pair.
    const std::optional<Ring> quarterRig = ringAbout(quarter.direction, longestTilt, /*reach=*/45 + rigAlongHorizon);
    const bool rigOfFisheyes = images_.size() > 2 && allCircularFisheyes() && quarterRig && quarterRig->circles;
    const bool rigWithPoles =
        ringWithPoles(best.direction, longestTilt) && (ringWithPoles(quarter.direction, longestTilt) || rigOfFisheyes);
    return rigWithPoles ? RingReading::eitherWay : RingReading::upright;
}

} // namespace vlx::horizon
