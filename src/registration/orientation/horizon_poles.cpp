#include "registration/orientation/horizon_search.h"

#include "core/interface/debug_message.h"
#include "registration/image_angles.h"
#include "registration/orientation/upright_bins.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <ranges>

namespace vlx::horizon {
namespace {

/// What `bins` (tilts that upright lines tell) gather over the window round each tilt, read round the circle: a tilt
/// of 90 degrees lays the zenith where one of -90 lays the nadir, on the same lines.
Gathered gatheredRound(const std::vector<double>& bins)
{
    Gathered gathered{std::vector<double>(bins.size(), 0)};
    for (int centre = 0; centre < uprightBins; ++centre)
        for (int bin = centre - window; bin <= centre + window; ++bin)
            gathered.counts[size_t(centre)] += bins[size_t((bin + uprightBins) % uprightBins)];
    std::vector<double> read = gathered.counts;
    std::ranges::nth_element(read, read.begin() + std::ssize(read) / 2);
    gathered.most = read[read.size() / 2];
    return gathered;
}

} // namespace

std::optional<tvec3<double>> HorizonSearch::lensOnAPoleBySky(const Uprights& uprights, double told) const
{
    constexpr double poseFar = 6;     // degrees that a lens held at a pole by hand, or its lines, may lie off it
    constexpr double heldAtAPole = 3; // degrees
    constexpr double clearly = 10;    // 8-bit steps, as for the other readings of the sky
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    // Only a pair a quarter apart lays one lens level where it lays the other onto a pole, and only lines that meet
    // nearer a tilt that does so than the pair as it lies tell a lens at a pole.
    if (images_.size() != 2 || std::abs(highest - lowest - 90) > poseFar || 4 * std::abs(told) < highest - lowest)
        return std::nullopt;
    const std::vector<Seen> seen = seenDirections();
    if (seen.empty())
        return std::nullopt;
    const Gathered gathered = gatheredOver(all, first, last);
    const auto upTiltedBy = [&](double degrees) {
        const double turn = toRadians(degrees);
        return up * std::cos(turn) + heading * std::sin(turn);
    };
    // A pair with one lens level and one straight up or down has its lines meet where the tilt lays that lens onto
    // its pole, but so do the level lines along the view, which the lens at the pole sees meet at its rim as the
    // level lens sees the walls meet at its own: laid either way, a lens lies on a pole, and only the sky tells them
    // apart. Laid right, the level lens has the sky over its middle and the other sees it all round its rim or not
    // at all, so that the horizon parts them into a bright and a dark side; laid the other way, each side holds as
    // much sky as ground, and centred between the two they part less than laid right.
    const double poses[] = {90 - highest, -90 - lowest};
    const double asTheyLie = skyOverGround(seen, up).value_or(0);
    std::optional<tvec3<double>> standing;
    for (size_t which = 0; which < std::size(poses); ++which) {
        const double pose = poses[which], otherPose = poses[1 - which];
        // The tilts read end short of laying a lens past its pole, and a gathering there may but rise toward that
        // end: the sharpest off the ends, near the pose.
        const int from = std::clamp(binOf(pose - poseFar), first + 1, last - 1);
        const int to = std::clamp(binOf(pose + poseFar), first + 1, last - 1);
        if (from >= to)
            continue;
        const int near = int(std::max_element(gathered.counts.begin() + from, gathered.counts.begin() + to + 1) -
                             gathered.counts.begin());
        // A gathering that but rises toward an end leaves the lens where the alignment lays it onto the pole.
        const bool rising = near == from || near == to;
        const int at = rising ? std::clamp(binOf(pose), first, last) : near;
        if (gathered.counts[size_t(at)] < clearlyAbove * gathered.most)
            continue;
        double weighted = 0, weights = 0;
        for (int bin = std::max(near - window, 0); bin <= std::min(near + window, uprightBins - 1); ++bin) {
            weighted += all[size_t(bin)] * tiltOf(bin);
            weights += all[size_t(bin)];
        }
        if (weights <= 0)
            continue;
        // A lens shot straight up or down is held within a degree or two of it, closer than its lines, spread over
        // half the sphere, tell.
        const double tilt = rising || std::abs(weighted / weights - pose) <= heldAtAPole ? pose : weighted / weights;
        const tvec3<double> tiltedUp = upTiltedBy(tilt);
        const double brighter = skyOverGround(seen, tiltedUp).value_or(0);
        const double otherWay = skyOverGround(seen, upTiltedBy(otherPose)).value_or(0);
        // A lens shot straight up or down sees the same all round its middle, the sky round its rim or none at all; one
        // shot 45 degrees up or down sees the sky on one side of its circle and the ground on the other. The lens that
        // a tilt lays onto a pole is asked how much brighter the half of its circle toward the other lens is than the
        // half away from it: no more than clearly.
        const double lopsided = lopsidedAtAPole(seen, tiltedUp);
        debug_message("Tilted by %.1f degrees to lay a lens onto a pole, the pictures are %.1f steps brighter above "
                      "the horizon than below; %.1f as they lie, %.1f tilted to lay the other lens onto the other "
                      "pole; the lens at the pole shows one half %.1f steps brighter than the other",
                      tilt, brighter, asTheyLie, otherWay, lopsided);
        if (brighter > asTheyLie && brighter >= otherWay + clearly && brighter >= clearly && lopsided <= clearly)
            standing = tiltedUp;
    }
    return standing;
}

double HorizonSearch::lopsidedAtAPole(const std::vector<Seen>& samples, const tvec3<double>& tiltedUp) const
{
    std::vector<tvec3<double>> views;
    for (const InputImage* image : images_)
        views.push_back(viewingDirection(image->projection.orientation));
    const size_t atThePole = std::abs(dot(views[0], tiltedUp)) >= std::abs(dot(views[1], tiltedUp)) ? 0 : 1;
    const tvec3<double>& view = views[atThePole];
    const tvec3<double>& other = views[1 - atThePole];
    const tvec3<double> toward = (other - view * dot(other, view)).normalized();
    double sums[2] = {0, 0}, counts[2] = {0, 0};
    for (const Seen& sample : samples)
        if (size_t(sample.image) == atThePole) {
            const int side = dot(sample.direction, toward) > 0 ? 0 : 1;
            sums[side] += sample.brightness;
            ++counts[side];
        }
    if (counts[0] == 0 || counts[1] == 0)
        return std::numeric_limits<double>::infinity();
    return std::abs(sums[0] / counts[0] - sums[1] / counts[1]);
}

std::optional<tvec3<double>> HorizonSearch::upThroughAPole(int* shownBy) const
{
    if (allCircularFisheyes())
        return std::nullopt;
    const std::optional<Uprights> uprights = uprights_.readUprights();
    if (!uprights)
        return std::nullopt;
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = *uprights;
    const Gathered gathered = gatheredRound(all);
    const auto beyond = [&](int bin) { return bin < first || bin > last; };
    int peak = -1;
    double within = 0;
    for (int bin = 0; bin < uprightBins; ++bin)
        if (!beyond(bin))
            within = std::max(within, gathered.counts[size_t(bin)]);
        else if (peak < 0 || gathered.counts[size_t(bin)] > gathered.counts[size_t(peak)])
            peak = bin;
    if (peak < 0)
        return std::nullopt;
    const double atPeak = gathered.counts[size_t(peak)];
    double weighted = 0, weights = 0;
    for (int bin = peak - window; bin <= peak + window; ++bin) {
        const double count = all[size_t((bin + uprightBins) % uprightBins)];
        weighted += count * tiltOf(bin);
        weights += count;
    }
    if (weights <= 0)
        return std::nullopt;
    const double told = weighted / weights;
    const double turn = toRadians(told);
    const tvec3<double> tiltedUp = up * std::cos(turn) + heading * std::sin(turn);
    const FramesPastAPole shown = framesPastAPole(*uprights, peak, turn);
    const auto& [showing, withLines, showingElsewhere, frames, framesWithEdges, framesShowing, lines] = shown;
    // A spire shot up its face and over the zenith holds a small part of the lines that the wall it stands before
    // shows on the other side; its frames still each show them meet there, as those of the paving ahead of a tower
    // do not: a side whose every frame shows them meet clearly holds its part too, so long as those frames hold a
    // fair part of the edges of the column's frames. A frame of a plain sky with a few stray edges, as past the tip of
    // the spire, tells nothing either way; a side of such frames alone does not hold its part.
    constexpr double theirPart = 0.5; // of the share of the frames on a side, that their lines hold at least
    const bool fromEitherSide = std::ranges::all_of(std::views::iota(0, 2), [&](int side) {
        return frames[side] > 0 &&
               (lines[side] / std::max(lines[0] + lines[1], 1e-9) >= theirPart * frames[side] / withLines ||
                (framesWithEdges[side] > 0 && framesShowing[side] == framesWithEdges[side]));
    });
    debug_message("Past a pole, the column's upright lines meet %.1f degrees from the zenith, %.1f times as many as "
                  "most tilts gather and %.1f times as many as anywhere short of a pole; %d of %d images show them "
                  "meet there, %d on one side of it holding %.2f of those lines, %d of them showing them with a fair "
                  "part of the edges, %d on the other %.2f, %d",
                  told, atPeak / std::max(gathered.most, 1e-9), atPeak / std::max(within, 1e-9), showing, withLines,
                  frames[0], lines[0] / std::max(lines[0] + lines[1], 1e-9), framesShowing[0], frames[1],
                  lines[1] / std::max(lines[0] + lines[1], 1e-9), framesShowing[1]);
    // A column started level before a tower or a spire and shot over the zenith to the wall behind holds the ground at
    // its foot, the sky about the spire's tip and, on the side of a faint or narrow subject, frames whose lines show
    // little: there only the frames of the wall may show where the lines meet, while the others show them meet
    // nowhere clearly. Where more than twice as many frames show them meet past the pole as short of it, and nothing
    // short of a pole gathers them clearly, the frames that show them tell the tilt: a frame of busy ground at the
    // foot, or of a narrow mast's two edges alone, may show lines meet short of a pole by chance. Lines on the ground
    // that meet ahead of a tower standing as it lies leave the tower's own frames, most of the column, showing its
    // lines meet at its zenith.
    debug_message("%d images show the column's upright lines meet more clearly short of a pole", showingElsewhere);
    const bool byBothSides = atPeak >= clearlyMoreAsARow * within && 3 * showing >= 2 * withLines && fromEitherSide;
    // A peak beside the tilts read may be the flank of what gathers among them, cut off where the tilt begins to
    // carry a view past a pole; clear of them, it is a gathering of its own.
    const int fromTheTiltsRead = peak > last ? std::min(peak - last, first + uprightBins - peak)
                                             : std::min(first - peak, peak + uprightBins - last);
    const bool byEveryFrameThatTells =
        showing > 2 * showingElsewhere && within < clearlyAbove * gathered.most && fromTheTiltsRead > 2 * window;
    if (atPeak < clearlyAbove * gathered.most || showing < 2 || !(byBothSides || byEveryFrameThatTells))
        return std::nullopt;
    // Through the zenith, the frames look up more than down; the sky, where it shows, must not say the other way.
    double rise = 0;
    for (const InputImage* image : images_)
        rise += dot(viewingDirection(image->projection.orientation), tiltedUp);
    const tvec3<double> standingUp = rise >= 0 ? tiltedUp : tiltedUp * -1.0;
    const std::optional<double> brighter = skyOverGround(seenDirections(), standingUp);
    debug_message("Through the pole, the pictures are %.1f steps brighter above the horizon than below",
                  brighter.value_or(0));
    if (brighter && *brighter < 0)
        return std::nullopt;
    if (shownBy)
        *shownBy = showing;
    return standingUp;
}

HorizonSearch::FramesPastAPole HorizonSearch::framesPastAPole(const Uprights& uprights, int peak, double turn) const
{
    constexpr double shareOfTheEdges = 0.2; // of what a frame of the column holds on average
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    const auto beyond = [&](int bin) { return bin < first || bin > last; };
    const tvec3<double> tiltedUp = up * std::cos(turn) + heading * std::sin(turn);
    const auto laidOnAPole = [&](const InputImage* image) {
        return std::abs(dot(viewingDirection(image->projection.orientation), tiltedUp)) >=
               std::cos(toRadians(pastAPole));
    };
    // A column shot through the zenith sees its walls or trunks rise to it from either side, and the frames on each
    // side of it hold about their part of the lines that meet there. Lines that meet at the horizon ahead of a column
    // standing as it lies, as the joints of the paving at a tower's foot do, come from the frames below that point
    // alone: read there, the frames above it show few.
    const tvec3<double> along = heading * std::cos(turn) - up * std::sin(turn);
    FramesPastAPole shown;
    auto& [showing, withLines, showingElsewhere, frames, framesWithEdges, framesShowing, lines] = shown;
    const double edgesOfAFrame =
        std::accumulate(all.begin(), all.end(), 0.0) / std::max<double>(double(ofImages.size()), 1);
    for (size_t image = 0; image < ofImages.size(); ++image) {
        if (laidOnAPole(images_[image]))
            continue;
        const Gathered own = gatheredRound(ofImages[image]);
        if (own.counts[size_t(peak)] <= 0)
            continue;
        ++withLines;
        const bool shows = own.counts[size_t(peak)] >= clearlyAbove * own.most;
        showing += shows;
        const size_t side = dot(viewingDirection(images_[image]->projection.orientation), along) > 0;
        ++frames[side];
        lines[side] += own.counts[size_t(peak)];
        const bool withEdges =
            std::accumulate(ofImages[image].begin(), ofImages[image].end(), 0.0) >= shareOfTheEdges * edgesOfAFrame;
        framesWithEdges[side] += withEdges;
        framesShowing[side] += shows && withEdges;
        // Whether the frame shows the lines meet more clearly where they gather most in it short of a pole, as the
        // frames up a tower standing as it lies show its lines meet at its zenith; not where that tilt lays the frame
        // itself onto a pole, where whatever crosses its middle meets.
        int sharpest = -1;
        for (int bin = 0; bin < uprightBins; ++bin)
            if (!beyond(bin) && (sharpest < 0 || own.counts[size_t(bin)] > own.counts[size_t(sharpest)]))
                sharpest = bin;
        if (sharpest < 0)
            continue;
        const double there = toRadians(tiltOf(sharpest));
        const tvec3<double> upThere = up * std::cos(there) + heading * std::sin(there);
        const bool ontoAPole = std::abs(dot(viewingDirection(images_[image]->projection.orientation), upThere)) >=
                               std::cos(toRadians(pastAPole));
        const double atSharpest = own.counts[size_t(sharpest)];
        showingElsewhere +=
            !ontoAPole && atSharpest >= clearlyAbove * own.most && atSharpest > own.counts[size_t(peak)];
    }
    return shown;
}

void HorizonSearch::standThroughAPole(const tvec3<double>& up)
{
    // The up vector is laid as an axis: a column through the zenith looks up more than down.
    PanoramaOrientation::applyUpVector(images_, up);
    double rise = 0;
    for (const InputImage* image : images_)
        rise += dot(viewingDirection(image->projection.orientation), zenith);
    if (rise < 0)
        orientation_.rotate180_3d();
    centre(/*centre360=*/true);
}

} // namespace vlx::horizon
