#include "registration/orientation/horizon_search.h"

#include "core/interface/debug_message.h"
#include "photo/pano_image.h"
#include "registration/image_angles.h"
#include "registration/orientation/upright_bins.h"
#include "render/overlap/image_hits.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace vlx::horizon {
namespace {

// Above whatever gathers where the column lies now, too; a tilt at the end of those read is no gathering but the rise
// toward level lines.
constexpr double overLevel = 2;   // times what gathers at the present tilt
constexpr double poseNear = 1;    // degrees, about as closely as the edges' tilts are read
constexpr double poseFar = 6;     // degrees: a column held by hand starts up to five off level, read to one
constexpr double belowLevel = 25; // degrees that a tower may start below level, to hold the street at its foot
constexpr int framesTelling = 3;  // frames that must agree on lines meeting off the zenith; two may by chance

} // namespace

/// A column's upright lines as read for its tilt about its axis, what they tell of it step by step, and the tests of
/// its frames against a tilt. It borrows the search it reads for; the images are left as they were.
struct HorizonSearch::ColumnLines {
    explicit ColumnLines(const HorizonSearch& search);

    /// Reads the lines, and the tilt at which they gather most (`peak`); false where they cannot be read.
    bool read();
    /// For a fisheye pair, the gathering that the lines standing above the horizon tell in place of `peak`.
    std::optional<int> standingPeak() const;
    /// Reads the tilt the lines tell round `peak` (`told`), the natural way of shooting nearest it (`pose`) and the
    /// tilt taken (`tilt`); false where no lines gather there.
    bool readTilt();
    /// Counts the frames that show the lines meet at `peak` (`showing`), and those that tell either way (`telling`).
    void countFrames();
    /// Whether the lens that looks up most, where the frames are circular fisheyes, shows the lines meet at `peak`.
    bool lookingUpShowsIt() const;
    /// Whether what fisheyes gather falls steadily from `peak` to the zenith, as the foot of one gathering does.
    bool fallsToLevel() const;
    /// Whether the lines meet a few degrees off the zenith of the column as it lies, clear of the window read there.
    bool apartFromTheZenith() const;
    /// Whether every frame that shows the lines reads them off the zenith on the side the column does.
    bool offInEveryFrame() const;
    /// Whether three frames or more, twice as many as show the lines meet at the zenith, show them meet at `peak`, and
    /// those frames alone gather them there clearly and twice as sharply as at the zenith. Fills `showingThem`.
    bool clearWhereShown();
    /// Whether two frames or more show the lines meet near where the lowest frame lies level, clearly, and more of
    /// them than show them meet at the zenith or with the column turned end for end. Fills `showingFromLevelUp` and
    /// `levelUpPose`.
    bool shownFromLevelUp();
    /// Whether the reading is a chance gathering rather than the column's own tilt.
    bool chance() const;
    /// Whether some line of the frames could tell the tilt the column lies at, and so show whether the lines meet
    /// there or elsewhere.
    bool tellsTheZenith() const;
    /// The tilt the lines tell within a hand's start of `other`, in the frames that it leaves off the poles and in
    /// those that see the poles beyond their edges; nothing where they do not gather clearly there.
    std::optional<double> toldNear(double other) const;
    /// Where the lines do not tell the column's tilt: whether they leave it centred (`nearTheMiddle`), and for
    /// circular fisheyes the up that lays a lens onto a pole by the sky, or the lean of a centred pair (`leant`).
    std::optional<tvec3<double>> leftCentred(bool clearReading, bool* nearTheMiddle,
                                             std::optional<tvec3<double>>* leant) const;
    /// Whether frames that may as well be a row of landscape frames stored a quarter turned are refused as the column
    /// stood at `standing` degrees, looking `looking` degrees up: read as that row their lines gather clearly more, or,
    /// as the column looks up from its foot, its own lines do not gather clearly.
    bool readAsARowStoredTurned(double standing, double looking, const std::optional<double>& fromLevelUp,
                                bool byFramesFromLevelUp, bool clearWhereShownByThem) const;

    tvec3<double> upTiltedBy(double degrees) const;
    bool laidOnAPoleBy(const InputImage* image, const tvec3<double>& upThere) const;
    bool laidOnAPole(const InputImage* image) const { return laidOnAPoleBy(image, tiltedUp); }
    /// Whether a frame's picture holds the zenith or the nadir of `upThere`: every line through that point of the
    /// frame meets the pole there, whatever it is.
    bool showsAPole(const InputImage* image, const tvec3<double>& upThere) const;
    bool showsThem(size_t image, int bin, const tvec3<double>& upThere) const;
    bool showsIt(size_t image) const { return showsThem(image, peak, tiltedUp); }

    const HorizonSearch& search;
    const Images& images;
    const bool fisheyes;
    std::vector<tvec3<double>> views;
    Uprights uprights;
    Gathered gathered;
    int peak = 0;
    bool byStanding = false; ///< What stands told `peak`.
    double told = 0, pose = 0, tilt = 0;
    double atPeak = 0, atLevel = 0;
    double ownClearly = 0;
    tvec3<double> tiltedUp;
    int showing = 0, telling = 0;
    double mirrored = 0;
    bool mostFramesShowIt = false;
    int levelBin = 0;
    std::vector<size_t> showingThem;
    double levelUpPose = 0;
    std::vector<size_t> showingFromLevelUp;
    std::vector<char> tellable; ///< The tilts that some line of the frames could tell at all.

private:
    int peakOf(const Uprights& read) const;
};

HorizonSearch::ColumnLines::ColumnLines(const HorizonSearch& search)
    : search(search), images(search.images_), fisheyes(search.allCircularFisheyes())
{
    views.reserve(images.size());
    for (const InputImage* image : images)
        views.push_back(viewingDirection(image->projection.orientation));
}

int HorizonSearch::ColumnLines::peakOf(const Uprights& read) const
{
    if (fisheyes)
        return tiltShownByBothLenses(views, read.up, read.heading, read.ofImages, read.all, read.first, read.last);
    const Gathered over = gatheredOver(read.all, read.first, read.last);
    return int(std::max_element(over.counts.begin() + read.first, over.counts.begin() + read.last + 1) -
               over.counts.begin());
}

bool HorizonSearch::ColumnLines::read()
{
    std::optional<Uprights> read = search.uprights_.readUprights(
        LinesWhere::anywhere, /*shortOfRims=*/false, EdgeDirections::ofSamples, pastAPole, std::nullopt, &tellable);
    if (!read)
        return false;
    // The upper lens of a fisheye pair may be tipped back past the zenith, or the lower one past the nadir: read
    // further, the pair's lines may gather most beyond the tilts read, and where they do short of the new ends, with
    // the pair so tilted still looking up and down, that reading is taken. Otherwise the tilts are read as before,
    // as what most tilts gather depends on how many are read.
    std::vector<char> tellableFurther;
    if (fisheyes && images.size() == 2)
        if (std::optional<Uprights> further =
                search.uprights_.readUprights(LinesWhere::anywhere, /*shortOfRims=*/false, EdgeDirections::ofSamples,
                                              fisheyesPastAPole, std::nullopt, &tellableFurther)) {
            const int there = peakOf(*further);
            const double tiltThere = tiltOf(there);
            const bool beyond = there < read->first || there > read->last;
            if (beyond && there != further->first && there != further->last &&
                tiltThere >= -further->highest - poseFar && tiltThere <= -further->lowest + poseFar) {
                debug_message("The pair's upright lines gather most %.1f degrees from the zenith, where the tilt "
                              "carries a view past a pole",
                              tiltThere);
                read = std::move(further);
                tellable = std::move(tellableFurther);
            }
        }
    uprights = std::move(*read);
    gathered = gatheredOver(uprights.all, uprights.first, uprights.last);
    peak = peakOf(uprights);
    levelBin = std::clamp(binOf(0), uprights.first, uprights.last);
    return true;
}

// A fisheye pair with one lens near level and the other near a pole has its lines gather where the tilt lays that lens
// onto its pole, but also where it lays the level one onto the other pole: the level lines along the view meet ahead
// in the middle of the level lens and at the rim of the other. Laid right, the walls stand above the horizon; laid so
// that the level lines stand for upright ones, they run as far below it as above. And the lens near level tells the
// tilt less sharply than the other: its lines run nearly parallel through its middle. Where laid at the sharpest
// gathering on one side of level the lines clearly stand above the horizon and laid at the other's on neither side,
// that gathering is the tilt: what stands tells it. Lines that stand below it are those of the paving, which meet
// wherever its joints run, or of a pair laid upside down, which is told later.
std::optional<int> HorizonSearch::ColumnLines::standingPeak() const
{
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    const int offLevel = int(std::ceil(fisheyesNear * uprightBins / 180.0));
    // A pair that gathers its lines most near level lies as it was shot, and what gathers beside that is its spread.
    if (!fisheyes || images.size() != 2 || std::abs(peak - levelBin) < offLevel)
        return std::nullopt;
    std::vector<std::pair<int, LinesWhere>> standing;
    for (const auto& [from, to] : {std::pair{first, levelBin - offLevel}, std::pair{levelBin + offLevel, last}}) {
        if (from > to)
            continue;
        const int sharpest = int(std::max_element(gathered.counts.begin() + from, gathered.counts.begin() + to + 1) -
                                 gathered.counts.begin());
        if (gathered.counts[size_t(sharpest)] < clearlyAbove * gathered.most || sharpest == from || sharpest == to)
            continue;
        const std::vector<_ImageOrientation> saved = orientationsOf(images);
        const double turn = toRadians(tiltOf(sharpest));
        PanoramaOrientation::applyUpVector(images, up * std::cos(turn) + heading * std::sin(turn));
        const std::optional<LinesWhere> side =
            search.uprights_.sidePairUprightsStandOn(/*whereBothSidesShow=*/true).value_or(std::nullopt);
        setOrientations(images, saved);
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
}

bool HorizonSearch::ColumnLines::readTilt()
{
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    double weighted = 0, weights = 0;
    for (int bin = peak - window; bin <= peak + window; ++bin) {
        weighted += all[size_t(bin)] * ((bin + 0.5) * 180.0 / uprightBins - 90);
        weights += all[size_t(bin)];
    }
    if (weights <= 0)
        return false;
    // A column is shot from level up or down, or on to a pole, or as far up as down, and the upright lines tell
    // which: their own tilt is read to about a degree, as the lens bends them a little and the frames' grain and
    // slanting lines spread it, and a tilt far from all of those ways is more likely a chance gathering.
    told = weighted / weights;
    const double poses[] = {0, -lowest, -highest, 90 - highest, -90 - lowest};
    pose = *std::ranges::min_element(poses, {}, [&](double pose) { return std::abs(pose - told); });
    // A column held by hand starts a few degrees off any of those ways: the lines then tell its tilt better.
    tilt = std::abs(pose - told) <= poseNear ? pose : told;
    atPeak = gathered.counts[size_t(peak)];
    atLevel = gathered.counts[size_t(std::clamp(binOf(0), first, last))];
    debug_message("The column's upright lines meet overhead %.1f degrees from the zenith, %.1f times as many as most "
                  "tilts gather and %.1f times as many as at the zenith; as it lies, its frames look from %.1f to %.1f "
                  "degrees up",
                  told, atPeak / std::max(gathered.most, 1e-9), atPeak / std::max(atLevel, 1e-9), lowest, highest);
    // The upright lines of a tower or of trees run through the whole column, and most frames show them meet there:
    // a gathering that only the frames at one end show comes of lines on the ground or of the grain of a surface.
    // A fisheye looking far down shows the lines only in the band over the horizon at the top of its circle, among
    // far more of the ground.
    ownClearly = fisheyes ? clearlyAboveInAFisheye : clearlyAbove;
    tiltedUp = upTiltedBy(tilt);
    return true;
}

tvec3<double> HorizonSearch::ColumnLines::upTiltedBy(double degrees) const
{
    const double turn = toRadians(degrees);
    return uprights.up * std::cos(turn) + uprights.heading * std::sin(turn);
}

// A frame that the tilt lays onto a pole tells nothing of it: every straight line through its middle meets the pole
// there, as a railing or a kerb across the frame does by chance.
bool HorizonSearch::ColumnLines::laidOnAPoleBy(const InputImage* image, const tvec3<double>& upThere) const
{
    return std::abs(dot(viewingDirection(image->projection.orientation), upThere)) >= std::cos(toRadians(pastAPole));
}

bool HorizonSearch::ColumnLines::showsAPole(const InputImage* image, const tvec3<double>& upThere) const
{
    double x = 0, y = 0;
    return hitsImage(image, search.size_, homogeneous(upThere, 0.0), x, y) ||
           hitsImage(image, search.size_, homogeneous(upThere * -1.0, 0.0), x, y);
}

// One lens of a fisheye pair is as often shot straight up or down as not, and then sees every wall around rise to its
// middle: it counts where it shows them meet there, as the other lens must show the same, which a railing across the
// middle does not make it do.
bool HorizonSearch::ColumnLines::showsThem(size_t image, int bin, const tvec3<double>& upThere) const
{
    const Gathered own = gatheredOver(uprights.ofImages[image], uprights.first, uprights.last);
    return (fisheyes || !laidOnAPoleBy(images[image], upThere)) && own.counts[size_t(bin)] > 0 &&
           own.counts[size_t(bin)] >= ownClearly * own.most;
}

void HorizonSearch::ColumnLines::countFrames()
{
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    showing = int(std::ranges::count_if(std::views::iota(size_t(0), ofImages.size()),
                                        [this](size_t image) { return showsIt(image); }));
    // A column shot from level down has the frames of one shot from level up, turned end for end: the reading that
    // lays the other end level mirrors this one about the column's middle. A frame that shows the lines meet under
    // neither reading, as one of plain paving, grass, water or sky, holds no lines that tell either way and is not
    // counted against the column; one that shows them meet under the mirrored reading is, as is one that either
    // reading lays onto a pole, where whatever crosses its middle meets. A fisheye pair is counted whole, as both
    // lenses see the same walls.
    mirrored = -lowest - highest - tilt;
    const tvec3<double> mirroredUp = upTiltedBy(mirrored);
    const int mirroredBin = std::clamp(binOf(mirrored), first, last);
    telling = fisheyes ? int(ofImages.size())
                       : int(std::ranges::count_if(std::views::iota(size_t(0), ofImages.size()), [&](size_t image) {
                             return showsIt(image) || showsThem(image, mirroredBin, mirroredUp) ||
                                    laidOnAPole(images[image]) || laidOnAPoleBy(images[image], mirroredUp);
                         }));
    debug_message("Of the %zu images, %d show the column's upright lines meet there; %d show them meet there or "
                  "%.1f degrees from the zenith, with the column turned end for end, or lie on a pole",
                  ofImages.size(), showing, telling, mirrored);
    mostFramesShowIt = showing > 0 && 3 * showing >= 2 * telling;
}

// A fisheye looking down sees far more lines on the ground than upright ones, and those meet anywhere; the one looking
// up sees the walls rise to where they meet, and tells the tilt best of all, unless the tilt lays it onto the zenith.
bool HorizonSearch::ColumnLines::lookingUpShowsIt() const
{
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    const auto uppermost = std::ranges::max_element(images, {}, [&](const InputImage* image) {
        return laidOnAPole(image) ? -2.0 : dot(viewingDirection(image->projection.orientation), zenith);
    });
    const Gathered lookingUp = gatheredOver(ofImages[size_t(uppermost - images.begin())], first, last);
    const int ownPeak = int(std::max_element(lookingUp.counts.begin() + first, lookingUp.counts.begin() + last + 1) -
                            lookingUp.counts.begin());
    return !fisheyes || std::abs(ownPeak - peak) <= window ||
           (std::abs(ownPeak - peak) <= 2 * window &&
            lookingUp.counts[size_t(peak)] >= nearlyAsMuch * lookingUp.counts[size_t(ownPeak)]);
}

// The lines of a fisheye, read over half the sphere, spread their tilt over a few degrees: where what they gather falls
// steadily from the peak to the zenith, the zenith holds the foot of that one gathering, not lines of its own, and only
// a reading as near level as the spread (fisheyesNear) leaves the pair as it lies.
bool HorizonSearch::ColumnLines::fallsToLevel() const
{
    constexpr double grain = 0.05; // of the peak, that a rise on the way must pass to be a gathering of its own
    const int towardLevel = levelBin < peak ? -1 : 1;
    bool falls = fisheyes;
    double lowestOnTheWay = atPeak;
    for (int bin = peak + towardLevel; falls && bin != levelBin + towardLevel; bin += towardLevel) {
        falls = gathered.counts[size_t(bin)] <= lowestOnTheWay + grain * atPeak;
        lowestOnTheWay = std::min(lowestOnTheWay, gathered.counts[size_t(bin)]);
    }
    return falls;
}

// Lines that meet a few degrees off the zenith of a column as it lies, clear of the window read there, gather apart
// from what meets at the zenith, and the sharper of the two tells where the column was started.
bool HorizonSearch::ColumnLines::apartFromTheZenith() const
{
    return !fisheyes && pose == 0 && std::abs(told) <= poseFar && std::abs(peak - levelBin) > 2 * window;
}

// Nearer the zenith the two windows share the spread of the lines, and what gathers there tells little of where they
// meet; the frames tell more. A column started off centre has every frame that shows its lines see them converge on
// the one point off its zenith, and read it there alone; lines that read a little off only as the frames are summed,
// one frame's reading near the zenith and another's farther off, leave it centred. Two frames alone may agree by
// chance, as over a short column of water and piles: it takes three.

bool HorizonSearch::ColumnLines::offInEveryFrame() const
{
    const std::vector<std::vector<double>>& ofImages = uprights.ofImages;
    const auto toldByFrame = [&](size_t image) {
        double frameWeighted = 0, frameWeights = 0;
        for (int bin = peak - window; bin <= peak + window; ++bin) {
            frameWeighted += ofImages[image][size_t(bin)] * tiltOf(bin);
            frameWeights += ofImages[image][size_t(bin)];
        }
        return frameWeighted / std::max(frameWeights, 1e-9);
    };
    return !fisheyes && pose == 0 && std::abs(told) <= poseFar && showing >= framesTelling &&
           std::ranges::all_of(std::views::iota(size_t(0), ofImages.size()), [&](size_t image) {
               return !showsIt(image) || (toldByFrame(image) * told > 0 && std::abs(toldByFrame(image)) > poseNear);
           });
}

// A frame without upright lines, as one of a textured ground at a tower's foot, may hold many times the edges of one
// that looks up the tower, and lifts what most tilts gather over the whole column until lines that meet sharply in
// every frame that shows them no longer stand out. Where three frames or more show them meet there, twice as many as
// show them meet at the zenith as the column lies, those frames alone tell how sharply they meet.
bool HorizonSearch::ColumnLines::clearWhereShown()
{
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    for (size_t image = 0; image < ofImages.size(); ++image)
        if (showsIt(image))
            showingThem.push_back(image);
    const auto showingAtTheZenith = std::ranges::count_if(std::views::iota(size_t(0), ofImages.size()),
                                                          [&](size_t image) { return showsThem(image, levelBin, up); });
    if (fisheyes || std::ssize(showingThem) < framesTelling || std::ssize(showingThem) < 2 * showingAtTheZenith)
        return false;
    const double there = sharpnessOver(ofImages, showingThem, peak, first, last);
    return there >= clearlyAbove && there >= overLevel * sharpnessOver(ofImages, showingThem, levelBin, first, last);
}

// Over a busy ground, lines on the tower that are faint beside its clutter may be shown meeting by the frames that look
// up its face alone, each a little off where the others read them, while the whole column gathers most where no frame
// shows them meet: the ground's edges lift what most tilts gather in the lowest frames many times over, and those
// frames' own stray gatherings sum elsewhere. Where two frames or more show the lines meet most sharply near where the
// lowest frame lies level, and more of them than show them meet at the zenith as the column lies or with it turned end
// for end, the column stands from level up, told by those frames alone. A frame of little but sky, whose few edges
// meet anywhere, holds too small a share of the lines to tell.
bool HorizonSearch::ColumnLines::shownFromLevelUp()
{
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    constexpr double shareOfTheLines = 0.1; // of those the column gathers at the frame's own sharpest tilt
    constexpr double halfItsSharpest = 0.5; // that a frame gathers near that pose, of what it gathers most sharply
    // A column that spans far more than a quarter turn, as one from the grass to the sky, cannot have been shot from
    // level up without its top frame passing the zenith: that pose lies beyond the tilts read, more than a hand's
    // start past their end, and what the upper frames gather at that end, toward the pole just past the top frame,
    // tells nothing of it.
    levelUpPose = -lowest;
    const bool levelUpIsRead = levelUpPose - poseFar <= tiltOf(last) && levelUpPose + poseFar >= tiltOf(first);
    const int nearLevelUpFrom = std::clamp(binOf(levelUpPose - poseFar), first, last);
    const int nearLevelUpTo = std::clamp(binOf(levelUpPose + poseFar), first, last);
    int showingElsewhere = 0;
    if (!fisheyes && levelUpIsRead)
        for (size_t image = 0; image < ofImages.size(); ++image) {
            const Gathered own = gatheredOver(ofImages[image], first, last);
            const int sharpest =
                int(std::max_element(own.counts.begin() + first, own.counts.begin() + last + 1) - own.counts.begin());
            const double atSharpest = own.counts[size_t(sharpest)];
            const bool tells = atSharpest > 0 && atSharpest >= clearlyAbove * own.most && sharpest != first &&
                               sharpest != last && atSharpest >= shareOfTheLines * gathered.counts[size_t(sharpest)] &&
                               !laidOnAPoleBy(images[image], upTiltedBy(tiltOf(sharpest)));
            if (!tells)
                continue;
            const double nearThePose =
                *std::max_element(own.counts.begin() + nearLevelUpFrom, own.counts.begin() + nearLevelUpTo + 1);
            if (nearThePose >= clearlyAbove * own.most && nearThePose >= halfItsSharpest * atSharpest)
                showingFromLevelUp.push_back(image);
            else if (std::abs(tiltOf(sharpest) - mirrored) <= poseFar || std::abs(tiltOf(sharpest)) <= poseFar)
                ++showingElsewhere;
        }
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
}

// A tower is often shot from a little below level up, its lowest frame holding the street at its foot: a reading that
// lays that frame below level by no more than that is as likely as one that lays it on level. A column shot from level
// down onto paving may show the paving's lines gather there as well, but its walls' lines then gather too where it
// looks down. Only the frames that such a pose leaves off the poles tell that: one that lays a frame onto a pole
// gathers whatever straight lines cross that frame's middle, as the paving at a tower's foot.
std::optional<double> HorizonSearch::ColumnLines::toldNear(double other) const
{
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    const tvec3<double> otherUp = upTiltedBy(other);
    std::vector<double> offThePoles(all.size(), 0);
    for (size_t image = 0; image < ofImages.size(); ++image)
        if (!laidOnAPoleBy(images[image], otherUp))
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
    // A frame that shows a pole gathers there every line through that point, as the joints of the paving at a tower's
    // foot do where the tower is laid level from its top: the walls' own lines gather there in frames that see the
    // pole beyond their edges, as the level frames of a column shot from level down do, though its lower frames show
    // only paving and no upright lines at all.
    std::vector<double> poleBeyond(all.size(), 0);
    for (size_t image = 0; image < ofImages.size(); ++image)
        if (!laidOnAPoleBy(images[image], otherUp) && !showsAPole(images[image], otherUp))
            std::ranges::transform(poleBeyond, ofImages[image], poleBeyond.begin(), std::plus{});
    const double beyond = gatheredOver(poleBeyond, first, last).counts[size_t(near)] / std::max(gathered.most, 1e-9);
    debug_message("Tilted by %.1f degrees, the frames that see the poles beyond their edges gather the lines %.1f "
                  "degrees from the zenith %.1f times as much as most tilts",
                  other, (near + 0.5) * 180.0 / uprightBins - 90, beyond);
    if (beyond < clearlyAbove)
        return std::nullopt;
    const double toldThere = nearWeighted / nearWeights;
    return std::abs(toldThere - other) <= poseNear ? other : toldThere;
}

// Circular fisheyes see the horizon at whatever pitch they look up and down, and a pair is shot so at any two pitches
// as readily as at the natural ones: a reading far from all of those is no chance there, one near level is. The pair
// looks up and down still once tilted: a reading that would turn both frames above the horizon, or both below it,
// comes of lines on the ground, as of a railway or a floor where nothing stands upright.
bool HorizonSearch::ColumnLines::chance() const
{
    const double lowest = uprights.lowest, highest = uprights.highest;
    const bool upAndDown = told >= -highest - poseFar && told <= -lowest + poseFar;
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
    return fisheyes ? std::abs(told) <= fisheyesNear || !upAndDown
                    : (nearAWay ? pose == 0 && tilt == 0 : mayBeShotDown);
}

// The frames of a long lens held near level see upright lines stand parallel, and only lines that lean far in them
// count, which meet just beyond the frames' edges: every tilt those lines tell lays a pole there, and nothing they
// show can gather at the zenith of the column as it lies, whatever it shows. Measured against most tilts, which gather
// nothing for want of lines that could tell them, and against the zenith, their few edges that lean alike read as
// clearly as a tower's; they tell nothing of the column.
bool HorizonSearch::ColumnLines::tellsTheZenith() const
{
    const int from = std::max(levelBin - window, 0), to = std::min(levelBin + window, uprightBins - 1);
    return tellable.empty() ||
           std::any_of(tellable.begin() + from, tellable.begin() + to + 1, [](char tells) { return tells != 0; });
}

std::optional<tvec3<double>> HorizonSearch::ColumnLines::leftCentred(bool clearReading, bool* nearTheMiddle,
                                                                     std::optional<tvec3<double>>* leant) const
{
    // Lines that meet clearly at the zenith of the column as it lies, or a few degrees off, tell that it was shot as
    // far up as down, not that they tell nothing: the line that reports the guess says which.
    const bool nearAWay = std::abs(pose - told) <= poseFar;
    if (nearTheMiddle)
        *nearTheMiddle = clearReading && !fisheyes && nearAWay && pose == 0;
    if (!fisheyes)
        return std::nullopt;
    const std::optional<tvec3<double>> onAPole = search.lensOnAPoleBySky(uprights, told);
    // A pair shot as far up as down with the camera held rolled is centred leant to the side by part of that roll, as
    // its views and its frames' axes disagree on the lean; lines that clearly meet at its zenith tell the rest.
    if (!onAPole && leant && images.size() == 2 && clearReading && std::abs(told) <= fisheyesNear)
        *leant = search.leanOfCentredPair(uprights);
    return onAPole;
}

// Frames that may as well be a row stored a quarter turned show the vanishing points of that row's level lines along
// the line that a column's zenith would take. Landscape frames, as a tall building is most often shot, are stood by
// their lines as a column wherever those tell one, and turned to a row only where they do not.
bool HorizonSearch::ColumnLines::readAsARowStoredTurned(double standing, double looking,
                                                        const std::optional<double>& fromLevelUp,
                                                        bool byFramesFromLevelUp, bool clearWhereShownByThem) const
{
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    const tvec3<double> standingUp = upTiltedBy(standing);
    // Where the column looks up from its foot, the frames that look above the street weigh it, so long as two or more
    // do; a column shot down or too short to leave two frames is weighed over all of them.
    std::vector<size_t> weighing;
    for (size_t image = 0; image < images.size(); ++image)
        if (looking <= 0 ||
            dot(viewingDirection(images[image]->projection.orientation), standingUp) > std::sin(toRadians(poseNear)))
            weighing.push_back(image);
    const bool upFromItsFoot = looking > 0 && weighing.size() >= 2;
    if (!upFromItsFoot) {
        weighing.clear();
        for (size_t image = 0; image < images.size(); ++image)
            weighing.push_back(image);
    }
    // Where only the frames that show the column's lines told its tilt, they alone weigh it read as a row too.
    const std::vector<size_t>& toldBy = byFramesFromLevelUp ? showingFromLevelUp : showingThem;
    if (byFramesFromLevelUp ||
        (clearWhereShownByThem && (atPeak < clearlyAbove * gathered.most || atPeak < overLevel * atLevel)))
        std::erase_if(weighing, [&](size_t image) { return std::ranges::find(toldBy, image) == toldBy.end(); });
    const std::optional<tvec3<double>> sideUp = search.upOnItsSide();
    const std::optional<Uprights> onItsSide = search.uprightsLaidOnItsSide(*sideUp);
    const double asAColumn = sharpnessOver(ofImages, weighing, fromLevelUp ? binOf(standing) : peak, first, last);
    const double asARow =
        onItsSide ? sharpnessOver(onItsSide->ofImages, weighing, binOf(0), onItsSide->first, onItsSide->last) : 0;
    debug_message("Over %zu of %zu images, the column's upright lines gather %.1f times as much as most tilts, read "
                  "as a row on its side %.1f times",
                  weighing.size(), images.size(), asAColumn, asARow);
    // A tower's floors, sills and cornices run across the view in every frame that looks up its face, and read on
    // their side they all meet at the frames' axis, told the more closely the further the frames look up; its own
    // edges rise through the middle of the frames, where a line tells the tilt least. So the floors gather several
    // times as sharply as the tower's edges, as a row's upright lines would: above the street, the tower's own lines
    // are asked whether they meet clearly where a tower shot from its foot has them meet. A row stored a quarter
    // turned lies on its side whether or not it is tilted about its axis.
    // A row stored turned facing a wall is told apart still: read on its side, its upright lines stand on one side of
    // its horizon, as a wall's rise above a camera held by hand, where a facade's spread over both.
    const bool readByItsOwnLines = upFromItsFoot && [this] {
        const std::optional<tvec3<double>> sideUp = search.upOnItsSide();
        return !sideUp || !search.uprightsStandOnOneSide(*sideUp);
    }();
    // Where the tower's lines have already been seen meet with its lowest frame level, a narrow tower against a busy
    // sky may leave them less clear above the street: it is refused there only where the frames read as a row on its
    // side gather clearly more sharply.
    const bool asAColumnUnclear = asAColumn < clearlyAbove;
    const bool clearlyARow = asARow >= clearlyMoreAsARow * asAColumn;
    return readByItsOwnLines ? asAColumnUnclear && (!fromLevelUp || clearlyARow) : clearlyARow;
}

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
    ColumnLines lines(*this);
    if (!lines.read())
        return std::nullopt;
    if (const std::optional<int> standingPeak = lines.standingPeak()) {
        lines.peak = *standingPeak;
        lines.byStanding = true;
    }
    if (!lines.readTilt())
        return std::nullopt;
    lines.countFrames();
    const bool lookingUpShowsIt = lines.lookingUpShowsIt();
    const int first = lines.uprights.first, last = lines.uprights.last;
    const double lowest = lines.uprights.lowest, highest = lines.uprights.highest;
    const int peak = lines.peak;
    const double pose = lines.pose, told = lines.told, atPeak = lines.atPeak, atLevel = lines.atLevel;
    const bool atAnEnd = peak == first || peak == last;
    const bool fallsToLevel = lines.fallsToLevel();
    const bool apartFromTheZenith = lines.apartFromTheZenith();
    const bool offInEveryFrame = lines.offInEveryFrame();
    const bool clearWhereShown = lines.clearWhereShown();
    const bool shownFromLevelUp = lines.shownFromLevelUp();
    const bool aboveLevel =
        atPeak >= overLevel * atLevel || fallsToLevel || apartFromTheZenith || offInEveryFrame || clearWhereShown;
    const bool chance = lines.chance();
    const bool nearAWay = std::abs(pose - told) <= poseFar;
    // A tower shot from level up over a street shows the paving's joints and the level lines of the walls along the
    // street meet ahead, in the middle of its lowest frame; a pose that lays that frame onto the nadir gathers them all
    // there, so that the column would lie looking down, or, as that frame is set aside when the frames are counted or
    // as the pose lies at the end of the tilts read, be centred. Where the tower's own lines gather too with the lowest
    // frame level, looking up, in the frames that see the poles beyond their edges, the column stands so.
    std::optional<double> fromLevelUp;
    if (!lines.fisheyes && nearAWay && pose == -90 - lowest)
        fromLevelUp = lines.toldNear(-lowest);
    // What stands tells the tilt in place of the lens looking up, but a lens that the tilt lays onto a pole shows
    // every line through its middle meet there: the other lens must show them meet there too.
    const bool lensesShowIt =
        lines.byStanding
            ? lines.mostFramesShowIt ||
                  std::ranges::none_of(images_, [&](const InputImage* image) { return lines.laidOnAPole(image); })
            : lines.mostFramesShowIt && lookingUpShowsIt;
    // Through a long lens no line may tell the zenith of the column as it lies, yet a tower shot from level up shows
    // its lines meet overhead with its lowest frame level, a tilt its upper frames can tell.
    const bool clearReading = (atPeak >= clearlyAbove * lines.gathered.most || clearWhereShown) &&
                              !((atAnEnd || !lensesShowIt) && !fromLevelUp) && (lookingUpShowsIt || lines.byStanding) &&
                              (fromLevelUp || lines.tellsTheZenith());
    const bool byTheColumn = clearReading && aboveLevel && !chance;
    // Lines that the whole column clearly shows meet at its zenith as it lies keep it centred.
    const bool byFramesFromLevelUp = !byTheColumn && shownFromLevelUp && !(clearReading && nearAWay && pose == 0);
    if (!byTheColumn && !byFramesFromLevelUp)
        return lines.leftCentred(clearReading, nearTheMiddle, leant);
    // Those frames read the faint lines each a few degrees off the others: the lowest frame is laid level.
    if (byFramesFromLevelUp)
        fromLevelUp = lines.levelUpPose;
    if (byOneFrame)
        *byOneFrame = lines.showing < 2 && !fromLevelUp;
    if (framesShowing)
        *framesShowing = byFramesFromLevelUp ? int(lines.showingFromLevelUp.size()) : lines.showing;
    if (byStanding)
        *byStanding = lines.byStanding;
    if (fromLevelUp)
        debug_message("The column's upright lines meet overhead %.1f degrees from the zenith with its lowest frame "
                      "level, as of a tower shot from level up",
                      *fromLevelUp);
    const double standing = fromLevelUp.value_or(lines.tilt);
    const tvec3<double> standingUp = lines.upTiltedBy(standing);
    const double looking = fromLevelUp.value_or(told);
    // A column shot from level down onto a walkway, steps or water shows the lines along the view (joints, kerbs,
    // the edges of the walkway and of the walls beside it) meet at the horizon ahead, in the middle of its level
    // frame; a pose that lays that frame onto the zenith gathers them all there, so that the column would stand
    // looking up. Where the walls' own lines gather too with the top frame level, looking down, the column stands so.
    if (!lines.fisheyes && !byFramesFromLevelUp && nearAWay && pose == 90 - highest)
        if (const std::optional<double> fromLevelDown = lines.toldNear(-highest)) {
            debug_message("The column's upright lines meet overhead %.1f degrees from the zenith with its top frame "
                          "level, as of a column shot from level down",
                          *fromLevelDown);
            if (byOneFrame)
                *byOneFrame = false;
            return lines.upTiltedBy(*fromLevelDown);
        }
    if (mayBeARowStoredTurned(FrameSides::longer) &&
        lines.readAsARowStoredTurned(standing, looking, fromLevelUp, byFramesFromLevelUp, clearWhereShown))
        return std::nullopt;
    return standingUp;
}

HorizonGuess HorizonSearch::levelByUprights(HorizonGuess guess, bool* centredByItsLines)
{
    if (centredByItsLines)
        *centredByItsLines = false;
    // The lenses of a camera that sees all round stored a quarter turned are laid on their side by their sky, which
    // leaves them tilted as the camera was, as held upright they are kept as they lie.
    // A rig that adds lenses at the zenith and the nadir reads as a ring either way up, which its sky keeps upright:
    // held tilted, it stays as tilted unless its lines tell it.
    const bool rigKeptUpright = guess == HorizonGuess::ringKeptUpright && allCircularFisheyes();
    if (guess == HorizonGuess::none || guess == HorizonGuess::backToBackKeptUpright ||
        guess == HorizonGuess::laidOnItsSideSkyUp || rigKeptUpright) {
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

} // namespace vlx::horizon
