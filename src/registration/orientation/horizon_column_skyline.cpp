// Tilting a column whose upright lines do not tell its lean to where its pictures part a sky from the ground.

#include "registration/orientation/horizon_search.h"

#include "core/interface/debug_message.h"
#include "registration/image_angles.h"
#include "registration/orientation/sky_steps.h"
#include "registration/orientation/upright_bins.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vlx::horizon {
namespace {

// A sky meets the ground along a line, sharply where nothing stands before it: a narrow band on either side of the
// horizon tells that line to about the spacing of the samples, where a wide one would blur it with the haze over
// the distance and the ground nearer the camera.
const double besideTheLine = std::sin(toRadians(6.0));
// How plain a sample is is read against its next pixels, which across the line lie on the other side.
const double clearOfTheLine = std::sin(toRadians(2.0));
constexpr double asPlain = 1; // 8-bit steps of texture: a sky is no busier than the ground under it
// Of an image's samples, that it must show on either side of the line to count: a band that only grazes a corner
// tells no line, and a few samples there may part by chance as sharply as a whole skyline.
constexpr double shareBeside = 0.05;
constexpr double tiltStep = 0.25; // degrees between the tilts tried
constexpr double handsStart = 6;  // degrees off level that a column held by hand starts, as for its lines
constexpr double sameLine = 0.97; // of the sharpest parting, that the tilts parting about as sharply reach
// Steps of blue over red: a blue sky holds some tens more than the ground under it, which a frame's fall of light
// toward its corners scales alike in every channel. Brightness alone would part each frame along its lower side.
constexpr double clearlyBluer = 2 * clearly;
// Of how far an image's samples reach to either side of the column, where its outer parts begin: a skyline runs
// across the whole frame, while a sky seen through an opening overhead meets its rim along a short stretch only.
constexpr double outerPart = 0.5;

} // namespace

std::optional<tvec3<double>> HorizonSearch::upBySkyLine(bool throughAPole) const
{
    if (allCircularFisheyes())
        return std::nullopt;
    const std::vector<Seen> seen = seenDirections();
    if (seen.empty())
        return std::nullopt;
    tvec3<double> views{0, 0, 0};
    double lowest = 90, highest = -90;
    for (const InputImage* image : images_) {
        const tvec3<double> view = viewingDirection(image->projection.orientation);
        views = views + view;
        const double height = toDegrees(std::asin(std::clamp(dot(view, zenith), -1.0, 1.0)));
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    const tvec3<double> level = views - zenith * dot(views, zenith);
    if (level.length() < 1e-6)
        return std::nullopt;
    const tvec3<double> heading = level.normalized();
    const auto upTiltedBy = [&](double degrees) {
        const double turn = toRadians(degrees);
        return zenith * std::cos(turn) + heading * std::sin(turn);
    };
    // The axis the column is tilted about, which runs along its horizon whatever the tilt.
    const tvec3<double> across = cross(zenith, heading).normalized();
    size_t images = 0;
    for (const Seen& sample : seen)
        images = std::max(images, size_t(sample.image) + 1);
    std::vector<double> reachOf(images, 0);
    for (const Seen& sample : seen)
        reachOf[size_t(sample.image)] =
            std::max(reachOf[size_t(sample.image)], std::abs(dot(sample.direction, across)));
    // Whether a sample lies in its image's outer part toward `toward` of the column (+1 or -1), or anywhere for 0.
    const auto inPart = [&](const Seen& sample, int toward) {
        return toward == 0 || toward * dot(sample.direction, across) >= outerPart * reachOf[size_t(sample.image)];
    };
    // How much more of `measure` the samples in the band just above the horizon of `top` show than those in the
    // band just below it, clear of the line by `clearBy` (a sine), each image against itself and weighted by the side
    // of the band it shows less, over the images' parts toward `toward`; nothing where no image shows both sides.
    const auto partedAt = [&](const tvec3<double>& top, double Seen::*measure, double clearBy = 0,
                              int toward = 0) -> std::optional<double> {
        struct Sides {
            double above = 0, below = 0;
            int aboveCount = 0, belowCount = 0, samples = 0;
        };
        std::vector<Sides> sides(images);
        for (const Seen& sample : seen) {
            if (!inPart(sample, toward))
                continue;
            ++sides[size_t(sample.image)].samples;
            const double height = dot(sample.direction, top);
            if (std::abs(height) >= besideTheLine || std::abs(height) < clearBy)
                continue;
            Sides& side = sides[size_t(sample.image)];
            if (height > 0) {
                side.above += sample.*measure;
                ++side.aboveCount;
            } else {
                side.below += sample.*measure;
                ++side.belowCount;
            }
        }
        double difference = 0, weight = 0;
        for (size_t image = 0; image < sides.size(); ++image) {
            const Sides& side = sides[image];
            const int count = std::min(side.aboveCount, side.belowCount);
            if (count < shareBeside * side.samples)
                continue;
            difference += count * (side.above / side.aboveCount - side.below / side.belowCount);
            weight += count;
        }
        return weight > 0 ? std::optional(difference / weight) : std::nullopt;
    };
    // The tilts that carry a view past a pole where `throughAPole`, and those that carry none elsewhere; of every tilt,
    // where the band round its horizon crosses a frame.
    struct Parting {
        double tilt = 0, bluer = 0;
    };
    const auto pastAPole = [&](double tilt) { return tilt < -90 - lowest || tilt > 90 - highest; };
    std::vector<Parting> partings;
    double nearTheMiddle = 0;
    for (double tilt = -90; tilt <= 90; tilt += tiltStep)
        if (const std::optional<double> bluer = partedAt(upTiltedBy(tilt), &Seen::blueOverRed)) {
            if (std::abs(tilt) <= handsStart)
                nearTheMiddle = std::max(nearTheMiddle, *bluer);
            if (pastAPole(tilt) == throughAPole)
                partings.push_back({tilt, *bluer});
        }
    if (partings.empty())
        return std::nullopt;
    const auto sharpest = std::ranges::max_element(partings, {}, &Parting::bluer);
    // Where the line runs level through a row of samples, every tilt that keeps it between the same two rows parts
    // them alike: the line lies amid those tilts.
    auto from = sharpest, to = sharpest;
    while (from != partings.begin() && (from - 1)->bluer >= sameLine * sharpest->bluer &&
           (from - 1)->tilt > from->tilt - 1.5 * tiltStep)
        --from;
    while (to + 1 != partings.end() && (to + 1)->bluer >= sameLine * sharpest->bluer &&
           (to + 1)->tilt < to->tilt + 1.5 * tiltStep)
        ++to;
    const double tilt = (from->tilt + to->tilt) / 2;
    const tvec3<double> up = upTiltedBy(tilt);
    // A column shot from level down has its top frame level, one shot from level up its lowest, to a hand's start;
    // one shot as far up as down lies centred, as it does already, and its sky meets the ground about its middle.
    const bool fromLevel = std::abs(tilt + highest) <= handsStart || std::abs(tilt + lowest) <= handsStart;
    const double plainer = -partedAt(up, &Seen::texture, clearOfTheLine).value_or(0);
    // A skyline parts the frames along all their width, so both outer parts show it.
    const double alongTheLine = std::min(partedAt(up, &Seen::blueOverRed, 0, -1).value_or(0),
                                         partedAt(up, &Seen::blueOverRed, 0, 1).value_or(0));
    debug_message("The column's pictures part most sharply %.1f steps bluer above than below %.1f degrees from the "
                  "zenith, %.1f steps plainer, %.1f steps bluer in the frames' outer parts on either side; %.1f steps "
                  "within %.0f degrees of it; as it lies, its frames look from %.1f to %.1f degrees up",
                  sharpest->bluer, tilt, plainer, alongTheLine, nearTheMiddle, handsStart, lowest, highest);
    if (!fromLevel || sharpest->bluer < clearlyBluer || sharpest->bluer < nearTheMiddle + clearly ||
        plainer < -asPlain || alongTheLine < clearly)
        return std::nullopt;
    return up;
}

} // namespace vlx::horizon
