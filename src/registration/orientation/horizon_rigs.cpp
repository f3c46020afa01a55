#include "registration/orientation/horizon_search.h"

#include "core/interface/debug_message.h"
#include "registration/image_angles.h"
#include "registration/orientation/upright_bins.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

namespace vlx::horizon {
namespace {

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

bool HorizonSearch::levelLensesAllRound()
{
    if (!allCircularFisheyes())
        return false;
    if (pairFacesApart()) {
        // The tilt is read leaning the pair only a few degrees about its lenses' line; a hand rolls it further,
        // which the lines tell once the pair stands tilted, or stands level toward where its lenses look. There a
        // lean the tilt's own spread hides leaves the pair as it lies. A lean of many degrees misreads the tilt
        // toward where the lenses look, which is read again once the pair is leant back, until neither is left.
        // Rolled a good way further and tilted along its lenses' line as well, the pair's lines meet nowhere near
        // where either reading alone looks: the tilt read first comes out far off, even the wrong way, and the lean
        // read after it runs to the end of its leans. So the lines are first read at every lean and tilt at once, as
        // a rig's are, and a pair they lean that far is stood so before the readings below take it to level.
        const bool stoodFirst = standPairLeantFar();
        constexpr int readings = 3;
        for (int reading = 0; reading < readings; ++reading) {
            bool readNearLevel = false;
            const std::optional<tvec3<double>> up = upOfPairFacingApart(&readNearLevel);
            if (!up && !readNearLevel)
                return stoodFirst || reading > 0;
            if (up) {
                PanoramaOrientation::applyUpVector(images_, *up);
                centre(/*centre360=*/true);
            }
            const tvec3<double> toward = viewingDirection(images_[0]->projection.orientation) -
                                         viewingDirection(images_[1]->projection.orientation);
            bool leaning = false;
            if (const std::optional<Uprights> uprights = uprights_.readUprights(
                    LinesWhere::anywhere, /*shortOfRims=*/false, EdgeDirections::ofSamples, pastAPole, toward))
                if (const std::optional<tvec3<double>> leant = leanOfCentredPair(*uprights)) {
                    leaning = toDegrees(std::acos(std::clamp(dot(*leant, zenith), -1.0, 1.0))) >= fisheyesNear &&
                              leanKeepsUprightsMeeting(*leant);
                    if (up || leaning) {
                        PanoramaOrientation::applyUpVector(images_, *leant);
                        centre(/*centre360=*/true);
                    }
                }
            if (!leaning)
                return true;
        }
        return true;
    }
    // The plane of a rig's views is level only where the rig was. A lens at a pole, as a rig adds for the zenith or
    // the nadir, tells no heading to read toward, and its lines meet where the others' do.
    const std::optional<Ring> ring = images_.size() < 3 ? std::nullopt : ringAbout(zenith, 180);
    if (!ring || !ring->circles)
        return false;
    // A lens leant across where it looks reads its tilt too far: the rig is read again as tilted, until what is
    // left is small.
    constexpr int readings = 4;
    constexpr double settled = 0.25; // degrees
    for (int reading = 0; reading < readings; ++reading) {
        const std::optional<RigTilt> tilt = tiltOfRigAllRound();
        if (!tilt)
            return reading > 0;
        if (reading == 0 && tilt->degrees < fisheyesNear)
            return true;
        PanoramaOrientation::applyUpVector(images_, tilt->up);
        centre(/*centre360=*/true);
        if (tilt->degrees < settled)
            return true;
    }
    return true;
}

std::pair<double, double> HorizonSearch::pairUprightsAtZenith(const tvec3<double>& up, const tvec3<double>& toward)
{
    const auto atZenith = [&] {
        return UprightReader::gatheredAtZenith(uprights_.readUprights(LinesWhere::anywhere, /*shortOfRims=*/true,
                                                                      EdgeDirections::ofSamples, pastAPole, toward),
                                               nullptr);
    };
    const double asItLies = atZenith();
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, up);
    const double stood = atZenith();
    setOrientations(images_, saved);
    return {asItLies, stood};
}

bool HorizonSearch::leanKeepsUprightsMeeting(const tvec3<double>& leant)
{
    // Read at one tilt, the lines may gather a little more sharply leant only because the lean brings more of the
    // ground's edges into the reading; read at the zenith, the pair's own uprights then no longer meet there clearly,
    // and less than as it lies: its lean is no better told than level. Over a plain ground, where most tilts gather
    // next to nothing, lines that still meet clearly tell the lean, however the two figures compare.
    const tvec3<double> toward =
        viewingDirection(images_[0]->projection.orientation) - viewingDirection(images_[1]->projection.orientation);
    const auto [asItLies, asLeant] = pairUprightsAtZenith(leant, toward);
    debug_message("Leant so, the pair's upright lines meet at the zenith %.1f times as much as most tilts, %.1f as it "
                  "lies",
                  asLeant, asItLies);
    return asLeant >= clearlyAbove || asLeant >= asItLies;
}

bool HorizonSearch::standPairLeantFar()
{
    // Leant less, the readings after it take the lean back as well once the pair stands tilted, and more closely:
    // read at every lean at once, the lines tell it only to a few degrees.
    constexpr double leanTakenBackLater = 15; // degrees either way
    const tvec3<double> toward =
        viewingDirection(images_[0]->projection.orientation) - viewingDirection(images_[1]->projection.orientation);
    const tvec3<double> level = toward - zenith * dot(toward, zenith);
    if (level.length() < 1e-6)
        return false;
    const tvec3<double> heading = level.normalized();
    const std::optional<tvec3<double>> up = upOfRigReadToward(heading, clearlyAbove);
    if (!up)
        return false;
    const tvec3<double> axis = cross(heading, zenith).normalized();
    const double lean = toDegrees(std::atan2(dot(*up, axis), dot(*up, zenith)));
    if (std::abs(lean) <= leanTakenBackLater)
        return false;
    // A ground's pattern may gather some of its edges anywhere: the pair is stood so only where its lines, read
    // toward where the first lens looks as its own readings are, meet at the zenith clearly more sharply stood so than
    // as it lies.
    const auto [asItLies, stood] = pairUprightsAtZenith(*up, heading);
    debug_message("The pair's upright lines, read at every lean and tilt, lean it %.1f degrees to the side; they "
                  "meet at the zenith %.1f times as much as most tilts stood so, %.1f times as it lies",
                  lean, stood, asItLies);
    if (stood < clearlyAbove || stood < clearlyMoreUpright * asItLies)
        return false;
    // And only where, stood so, its own reading finds them meet within a couple of degrees of the zenith: a few lines
    // of small frames that meet there by chance leave it elsewhere.
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, *up);
    bool readNearLevel = false;
    upOfPairFacingApart(&readNearLevel);
    if (!readNearLevel) {
        setOrientations(images_, saved);
        return false;
    }
    centre(/*centre360=*/true);
    return true;
}

std::optional<HorizonSearch::RigTilt> HorizonSearch::tiltOfRigAllRound() const
{
    // Lines that meet by chance meet elsewhere read across: the rig is tilted only where both readings agree. Each
    // tells the tilt toward its heading closely and its lean only roughly, so that each gives the first.
    constexpr double agreeing = 4; // degrees between the ups they tell
    // A lens at a pole looks toward no heading: the first that looks out along the horizon is read toward.
    constexpr double nearHorizon = 0.7; // the sine of 45 degrees of height, as a ring's lenses are taken within
    const auto alongHorizon = [&](const InputImage* image) {
        return std::abs(dot(viewingDirection(image->projection.orientation), zenith)) <= nearHorizon;
    };
    const auto first = std::ranges::find_if(images_, alongHorizon);
    const tvec3<double> view =
        viewingDirection((first == images_.end() ? images_.front() : *first)->projection.orientation);
    const tvec3<double> heading = (view - zenith * dot(view, zenith)).normalized();
    const tvec3<double> side = cross(zenith, heading);
    const std::optional<tvec3<double>> toward = upOfRigReadToward(heading, clearlyAbove);
    // Read across, a lens that looks along the heading sees the lines that tell the lean near its rim, where a room's
    // are few: they need gather only as clearly as in a single fisheye, since both readings must agree.
    const std::optional<tvec3<double>> across = toward ? upOfRigReadToward(side, clearlyAboveInAFisheye) : std::nullopt;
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

std::optional<tvec3<double>> HorizonSearch::upOfRigReadToward(const tvec3<double>& heading, double clearly) const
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
        uprights_.uprightTilts(axis, heading, sideways, LinesWhere::anywhere,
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
        againstMost < clearly)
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

std::optional<tvec3<double>> HorizonSearch::upOfPairFacingApart(bool* readNearLevel) const
{
    if (readNearLevel)
        *readNearLevel = false;
    constexpr double heldTilted = 55; // degrees, past a camera that sees all round pointed halfway to a pole
    if (!allCircularFisheyes() || !pairFacesApart())
        return std::nullopt;
    // The two lenses' views all but cancel: the pair is tilted toward where the first of them looks.
    const tvec3<double> toward =
        viewingDirection(images_[0]->projection.orientation) - viewingDirection(images_[1]->projection.orientation);
    const std::optional<Uprights> uprights = uprights_.readUprights(LinesWhere::anywhere, /*shortOfRims=*/false,
                                                                    EdgeDirections::ofSamples, pastAPole, toward);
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
    if (std::abs(told) < fisheyesNear) {
        if (readNearLevel)
            *readNearLevel = true;
        return std::nullopt;
    }
    const double turn = toRadians(told);
    return up * std::cos(turn) + heading * std::sin(turn);
}

std::optional<tvec3<double>> HorizonSearch::leanOfCentredPair(const Uprights& uprights) const
{
    // The pair's lean was taken between what its views and its frames' axes tell, which leaves a body rolled about
    // its lenses' line leant by about as much as it was rolled, and a hand holding it out rolls it by tens of degrees.
    constexpr double farthestSideways = 25; // degrees
    constexpr double sidewaysStep = 0.25;
    constexpr double clearlySharper = 1.1; // times how sharply, against most tilts, they meet as the pair lies
    const auto& [heading, lowest, highest, ofImages, all, first, last, up] = uprights;
    std::vector<double> sideways;
    for (double side = -farthestSideways; side <= farthestSideways + sidewaysStep / 2; side += sidewaysStep)
        sideways.push_back(side);
    const tvec3<double> axis = cross(heading, zenith).normalized();
    const std::vector<UprightTilts> read = uprights_.uprightTilts(axis, heading, sideways);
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
