// Tilting circular fisheyes that see all round to the up that parts their pictures into a sky over the ground.

#include "registration/orientation/horizon_search.h"

#include "core/interface/debug_message.h"
#include "registration/image_angles.h"
#include "registration/orientation/upright_bins.h"

#include <algorithm>
#include <cmath>

namespace vlx::horizon {
namespace {

constexpr double clearlyParted = 10; // 8-bit steps, as for the other readings

struct Sides {
    double above = 0, below = 0;
    int aboveCount = 0, belowCount = 0;

    bool both() const { return aboveCount > 0 && belowCount > 0; }
};

/// The samples of each image above and below the plane across `top`.
std::vector<Sides> partedBy(const std::vector<Seen>& seen, const tvec3<double>& top)
{
    const size_t images = seen.empty() ? 0 : size_t(std::ranges::max(seen, {}, &Seen::image).image) + 1;
    std::vector<Sides> sides(images);
    for (const Seen& sample : seen) {
        Sides& side = sides[size_t(sample.image)];
        if (dot(sample.direction, top) > 0) {
            side.above += sample.brightness;
            ++side.aboveCount;
        } else {
            side.below += sample.brightness;
            ++side.belowCount;
        }
    }
    return sides;
}

} // namespace

bool HorizonSearch::viewsAllRound() const
{
    constexpr double widestAllowed = 150; // degrees of heading, as between two lenses nearly back to back
    std::vector<double> headings;
    for (const InputImage* image : images_) {
        const tvec3<double> view = viewingDirection(image->projection.orientation);
        headings.push_back(toDegrees(std::atan2(view.x, view.z)));
    }
    return widestGap(headings) <= widestAllowed;
}

// A lens of a rig that looks at a pole sees only the sky or only the ground as the
// rig lies, and any tilt shows it a sliver of the other side at its rim: it tells nothing of the tilt.
std::vector<char> countedInParting(const std::vector<Seen>& seen)
{
    const std::vector<Sides> asTheyLie = partedBy(seen, zenith);
    const bool leaveOutOneSided = std::ranges::count_if(asTheyLie, &Sides::both) >= 2;
    std::vector<char> counted;
    counted.reserve(asTheyLie.size());
    for (const Sides& side : asTheyLie)
        counted.push_back(static_cast<char>(!leaveOutOneSided || side.both()));
    return counted;
}

double brighterAbove(const std::vector<Seen>& seen, const tvec3<double>& top, const std::vector<char>& counted)
{
    const std::vector<Sides> sides = partedBy(seen, top);
    double difference = 0;
    int images = 0;
    for (size_t image = 0; image < sides.size(); ++image) {
        if (!counted[image])
            continue;
        if (!sides[image].both())
            return 0;
        difference += sides[image].above / sides[image].aboveCount - sides[image].below / sides[image].belowCount;
        ++images;
    }
    return images == 0 ? 0 : difference / images;
}

HorizonGuess HorizonSearch::tiltToSky(HorizonGuess kept)
{
    const std::vector<Seen> seen = seenDirections();
    return seen.empty() ? kept : tiltToSky(kept, seen, skyOverGround(seen, zenith).value_or(0));
}

HorizonGuess HorizonSearch::tiltToSky(HorizonGuess kept, const std::vector<Seen>& seen, double asLevelled)
{
    constexpr double hintedFar = 3; // degrees; within this a level rig's sky leans by its skyline's own slope
    double partedTilted = 0;
    std::optional<tvec3<double>> hinted;
    const std::optional<tvec3<double>> tilted = tiltedToSky(seen, asLevelled, &partedTilted, &hinted);
    if (!tilted) {
        // A rig's frames, shot at once, show nothing of how far it leant; a sky that parts the pictures somewhat
        // better tilted than as they lie hints at it, and where the upright lines do not tell it either the rig is
        // kept level, and says so.
        const double hintedTilt = hinted ? toDegrees(std::acos(std::clamp(dot(*hinted, zenith), -1.0, 1.0))) : 0;
        if (hintedTilt <= hintedFar || images_.size() < 2 || !allCircularFisheyes())
            return kept;
        if (images_.size() > 2)
            return levelLensesAllRound() ? kept : HorizonGuess::rigTakenLevel;
        // A pair is levelled by its lines after this, as it lies now: here they are only asked whether they tell.
        const std::vector<_ImageOrientation> asTheyLie = orientationsOf(images_);
        const bool levelled = levelLensesAllRound();
        setOrientations(images_, asTheyLie);
        return levelled ? kept : HorizonGuess::rigTakenLevel;
    }
    // A sky tells a tilt only roughly, and a bright ceiling or a lit wall tilts it further: where the lenses' upright
    // lines tell how far they leant and the sky parts the pictures about as clearly so, the lines decide.
    const std::vector<_ImageOrientation> asTheyLie = orientationsOf(images_);
    if (levelLensesAllRound()) {
        const std::vector<Seen> byLines = seenDirections();
        const double partedByLines = brighterAbove(byLines, zenith, countedInParting(byLines));
        if (partedByLines >= partedTilted - clearlyParted)
            return kept;
        setOrientations(images_, asTheyLie);
    }
    PanoramaOrientation::applyUpVector(images_, *tilted);
    if (skyOverGround(seenDirections(), zenith).value_or(0) < 0)
        orientation_.rotate180_3d();
    centre(/*centre360=*/true);
    return HorizonGuess::fisheyesTiltedToSky;
}

std::optional<tvec3<double>> tiltedToSky(const std::vector<Seen>& seen, double asLevelled, double* parted,
                                         std::optional<tvec3<double>>* hinted)
{
    constexpr double farthest = 45;   // degrees from the zenith: further, the camera's frames lie on their side
    constexpr double coarseStep = 2;  // degrees between the ups tried first
    constexpr double fineStep = 0.25; // and about the best of them
    if (asLevelled < clearlyParted)
        return std::nullopt; // a ground brighter than its sky parts the pictures as well, tilted either way
    // The samples are parted at the horizon itself: every up within the band that skyOverGround() leaves out parts
    // a sharp horizon alike, so a search with that band would stop anywhere in it. And each image counts alike:
    // weighed by the side it sees less, the image that parts its sky from its ground the more clearly would pull the
    // horizon toward its own middle.
    const std::vector<char> counted = countedInParting(seen);
    const auto brighterAbove = [&](const tvec3<double>& top) { return horizon::brighterAbove(seen, top, counted); };
    const double asItLies = brighterAbove(zenith);
    tvec3<double> best = zenith;
    double brightest = asItLies;
    const auto tryUp = [&](const tvec3<double>& top) {
        if (const double brighter = brighterAbove(top); brighter > brightest) {
            brightest = brighter;
            best = top;
        }
    };
    for (double tilt = coarseStep; tilt <= farthest; tilt += coarseStep) {
        const double t = toRadians(tilt);
        for (double heading = 0; heading < 360; heading += coarseStep / std::sin(t)) {
            const double h = toRadians(heading);
            tryUp(zenith * std::cos(t) + tvec3<double>{std::cos(h), 0, std::sin(h)} * std::sin(t));
        }
    }
    debug_message("Tilted to the sky, the pictures part %.1f steps brighter above, %.1f as they lie", brightest,
                  asItLies);
    if (hinted)
        *hinted = best;
    if (brightest - asItLies < clearlyParted)
        return std::nullopt;
    const tvec3<double> coarse = best;
    const tvec3<double> across = cross(coarse, tvec3<double>{0, 0, 1}).length() > 0.5
                                     ? cross(coarse, tvec3<double>{0, 0, 1}).normalized()
                                     : cross(coarse, tvec3<double>{1, 0, 0}).normalized();
    const tvec3<double> along = cross(coarse, across);
    for (double x = -coarseStep; x <= coarseStep; x += fineStep)
        for (double y = -coarseStep; y <= coarseStep; y += fineStep)
            tryUp((coarse + across * toRadians(x) + along * toRadians(y)).normalized());
    // A sky is plainer than the ground under it; a lit ground under a dark sky is not.
    if (skyOverGround(seen, best, &Seen::texture).value_or(0) >= 0)
        return std::nullopt;
    if (parted)
        *parted = brightest;
    return best;
}

} // namespace vlx::horizon
