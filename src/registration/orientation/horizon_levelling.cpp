#include "registration/orientation/horizon_search.h"

#include "core/interface/debug_message.h"
#include "photo/pano_image.h"
#include "registration/image_angles.h"
#include "registration/orientation/upright_bins.h"
#include "render/overlap/image_hits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <ranges>

namespace vlx::horizon {
namespace {

// The lines of a fisheye pair, spread over half the sphere, tell its tilt to a degree or so: a reading as near level
// as that leaves the pair as it lies.
constexpr double fisheyesNear = 2.5;
constexpr double clearlyAboveInAFisheye = 3; // times what most tilts gather in that frame

/// The tilt amid the spread round `peak` of `counts` (gathered tilts) that holds at least half of the peak's, within
/// bins `from` to `to`: a lens tilted a little shows its lines meet over a spread of tilts about as wide.
double tiltAmidSpread(const std::vector<double>& counts, int peak, int from, int to)
{
    const double atPeak = counts[size_t(peak)];
    int low = peak, high = peak;
    while (low > from && counts[size_t(low - 1)] >= atPeak / 2)
        --low;
    while (high < to && counts[size_t(high) + 1] >= atPeak / 2)
        ++high;
    double weighted = 0, weights = 0;
    for (int bin = low; bin <= high; ++bin) {
        weighted += counts[size_t(bin)] * tiltOf(bin);
        weights += counts[size_t(bin)];
    }
    return weighted / weights;
}

} // namespace

std::optional<tvec3<double>> HorizonSearch::upByColumnUprights(bool* byOneFrame, bool* byStanding, bool* nearTheMiddle,
                                                               std::optional<tvec3<double>>* leant,
                                                               int* framesShowing) const
{
    if (leant)
        leant->reset();
    if (byStanding)
        *byStanding = false;
    if (nearTheMiddle)
        *nearTheMiddle = false;
    // Above whatever gathers where the column lies now, too; a tilt at the end of those read is no gathering but
    // the rise toward level lines.
    constexpr double overLevel = 2;   // times what gathers at the present tilt
    constexpr double poseNear = 1;    // degrees, about as closely as the edges' tilts are read
    constexpr double poseFar = 6;     // degrees: a column held by hand starts up to five off level, read to one
    constexpr double belowLevel = 25; // degrees that a tower may start below level, to hold the street at its foot
    std::optional<Uprights> uprights = readUprights();
    if (!uprights)
        return std::nullopt;
    std::vector<tvec3<double>> views;
    views.reserve(images_.size());
    for (const InputImage* image : images_)
        views.push_back(viewingDirection(image->projection.orientation));
    const auto peakOf = [&](const Uprights& read) {
        if (allCircularFisheyes())
            return tiltShownByBothLenses(views, read.up, read.heading, read.ofImages, read.all, read.first, read.last);
        const Gathered over = gatheredOver(read.all, read.first, read.last);
        return int(std::max_element(over.counts.begin() + read.first, over.counts.begin() + read.last + 1) -
                   over.counts.begin());
    };
    // The upper lens of a fisheye pair may be tipped back past the zenith, or the lower one past the nadir: read
    // further, the pair's lines may gather most beyond the tilts read, and where they do short of the new ends, with
    // the pair so tilted still looking up and down, that reading is taken. Otherwise the tilts are read as before,
    // as what most tilts gather depends on how many are read.
    if (allCircularFisheyes() && images_.size() == 2)
        if (std::optional<Uprights> further = readUprights(LinesWhere::anywhere, /*shortOfRims=*/false,
                                                           EdgeDirections::ofSamples, fisheyesPastAPole)) {
            const int there = peakOf(*further);
            const double tiltThere = tiltOf(there);
            const bool beyond = there < uprights->first || there > uprights->last;
            if (beyond && there != further->first && there != further->last &&
                tiltThere >= -further->highest - poseFar && tiltThere <= -further->lowest + poseFar) {
                debug_message("The pair's upright lines gather most %.1f degrees from the zenith, where the tilt "
                              "carries a view past a pole",
                              tiltThere);
                uprights = std::move(further);
            }
        }
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = *uprights;
    const Gathered gathered = gatheredOver(all, first, last);
    int peak = peakOf(*uprights);
    // A fisheye pair with one lens near level and the other near a pole has its lines gather where the tilt lays
    // that lens onto its pole, but also where it lays the level one onto the other pole: the level lines along the
    // view meet ahead in the middle of the level lens and at the rim of the other. Laid right, the walls stand above
    // the horizon; laid so that the level lines stand for upright ones, they run as far below it as above. And the
    // lens near level tells the tilt less sharply than the other: its lines run nearly parallel through its middle.
    // Where laid at the sharpest gathering on one side of level the lines clearly stand above the horizon and laid at
    // the other's on neither side, that gathering is the tilt: what stands tells it. Lines that stand below it are
    // those of the paving, which meet wherever its joints run, or of a pair laid upside down, which is told later.
    const auto standingPeak = [&]() -> std::optional<int> {
        const int levelBin = std::clamp(binOf(0), first, last);
        const int offLevel = int(std::ceil(fisheyesNear * uprightBins / 180.0));
        // A pair that gathers its lines most near level lies as it was shot, and what gathers beside that is its
        // spread.
        if (!allCircularFisheyes() || images_.size() != 2 || std::abs(peak - levelBin) < offLevel)
            return std::nullopt;
        std::vector<std::pair<int, LinesWhere>> standing;
        for (const auto& [from, to] : {std::pair{first, levelBin - offLevel}, std::pair{levelBin + offLevel, last}}) {
            if (from > to)
                continue;
            const int sharpest =
                int(std::max_element(gathered.counts.begin() + from, gathered.counts.begin() + to + 1) -
                    gathered.counts.begin());
            if (gathered.counts[size_t(sharpest)] < clearlyAbove * gathered.most || sharpest == from || sharpest == to)
                continue;
            const std::vector<_ImageOrientation> saved = orientationsOf(images_);
            const double turn = toRadians(tiltOf(sharpest));
            PanoramaOrientation::applyUpVector(images_, up * std::cos(turn) + heading * std::sin(turn));
            const std::optional<LinesWhere> side =
                sidePairUprightsStandOn(/*whereBothSidesShow=*/true).value_or(std::nullopt);
            setOrientations(images_, saved);
            debug_message("Tilted by %.1f degrees, where they gather %.1f times as much as most tilts, the pair's "
                          "upright lines stand %s",
                          tiltOf(sharpest), gathered.counts[size_t(sharpest)] / std::max(gathered.most, 1e-9),
                          !side                                 ? "on neither side of the horizon"
                          : side == LinesWhere::aboveTheHorizon ? "above the horizon"
                                                                : "below the horizon");
            if (side)
                standing.emplace_back(sharpest, *side);
        }
        if (standing.size() != 1 || standing.front().second != LinesWhere::aboveTheHorizon)
            return std::nullopt;
        // Standing for a weaker gathering than the sharpest, it is taken only where both lenses show it.
        const int bin = standing.front().first;
        const bool bothShowIt = std::ranges::all_of(ofImages, [&](const std::vector<double>& image) {
            const Gathered own = gatheredOver(image, first, last);
            return own.counts[size_t(bin)] > 0 && own.counts[size_t(bin)] >= clearlyAboveInAFisheye * own.most;
        });
        if (gathered.counts[size_t(bin)] < gathered.counts[size_t(peak)] && !bothShowIt)
            return std::nullopt;
        return bin;
    }();
    if (standingPeak)
        peak = *standingPeak;
    double weighted = 0, weights = 0;
    for (int bin = peak - window; bin <= peak + window; ++bin) {
        weighted += all[size_t(bin)] * ((bin + 0.5) * 180.0 / uprightBins - 90);
        weights += all[size_t(bin)];
    }
    if (weights <= 0)
        return std::nullopt;
    // A column is shot from level up or down, or on to a pole, or as far up as down, and the upright lines tell
    // which: their own tilt is read to about a degree, as the lens bends them a little and the frames' grain and
    // slanting lines spread it, and a tilt far from all of those ways is more likely a chance gathering.
    const double told = weighted / weights;
    const double poses[] = {0, -lowest, -highest, 90 - highest, -90 - lowest};
    const double pose = *std::ranges::min_element(poses, {}, [&](double pose) { return std::abs(pose - told); });
    // A column held by hand starts a few degrees off any of those ways: the lines then tell its tilt better.
    const double tilt = std::abs(pose - told) <= poseNear ? pose : told;
    const double atPeak = gathered.counts[size_t(peak)];
    const double atLevel = gathered.counts[size_t(std::clamp(binOf(0), first, last))];
    debug_message("The column's upright lines meet overhead %.1f degrees from the zenith, %.1f times as many as most "
                  "tilts gather and %.1f times as many as at the zenith; as it lies, its frames look from %.1f to %.1f "
                  "degrees up",
                  told, atPeak / std::max(gathered.most, 1e-9), atPeak / std::max(atLevel, 1e-9), lowest, highest);
    // The upright lines of a tower or of trees run through the whole column, and most frames show them meet there:
    // a gathering that only the frames at one end show comes of lines on the ground or of the grain of a surface.
    // A fisheye looking far down shows the lines only in the band over the horizon at the top of its circle, among
    // far more of the ground.
    const double ownClearly = allCircularFisheyes() ? clearlyAboveInAFisheye : clearlyAbove;
    // A frame that the tilt lays onto a pole tells nothing of it: every straight line through its middle meets the
    // pole there, as a railing or a kerb across the frame does by chance.
    const auto upTiltedBy = [&](double degrees) {
        const double turn = toRadians(degrees);
        return up * std::cos(turn) + heading * std::sin(turn);
    };
    const tvec3<double> tiltedUp = upTiltedBy(tilt);
    const auto laidOnAPoleBy = [&](const InputImage* image, const tvec3<double>& upThere) {
        return std::abs(dot(viewingDirection(image->projection.orientation), upThere)) >=
               std::cos(toRadians(pastAPole));
    };
    const auto laidOnAPole = [&](const InputImage* image) { return laidOnAPoleBy(image, tiltedUp); };
    // Whether a frame's picture holds the zenith or the nadir of `upThere`: every line through that point of the frame
    // meets the pole there, whatever it is.
    const auto showsAPole = [&](const InputImage* image, const tvec3<double>& upThere) {
        double x = 0, y = 0;
        return hitsImage(image, size_, homogeneous(upThere, 0.0), x, y) ||
               hitsImage(image, size_, homogeneous(upThere * -1.0, 0.0), x, y);
    };
    // One lens of a fisheye pair is as often shot straight up or down as not, and then sees every wall around rise
    // to its middle: it counts where it shows them meet there, as the other lens must show the same, which a railing
    // across the middle does not make it do.
    const auto showsThem = [&](size_t image, int bin, const tvec3<double>& upThere) {
        const Gathered own = gatheredOver(ofImages[image], first, last);
        return (allCircularFisheyes() || !laidOnAPoleBy(images_[image], upThere)) && own.counts[size_t(bin)] > 0 &&
               own.counts[size_t(bin)] >= ownClearly * own.most;
    };
    const auto showsIt = [&](size_t image) { return showsThem(image, peak, tiltedUp); };
    const int showing = int(std::ranges::count_if(std::views::iota(size_t(0), ofImages.size()), showsIt));
    // A column shot from level down has the frames of one shot from level up, turned end for end: the reading that
    // lays the other end level mirrors this one about the column's middle. A frame that shows the lines meet under
    // neither reading, as one of plain paving, grass, water or sky, holds no lines that tell either way and is not
    // counted against the column; one that shows them meet under the mirrored reading is, as is one that either
    // reading lays onto a pole, where whatever crosses its middle meets. A fisheye pair is counted whole, as both
    // lenses see the same walls.
    const double mirrored = -lowest - highest - tilt;
    const tvec3<double> mirroredUp = upTiltedBy(mirrored);
    const int mirroredBin = std::clamp(binOf(mirrored), first, last);
    const int telling =
        allCircularFisheyes()
            ? int(ofImages.size())
            : int(std::ranges::count_if(std::views::iota(size_t(0), ofImages.size()), [&](size_t image) {
                  return showsIt(image) || showsThem(image, mirroredBin, mirroredUp) || laidOnAPole(images_[image]) ||
                         laidOnAPoleBy(images_[image], mirroredUp);
              }));
    debug_message("Of the %zu images, %d show the column's upright lines meet there; %d show them meet there or "
                  "%.1f degrees from the zenith, with the column turned end for end, or lie on a pole",
                  ofImages.size(), showing, telling, mirrored);
    const bool mostFramesShowIt = showing > 0 && 3 * showing >= 2 * telling;
    // A fisheye looking down sees far more lines on the ground than upright ones, and those meet anywhere; the one
    // looking up sees the walls rise to where they meet, and tells the tilt best of all, unless the tilt lays it
    // onto the zenith.
    const auto uppermost = std::ranges::max_element(images_, {}, [&](const InputImage* image) {
        return laidOnAPole(image) ? -2.0 : dot(viewingDirection(image->projection.orientation), zenith);
    });
    const Gathered lookingUp = gatheredOver(ofImages[size_t(uppermost - images_.begin())], first, last);
    const int ownPeak = int(std::max_element(lookingUp.counts.begin() + first, lookingUp.counts.begin() + last + 1) -
                            lookingUp.counts.begin());
    const bool lookingUpShowsIt = !allCircularFisheyes() || std::abs(ownPeak - peak) <= window ||
                                  (std::abs(ownPeak - peak) <= 2 * window &&
                                   lookingUp.counts[size_t(peak)] >= nearlyAsMuch * lookingUp.counts[size_t(ownPeak)]);
    const bool atAnEnd = peak == first || peak == last;
    // The lines of a fisheye, read over half the sphere, spread their tilt over a few degrees: where what they gather
    // falls steadily from the peak to the zenith, the zenith holds the foot of that one gathering, not lines of its
    // own, and only a reading as near level as the spread (fisheyesNear) leaves the pair as it lies.
    constexpr double grain = 0.05; // of the peak, that a rise on the way must pass to be a gathering of its own
    const int levelBin = std::clamp(binOf(0), first, last);
    const int towardLevel = levelBin < peak ? -1 : 1;
    bool fallsToLevel = allCircularFisheyes();
    double lowestOnTheWay = atPeak;
    for (int bin = peak + towardLevel; fallsToLevel && bin != levelBin + towardLevel; bin += towardLevel) {
        fallsToLevel = gathered.counts[size_t(bin)] <= lowestOnTheWay + grain * atPeak;
        lowestOnTheWay = std::min(lowestOnTheWay, gathered.counts[size_t(bin)]);
    }
    // Lines that meet a few degrees off the zenith of a column as it lies, clear of the window read there, gather
    // apart from what meets at the zenith, and the sharper of the two tells where the column was started.
    const bool apartFromTheZenith =
        !allCircularFisheyes() && pose == 0 && std::abs(told) <= poseFar && std::abs(peak - levelBin) > 2 * window;
    // Nearer the zenith the two windows share the spread of the lines, and what gathers there tells little of where
    // they meet; the frames tell more. A column started off centre has every frame that shows its lines see them
    // converge on the one point off its zenith, and read it there alone; lines that read a little off only as the
    // frames are summed, one frame's reading near the zenith and another's farther off, leave it centred. Two frames
    // alone may agree by chance, as over a short column of water and piles: it takes three.
    constexpr int framesTelling = 3;
    const auto toldByFrame = [&](size_t image) {
        double frameWeighted = 0, frameWeights = 0;
        for (int bin = peak - window; bin <= peak + window; ++bin) {
            frameWeighted += ofImages[image][size_t(bin)] * tiltOf(bin);
            frameWeights += ofImages[image][size_t(bin)];
        }
        return frameWeighted / std::max(frameWeights, 1e-9);
    };
    const bool offInEveryFrame =
        !allCircularFisheyes() && pose == 0 && std::abs(told) <= poseFar && showing >= framesTelling &&
        std::ranges::all_of(std::views::iota(size_t(0), ofImages.size()), [&](size_t image) {
            return !showsIt(image) || (toldByFrame(image) * told > 0 && std::abs(toldByFrame(image)) > poseNear);
        });
    // A frame without upright lines, as one of a textured ground at a tower's foot, may hold many times the edges of
    // one that looks up the tower, and lifts what most tilts gather over the whole column until lines that meet
    // sharply in every frame that shows them no longer stand out. Where three frames or more show them meet there,
    // twice as many as show them meet at the zenith as the column lies, those frames alone tell how sharply they
    // meet.
    std::vector<size_t> showingThem;
    for (size_t image = 0; image < ofImages.size(); ++image)
        if (showsIt(image))
            showingThem.push_back(image);
    const auto showingAtTheZenith = std::ranges::count_if(std::views::iota(size_t(0), ofImages.size()),
                                                          [&](size_t image) { return showsThem(image, levelBin, up); });
    const bool clearWhereShown = [&] {
        if (allCircularFisheyes() || std::ssize(showingThem) < framesTelling ||
            std::ssize(showingThem) < 2 * showingAtTheZenith)
            return false;
        const double there = sharpnessOver(ofImages, showingThem, peak, first, last);
        return there >= clearlyAbove &&
               there >= overLevel * sharpnessOver(ofImages, showingThem, levelBin, first, last);
    }();
    // Over a busy ground, lines on the tower that are faint beside its clutter may be shown meeting by the frames
    // that look up its face alone, each a little off where the others read them, while the whole column gathers
    // most where no frame shows them meet: the ground's edges lift what most tilts gather in the lowest frames many
    // times over, and those frames' own stray gatherings sum elsewhere. Where two frames or more show the lines meet
    // most sharply near where the lowest frame lies level, and more of them than show them meet at the zenith as the
    // column lies or with it turned end for end, the column stands from level up, told by those frames alone. A frame
    // of little but sky, whose few edges meet anywhere, holds too small a share of the lines to tell.
    constexpr double shareOfTheLines = 0.1; // of those the column gathers at the frame's own sharpest tilt
    constexpr double halfItsSharpest = 0.5; // that a frame gathers near that pose, of what it gathers most sharply
    // A column that spans far more than a quarter turn, as one from the grass to the sky, cannot have been shot from
    // level up without its top frame passing the zenith: that pose lies beyond the tilts read, more than a hand's
    // start past their end, and what the upper frames gather at that end, toward the pole just past the top frame,
    // tells nothing of it.
    const double levelUpPose = -lowest;
    const bool levelUpIsRead = levelUpPose - poseFar <= tiltOf(last) && levelUpPose + poseFar >= tiltOf(first);
    const int nearLevelUpFrom = std::clamp(binOf(levelUpPose - poseFar), first, last);
    const int nearLevelUpTo = std::clamp(binOf(levelUpPose + poseFar), first, last);
    std::vector<size_t> showingFromLevelUp;
    int showingElsewhere = 0;
    if (!allCircularFisheyes() && levelUpIsRead)
        for (size_t image = 0; image < ofImages.size(); ++image) {
            const Gathered own = gatheredOver(ofImages[image], first, last);
            const int sharpest =
                int(std::max_element(own.counts.begin() + first, own.counts.begin() + last + 1) - own.counts.begin());
            const double atSharpest = own.counts[size_t(sharpest)];
            const bool tells = atSharpest > 0 && atSharpest >= clearlyAbove * own.most && sharpest != first &&
                               sharpest != last && atSharpest >= shareOfTheLines * gathered.counts[size_t(sharpest)] &&
                               !laidOnAPoleBy(images_[image], upTiltedBy(tiltOf(sharpest)));
            if (!tells)
                continue;
            const double nearThePose =
                *std::max_element(own.counts.begin() + nearLevelUpFrom, own.counts.begin() + nearLevelUpTo + 1);
            if (nearThePose >= clearlyAbove * own.most && nearThePose >= halfItsSharpest * atSharpest)
                showingFromLevelUp.push_back(image);
            else if (std::abs(tiltOf(sharpest) - mirrored) <= poseFar || std::abs(tiltOf(sharpest)) <= poseFar)
                ++showingElsewhere;
        }
    const bool shownFromLevelUp = [&] {
        if (std::ssize(showingFromLevelUp) < 2 || std::ssize(showingFromLevelUp) <= showingElsewhere)
            return false;
        double there = 0;
        for (int bin = nearLevelUpFrom; bin <= nearLevelUpTo; ++bin)
            there = std::max(there, sharpnessOver(ofImages, showingFromLevelUp, bin, first, last));
        const double atTheZenith = sharpnessOver(ofImages, showingFromLevelUp, levelBin, first, last);
        debug_message("%zu images show the column's upright lines meet within %.0f degrees of where its lowest frame "
                      "lies level, %.1f times as much as most tilts and %.1f times as much as at the zenith as it "
                      "lies; %d show them meet there or with the column turned end for end",
                      showingFromLevelUp.size(), poseFar, there, there / std::max(atTheZenith, 1e-9), showingElsewhere);
        return there >= clearlyAbove && there >= overLevel * atTheZenith;
    }();
    const bool aboveLevel =
        atPeak >= overLevel * atLevel || fallsToLevel || apartFromTheZenith || offInEveryFrame || clearWhereShown;
    // Circular fisheyes see the horizon at whatever pitch they look up and down, and a pair is shot so at any two
    // pitches as readily as at the natural ones: a reading far from all of those is no chance there, one near level
    // is.
    // The pair looks up and down still once tilted: a reading that would turn both frames above the horizon, or
    // both below it, comes of lines on the ground, as of a railway or a floor where nothing stands upright.
    const bool upAndDown = told >= -highest - poseFar && told <= -lowest + poseFar;
    // A tower is often shot from a little below level up, its lowest frame holding the street at its foot: a reading
    // that lays that frame below level by no more than that is as likely as one that lays it on level. A column shot
    // from level down onto paving may show the paving's lines gather there as well, but its walls' lines then gather
    // too where it looks down. Only the frames that such a pose leaves off the poles tell that: one that lays a
    // frame onto a pole gathers whatever straight lines cross that frame's middle, as the paving at a tower's foot.
    const auto toldNear = [&](double other) -> std::optional<double> {
        const tvec3<double> otherUp = upTiltedBy(other);
        std::vector<double> offThePoles(all.size(), 0);
        for (size_t image = 0; image < ofImages.size(); ++image)
            if (!laidOnAPoleBy(images_[image], otherUp))
                std::ranges::transform(offThePoles, ofImages[image], offThePoles.begin(), std::plus{});
        const Gathered there = gatheredOver(offThePoles, first, last);
        const int from = std::clamp(binOf(other - poseFar), first, last);
        const int to = std::clamp(binOf(other + poseFar), first, last);
        const auto most = std::max_element(there.counts.begin() + from, there.counts.begin() + to + 1);
        if (*most < clearlyAbove * gathered.most)
            return std::nullopt;
        const int near = int(most - there.counts.begin());
        double nearWeighted = 0, nearWeights = 0;
        for (int bin = std::max(near - window, 0); bin <= std::min(near + window, uprightBins - 1); ++bin) {
            nearWeighted += offThePoles[size_t(bin)] * ((bin + 0.5) * 180.0 / uprightBins - 90);
            nearWeights += offThePoles[size_t(bin)];
        }
        if (nearWeights <= 0)
            return std::nullopt;
        // A frame that shows a pole gathers there every line through that point, as the joints of the paving at a
        // tower's foot do where the tower is laid level from its top: the walls' own lines gather there in frames
        // that see the pole beyond their edges, as the level frames of a column shot from level down do, though its
        // lower frames show only paving and no upright lines at all.
        std::vector<double> poleBeyond(all.size(), 0);
        for (size_t image = 0; image < ofImages.size(); ++image)
            if (!laidOnAPoleBy(images_[image], otherUp) && !showsAPole(images_[image], otherUp))
                std::ranges::transform(poleBeyond, ofImages[image], poleBeyond.begin(), std::plus{});
        const double beyond =
            gatheredOver(poleBeyond, first, last).counts[size_t(near)] / std::max(gathered.most, 1e-9);
        debug_message("Tilted by %.1f degrees, the frames that see the poles beyond their edges gather the lines %.1f "
                      "degrees from the zenith %.1f times as much as most tilts",
                      other, (near + 0.5) * 180.0 / uprightBins - 90, beyond);
        if (beyond < clearlyAbove)
            return std::nullopt;
        const double toldThere = nearWeighted / nearWeights;
        return std::abs(toldThere - other) <= poseNear ? other : toldThere;
    };
    const auto gathersNear = [&](double other) { return toldNear(other).has_value(); };
    // A reading that lays the lowest frame a little below level may as well be that of a column shot from level
    // down, turned end for end: where the lines gather too with its top frame level, or with its lowest frame on the
    // nadir, it is left to those.
    const bool fromBelowLevel = told >= -lowest - belowLevel && told <= -lowest;
    const bool mayBeShotDown = fromBelowLevel && (gathersNear(-highest) || gathersNear(-90 - lowest));
    // A column is started wherever its subject asks: a tower from the street below level or from above the crowd at
    // its foot, a stair well or a fall from a rail high above, as far as the lens reaches. So where the lines tell a
    // tilt far from every natural way, clearly and in most frames that show lines at all, it is the column's own
    // tilt, wherever that lays its ends; one near a natural way is that way, or the few degrees off it that a hand
    // starts, and that holds for a column shot as far up as down too: only lines that meet at its zenith as it lies,
    // to the degree they are read, leave it as it lies.
    const bool nearAWay = std::abs(pose - told) <= poseFar;
    const bool chance = allCircularFisheyes() ? std::abs(told) <= fisheyesNear || !upAndDown
                                              : (nearAWay ? pose == 0 && tilt == 0 : mayBeShotDown);
    // A tower shot from level up over a street shows the paving's joints and the level lines of the walls along the
    // street meet ahead, in the middle of its lowest frame; a pose that lays that frame onto the nadir gathers them all
    // there, so that the column would lie looking down, or, as that frame is set aside when the frames are counted or
    // as the pose lies at the end of the tilts read, be centred. Where the tower's own lines gather too with the lowest
    // frame level, looking up, in the frames that see the poles beyond their edges, the column stands so.
    std::optional<double> fromLevelUp;
    if (!allCircularFisheyes() && nearAWay && pose == -90 - lowest)
        fromLevelUp = toldNear(-lowest);
    // What stands tells the tilt in place of the lens looking up, but a lens that the tilt lays onto a pole shows
    // every line through its middle meet there: the other lens must show them meet there too.
    const bool lensesShowIt = standingPeak ? mostFramesShowIt || std::ranges::none_of(images_, laidOnAPole)
                                           : mostFramesShowIt && lookingUpShowsIt;
    const bool clearReading = (atPeak >= clearlyAbove * gathered.most || clearWhereShown) &&
                              !((atAnEnd || !lensesShowIt) && !fromLevelUp) && (lookingUpShowsIt || standingPeak);
    const bool byTheColumn = clearReading && aboveLevel && !chance;
    // Lines that the whole column clearly shows meet at its zenith as it lies keep it centred.
    const bool byFramesFromLevelUp = !byTheColumn && shownFromLevelUp && !(clearReading && nearAWay && pose == 0);
    if (!byTheColumn && !byFramesFromLevelUp) {
        // Lines that meet clearly at the zenith of the column as it lies, or a few degrees off, tell that it was
        // shot as far up as down, not that they tell nothing: the line that reports the guess says which.
        if (nearTheMiddle)
            *nearTheMiddle = clearReading && !allCircularFisheyes() && nearAWay && pose == 0;
        if (!allCircularFisheyes())
            return std::nullopt;
        const std::optional<tvec3<double>> onAPole = lensOnAPoleBySky(*uprights, told);
        // A pair shot as far up as down with the camera held rolled is centred leant to the side by part of that
        // roll, as its views and its frames' axes disagree on the lean; lines that clearly meet at its zenith tell
        // the rest.
        if (!onAPole && leant && images_.size() == 2 && clearReading && std::abs(told) <= fisheyesNear)
            *leant = leanOfCentredPair(*uprights);
        return onAPole;
    }
    // Those frames read the faint lines each a few degrees off the others: the lowest frame is laid level.
    if (byFramesFromLevelUp)
        fromLevelUp = levelUpPose;
    if (byOneFrame)
        *byOneFrame = showing < 2 && !fromLevelUp;
    if (framesShowing)
        *framesShowing = byFramesFromLevelUp ? int(showingFromLevelUp.size()) : showing;
    if (byStanding)
        *byStanding = standingPeak.has_value();
    if (fromLevelUp)
        debug_message("The column's upright lines meet overhead %.1f degrees from the zenith with its lowest frame "
                      "level, as of a tower shot from level up",
                      *fromLevelUp);
    const double standing = fromLevelUp.value_or(tilt);
    const tvec3<double> standingUp = upTiltedBy(standing);
    const double looking = fromLevelUp.value_or(told);
    // A column shot from level down onto a walkway, steps or water shows the lines along the view (joints, kerbs,
    // the edges of the walkway and of the walls beside it) meet at the horizon ahead, in the middle of its level
    // frame; a pose that lays that frame onto the zenith gathers them all there, so that the column would stand
    // looking up. Where the walls' own lines gather too with the top frame level, looking down, the column stands so.
    if (!allCircularFisheyes() && !byFramesFromLevelUp && nearAWay && pose == 90 - highest)
        if (const std::optional<double> fromLevelDown = toldNear(-highest)) {
            debug_message("The column's upright lines meet overhead %.1f degrees from the zenith with its top frame "
                          "level, as of a column shot from level down",
                          *fromLevelDown);
            if (byOneFrame)
                *byOneFrame = false;
            return upTiltedBy(*fromLevelDown);
        }
    // Frames that may as well be a row stored a quarter turned show the vanishing points of that row's level lines
    // along the line that a column's zenith would take. Landscape frames, as a tall building is most often shot, are
    // stood by their lines as a column wherever those tell one, and turned to a row only where they do not.
    if (mayBeARowStoredTurned(FrameSides::longer)) {
        // Where the column looks up from its foot, the frames that look above the street weigh it, so long as two or
        // more do; a column shot down or too short to leave two frames is weighed over all of them.
        std::vector<size_t> weighing;
        for (size_t image = 0; image < images_.size(); ++image)
            if (looking <= 0 || dot(viewingDirection(images_[image]->projection.orientation), standingUp) >
                                    std::sin(toRadians(poseNear)))
                weighing.push_back(image);
        const bool upFromItsFoot = looking > 0 && weighing.size() >= 2;
        if (!upFromItsFoot) {
            weighing.clear();
            for (size_t image = 0; image < images_.size(); ++image)
                weighing.push_back(image);
        }
        // Where only the frames that show the column's lines told its tilt, they alone weigh it read as a row too.
        const std::vector<size_t>& toldBy = byFramesFromLevelUp ? showingFromLevelUp : showingThem;
        if (byFramesFromLevelUp ||
            (clearWhereShown && (atPeak < clearlyAbove * gathered.most || atPeak < overLevel * atLevel)))
            std::erase_if(weighing, [&](size_t image) { return std::ranges::find(toldBy, image) == toldBy.end(); });
        const std::optional<tvec3<double>> sideUp = upOnItsSide();
        const std::optional<Uprights> onItsSide = uprightsLaidOnItsSide(*sideUp);
        const double asAColumn = sharpnessOver(ofImages, weighing, fromLevelUp ? binOf(standing) : peak, first, last);
        const double asARow =
            onItsSide ? sharpnessOver(onItsSide->ofImages, weighing, binOf(0), onItsSide->first, onItsSide->last) : 0;
        debug_message(
            "Over %zu of %zu images, the column's upright lines gather %.1f times as much as most tilts, read "
            "as a row on its side %.1f times",
            weighing.size(), images_.size(), asAColumn, asARow);
        // A tower's floors, sills and cornices run across the view in every frame that looks up its face, and read on
        // their side they all meet at the frames' axis, told the more closely the further the frames look up; its own
        // edges rise through the middle of the frames, where a line tells the tilt least. So the floors gather
        // several times as sharply as the tower's edges, as a row's upright lines would: above the street, the
        // tower's own lines are asked whether they meet clearly where a tower shot from its foot has them meet. A row
        // stored a quarter turned lies on its side whether or not it is tilted about its axis.
        // A row stored turned facing a wall is told apart still: read on its side, its upright lines stand on one
        // side of its horizon, as a wall's rise above a camera held by hand, where a facade's spread over both.
        const bool readByItsOwnLines = upFromItsFoot && [this] {
            const std::optional<tvec3<double>> sideUp = upOnItsSide();
            return !sideUp || !uprightsStandOnOneSide(*sideUp);
        }();
        // Where the tower's lines have already been seen meet with its lowest frame level, a narrow tower against a
        // busy sky may leave them less clear above the street: it is refused there only where the frames read as a
        // row on its side gather clearly more sharply.
        const bool asAColumnUnclear = asAColumn < clearlyAbove;
        const bool clearlyARow = asARow >= clearlyMoreAsARow * asAColumn;
        if (readByItsOwnLines ? asAColumnUnclear && (!fromLevelUp || clearlyARow) : clearlyARow)
            return std::nullopt;
    }
    return standingUp;
}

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
    // A lens shot straight up or down sees the same all round its middle, the sky round its rim or none at all; one
    // shot 45 degrees up or down sees the sky on one side of its circle and the ground on the other. The lens that a
    // tilt lays onto a pole is asked how much brighter the half of its circle toward the other lens is than the half
    // away from it: no more than clearly.
    const auto lopsidedAtAPole = [&](const std::vector<Seen>& samples, const tvec3<double>& tiltedUp) {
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
    };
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

std::optional<tvec3<double>> HorizonSearch::upThroughAPole(int* shownBy) const
{
    if (allCircularFisheyes())
        return std::nullopt;
    const std::optional<Uprights> uprights = readUprights();
    if (!uprights)
        return std::nullopt;
    constexpr double shareOfTheEdges = 0.2; // of what a frame of the column holds on average
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = *uprights;
    // The tilts run round: a tilt of 90 degrees lays the zenith where one of -90 lays the nadir, on the same lines.
    const auto around = [&](const std::vector<double>& bins) {
        Gathered gathered{std::vector<double>(bins.size(), 0)};
        for (int centre = 0; centre < uprightBins; ++centre)
            for (int bin = centre - window; bin <= centre + window; ++bin)
                gathered.counts[size_t(centre)] += bins[size_t((bin + uprightBins) % uprightBins)];
        std::vector<double> read = gathered.counts;
        std::ranges::nth_element(read, read.begin() + std::ssize(read) / 2);
        gathered.most = read[read.size() / 2];
        return gathered;
    };
    const Gathered gathered = around(all);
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
    const auto laidOnAPole = [&](const InputImage* image) {
        return std::abs(dot(viewingDirection(image->projection.orientation), tiltedUp)) >=
               std::cos(toRadians(pastAPole));
    };
    // A column shot through the zenith sees its walls or trunks rise to it from either side, and the frames on each
    // side of it hold about their part of the lines that meet there. Lines that meet at the horizon ahead of a column
    // standing as it lies, as the joints of the paving at a tower's foot do, come from the frames below that point
    // alone: read there, the frames above it show few.
    const tvec3<double> along = heading * std::cos(turn) - up * std::sin(turn);
    int showing = 0, withLines = 0, showingElsewhere = 0;
    int frames[2] = {0, 0}, framesWithEdges[2] = {0, 0}, framesShowing[2] = {0, 0};
    double lines[2] = {0, 0};
    const double edgesOfAFrame =
        std::accumulate(all.begin(), all.end(), 0.0) / std::max<double>(double(ofImages.size()), 1);
    for (size_t image = 0; image < ofImages.size(); ++image) {
        if (laidOnAPole(images_[image]))
            continue;
        const Gathered own = around(ofImages[image]);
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

HorizonGuess HorizonSearch::levelByUprights(HorizonGuess guess, bool* centredByItsLines)
{
    if (centredByItsLines)
        *centredByItsLines = false;
    // The lenses of a camera that sees all round stored a quarter turned are laid on their side by their sky, which
    // leaves them tilted as the camera was, as held upright they are kept as they lie.
    if (guess == HorizonGuess::none || guess == HorizonGuess::backToBackKeptUpright ||
        guess == HorizonGuess::laidOnItsSideSkyUp) {
        levelLensesAllRound();
        return guess;
    }
    if (guess != HorizonGuess::columnCentred)
        return guess;
    std::optional<tvec3<double>> leant;
    int shownBy = 0;
    const std::optional<tvec3<double>> up = upByColumnUprights(nullptr, nullptr, centredByItsLines, &leant, &shownBy);
    if (!up) {
        // Leant to the side only, the pair stays centred as it was shot.
        if (leant) {
            PanoramaOrientation::applyUpVector(images_, *leant);
            centre(/*centre360=*/true);
        }
        return guess;
    }
    // A column shot from level over the zenith to the wall behind shows its lines meet past the pole in nearly every
    // frame, while short of it the joints of the ground or the edges of a roof may meet by chance in one or two: a
    // reading through the pole that clearly more frames show stands the column.
    int shownThroughAPole = 0;
    if (const std::optional<tvec3<double>> through = upThroughAPole(&shownThroughAPole);
        through && shownThroughAPole > 2 * shownBy) {
        debug_message("%d images show the column's upright lines meet past a pole, %d short of it: they stand it "
                      "through the zenith",
                      shownThroughAPole, shownBy);
        standThroughAPole(*through);
        return HorizonGuess::columnLevelledByUprights;
    }
    PanoramaOrientation::applyUpVector(images_, *up);
    centre(/*centre360=*/true);
    return HorizonGuess::columnLevelledByUprights;
}

void HorizonSearch::levelLensesAllRound()
{
    if (!allCircularFisheyes())
        return;
    if (pairFacesApart()) {
        const std::optional<tvec3<double>> up = upOfPairFacingApart();
        if (!up)
            return;
        PanoramaOrientation::applyUpVector(images_, *up);
        centre(/*centre360=*/true);
        // The tilt is read leaning the pair only a few degrees about its lenses' line; a hand rolls it further,
        // which the lines tell once the pair stands tilted.
        const tvec3<double> toward =
            viewingDirection(images_[0]->projection.orientation) - viewingDirection(images_[1]->projection.orientation);
        if (const std::optional<Uprights> uprights =
                readUprights(LinesWhere::anywhere, /*shortOfRims=*/false, EdgeDirections::ofSamples, pastAPole, toward))
            if (const std::optional<tvec3<double>> leant = leanOfCentredPair(*uprights)) {
                PanoramaOrientation::applyUpVector(images_, *leant);
                centre(/*centre360=*/true);
            }
        return;
    }
    // The plane of a rig's views is level only where the rig was.
    if (images_.size() < 3 || !viewsCircleHorizon(zenith, 180))
        return;
    // A lens leant across where it looks reads its tilt too far: the rig is read again as tilted, until what is
    // left is small.
    constexpr int readings = 4;
    constexpr double settled = 0.25; // degrees
    for (int reading = 0; reading < readings; ++reading) {
        const std::optional<RigTilt> tilt = tiltOfRigAllRound();
        if (!tilt || (reading == 0 && tilt->degrees < fisheyesNear))
            return;
        PanoramaOrientation::applyUpVector(images_, tilt->up);
        centre(/*centre360=*/true);
        if (tilt->degrees < settled)
            return;
    }
}

std::optional<HorizonSearch::RigTilt> HorizonSearch::tiltOfRigAllRound() const
{
    // Lines that meet by chance meet elsewhere read across: the rig is tilted only where both readings agree. Each
    // tells the tilt toward its heading closely and its lean only roughly, so that each gives the first.
    constexpr double agreeing = 4; // degrees between the ups they tell
    const tvec3<double> view = viewingDirection(images_[0]->projection.orientation);
    const tvec3<double> heading = (view - zenith * dot(view, zenith)).normalized();
    const tvec3<double> side = cross(zenith, heading);
    const std::optional<tvec3<double>> toward = upOfRigReadToward(heading);
    const std::optional<tvec3<double>> across = toward ? upOfRigReadToward(side) : std::nullopt;
    if (!across)
        return std::nullopt;
    const double apart = toDegrees(std::acos(std::clamp(dot(*toward, *across), -1.0, 1.0)));
    const double forward = dot(*toward, heading), sideways = dot(*across, side);
    const tvec3<double> up = heading * forward + side * sideways +
                             zenith * std::sqrt(std::max(0.0, 1 - forward * forward - sideways * sideways));
    const double told = toDegrees(std::acos(std::clamp(dot(up, zenith), -1.0, 1.0)));
    debug_message("Read toward and across where the first lens looks, the rig's upright lines tell ups %.1f degrees "
                  "apart, %.1f from the zenith",
                  apart, told);
    if (apart > agreeing)
        return std::nullopt;
    return RigTilt{up, told};
}

std::optional<tvec3<double>> HorizonSearch::upOfRigReadToward(const tvec3<double>& heading) const
{
    constexpr double heldTilted = 40; // degrees, further than a hand or a pole leans a rig
    constexpr double leanStep = 0.5;  // degrees
    // The lines are read at every lean across `heading` as well as toward it: a fisheye sees upright lines far to
    // its sides, whose circles cross the plane of the tilt at any tilt until the lean is the rig's.
    const tvec3<double> axis = cross(heading, zenith).normalized();
    std::vector<double> sideways;
    for (double side = -heldTilted; side <= heldTilted + leanStep / 2; side += leanStep)
        sideways.push_back(side);
    // The lenses of a rig share its up, so that the sides of their rims, which run upright in every frame, meet at
    // the zenith the rig was levelled to however it leant: they are kept well out of the reading, past where the
    // lens's fall to black and the circle's own error leave them.
    constexpr double wellShortOfRims = 20; // samples, a twentieth of the frame
    const std::vector<UprightTilts> read =
        uprightTilts(axis, heading, sideways, LinesWhere::anywhere,
                     /*shortOfRims=*/true, EdgeDirections::ofSamples, wellShortOfRims);
    if (read.size() != sideways.size())
        return std::nullopt;
    const int from = binOf(-heldTilted) + window, to = binOf(heldTilted) - window;
    std::optional<size_t> chosen;
    int chosenPeak = 0;
    double sharpest = 0, againstMost = 0;
    for (size_t lean = 0; lean < read.size(); ++lean) {
        std::vector<double> summed(uprightBins, 0);
        for (const std::vector<double>& image : read[lean].ofImages)
            std::ranges::transform(summed, image, summed.begin(), std::plus{});
        const Gathered gathered = gatheredOver(summed, from, to);
        const int peak = int(std::max_element(gathered.counts.begin() + from, gathered.counts.begin() + to + 1) -
                             gathered.counts.begin());
        if (gathered.counts[size_t(peak)] <= sharpest)
            continue;
        sharpest = gathered.counts[size_t(peak)];
        againstMost = sharpest / std::max(gathered.most, 1e-9);
        chosen = lean;
        chosenPeak = peak;
    }
    if (!chosen || *chosen == 0 || *chosen + 1 == read.size() || chosenPeak == from || chosenPeak == to ||
        againstMost < clearlyAbove)
        return std::nullopt;
    // Every lens sees the zenith near its rim; lines that only some of them show meet there by chance. Only the
    // lines that stand near the plane of the reading are read, which a lens looking across it sees at its rim only.
    constexpr double alongTheReading = 0.3; // the cosine of how far from it a lens looks that must show the lines
    int showing = 0;
    bool everyLensShowsIt = true;
    for (size_t index = 0; index < images_.size(); ++index) {
        if (std::abs(dot(viewingDirection(images_[index]->projection.orientation), heading)) < alongTheReading)
            continue;
        const Gathered own = gatheredOver(read[*chosen].ofImages[index], from, to);
        const bool shows =
            own.counts[size_t(chosenPeak)] > 0 && own.counts[size_t(chosenPeak)] >= clearlyAboveInAFisheye * own.most;
        everyLensShowsIt &= shows;
        showing += shows;
    }
    everyLensShowsIt &= showing >= 2;
    const double lean = toRadians(sideways[*chosen]);
    const tvec3<double> leant = zenith * std::cos(lean) + axis * std::sin(lean);
    std::vector<double> summed(uprightBins, 0);
    for (const std::vector<double>& image : read[*chosen].ofImages)
        std::ranges::transform(summed, image, summed.begin(), std::plus{});
    const double turn = toRadians(tiltAmidSpread(gatheredOver(summed, from, to).counts, chosenPeak, from, to));
    const tvec3<double> up = (leant * std::cos(turn) + heading * std::sin(turn)).normalized();
    debug_message("The rig's upright lines meet %.1f degrees from the zenith, leant %.1f across the heading read, "
                  "%.1f times as many as most tilts gather%s",
                  toDegrees(std::acos(std::clamp(dot(up, zenith), -1.0, 1.0))), sideways[*chosen], againstMost,
                  everyLensShowsIt ? "" : ", not in every lens along it");
    if (!everyLensShowsIt)
        return std::nullopt;
    return up;
}

std::optional<tvec3<double>> HorizonSearch::upOfPairFacingApart() const
{
    constexpr double heldTilted = 55; // degrees, past a camera that sees all round pointed halfway to a pole
    if (!allCircularFisheyes() || !pairFacesApart())
        return std::nullopt;
    // The two lenses' views all but cancel: the pair is tilted toward where the first of them looks.
    const tvec3<double> toward =
        viewingDirection(images_[0]->projection.orientation) - viewingDirection(images_[1]->projection.orientation);
    const std::optional<Uprights> uprights =
        readUprights(LinesWhere::anywhere, /*shortOfRims=*/false, EdgeDirections::ofSamples, pastAPole, toward);
    if (!uprights)
        return std::nullopt;
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = *uprights;
    const int from = std::max(first, binOf(-heldTilted)), to = std::min(last, binOf(heldTilted));
    if (from >= to)
        return std::nullopt;
    const Gathered gathered = gatheredOver(all, first, last);
    const int peak = int(std::max_element(gathered.counts.begin() + from, gathered.counts.begin() + to + 1) -
                         gathered.counts.begin());
    const double atPeak = gathered.counts[size_t(peak)];
    // Both lenses see the zenith near their rims; lines that only one of them shows meet there by chance.
    const bool bothShowIt = std::ranges::all_of(ofImages, [&](const std::vector<double>& image) {
        const Gathered own = gatheredOver(image, first, last);
        return own.counts[size_t(peak)] > 0 && own.counts[size_t(peak)] >= clearlyAboveInAFisheye * own.most;
    });
    if (peak == from || peak == to || atPeak < clearlyAbove * gathered.most || !bothShowIt)
        return std::nullopt;
    const double told = tiltAmidSpread(gathered.counts, peak, from, to);
    debug_message("The upright lines of the lenses back to back meet %.1f degrees from the zenith, %.1f times as many "
                  "as most tilts gather",
                  told, atPeak / std::max(gathered.most, 1e-9));
    if (std::abs(told) < fisheyesNear)
        return std::nullopt;
    const double turn = toRadians(told);
    return up * std::cos(turn) + heading * std::sin(turn);
}

std::optional<tvec3<double>> HorizonSearch::leanOfCentredPair(const Uprights& uprights) const
{
    // The pair's lean was taken between what its views and its frames' axes tell, which leaves it leant by at most
    // three quarters of a roll held steady through both frames: this reaches past a roll of ten degrees.
    constexpr double farthestSideways = 8; // degrees
    constexpr double sidewaysStep = 0.25;
    constexpr double clearlySharper = 1.1; // times how sharply, against most tilts, they meet as the pair lies
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    std::vector<double> sideways;
    for (double side = -farthestSideways; side <= farthestSideways + sidewaysStep / 2; side += sidewaysStep)
        sideways.push_back(side);
    const tvec3<double> axis = cross(heading, zenith).normalized();
    const std::vector<UprightTilts> read = uprightTilts(axis, heading, sideways);
    if (read.size() != sideways.size())
        return std::nullopt;
    // As for the few leans readUprights() tries, the lean where most lines meet at one tilt; but a lean that only
    // brings more of the ground's edges into the reading raises what most tilts gather with it, and is no sharper.
    std::vector<double> meeting, againstMost;
    for (const UprightTilts& ofLean : read) {
        std::vector<double> summed(uprightBins, 0);
        for (const std::vector<double>& image : ofLean.ofImages)
            std::ranges::transform(summed, image, summed.begin(), std::plus{});
        const Gathered gathered = gatheredOver(summed, first, last);
        meeting.push_back(*std::max_element(gathered.counts.begin() + first, gathered.counts.begin() + last + 1));
        againstMost.push_back(meeting.back() / std::max(gathered.most, 1e-9));
    }
    const size_t asItLies = size_t(std::lround(farthestSideways / sidewaysStep));
    const size_t chosen = size_t(std::ranges::max_element(meeting) - meeting.begin());
    const double more = meeting[chosen] / std::max(meeting[asItLies], 1e-9);
    const double sharper = againstMost[chosen] / std::max(againstMost[asItLies], 1e-9);
    debug_message("The pair's upright lines meet most leant %.2f degrees to the side, %.2f times as many as it lies "
                  "and %.2f times as sharply against most tilts",
                  sideways[chosen], more, sharper);
    if (chosen == 0 || chosen + 1 == meeting.size() || sharper < clearlySharper)
        return std::nullopt;
    const double lean = toRadians(sideways[chosen]);
    return zenith * std::cos(lean) + axis * std::sin(lean);
}

} // namespace vlx::horizon
