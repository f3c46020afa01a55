#include "registration/orientation/horizon_search.h"

#include "registration/image_angles.h"
#include "registration/orientation/jacobi_method.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace vlx::horizon {

namespace {

constexpr double handTurn = toRadians(2.0); // how far a hand commonly turns to the side between two frames
constexpr double stepShake = 3;             // how far a hand's shake leaves even steps off their line, root mean square
constexpr double axesExactly = 2;    // degrees: horizontal axes that keep to one line within the alignment's error
constexpr double clearlyFurther = 3; // how many times further views turn one way than the other to show a line

/// The line of equal steps that fits `angles` at `places` best: its angle at the mean place, its step from one
/// place to the next, and how far the angles keep off it, as a root mean square.
struct EqualSteps {
    double meanPlace = 0;
    double atMean = 0;
    double step = 0;
    double off = 0;

    double at(double place) const { return atMean + step * (place - meanPlace); }
};

EqualSteps equalSteps(const std::vector<double>& places, const std::vector<double>& angles)
{
    const double count = double(angles.size());
    EqualSteps line{std::reduce(places.begin(), places.end()) / count,
                    std::reduce(angles.begin(), angles.end()) / count};
    double placeSquares = 0, product = 0;
    for (size_t i = 0; i < angles.size(); ++i) {
        placeSquares += std::pow(places[i] - line.meanPlace, 2);
        product += (places[i] - line.meanPlace) * (angles[i] - line.atMean);
    }
    line.step = placeSquares > 0 ? product / placeSquares : 0;
    double squares = 0;
    for (size_t i = 0; i < angles.size(); ++i)
        squares += std::pow(angles[i] - line.at(places[i]), 2);
    line.off = std::sqrt(squares / count);
    return line;
}

/// How far the sorted `angles` keep off the line of equal steps that fits them best, as a root mean square.
double offEqualSteps(const std::vector<double>& angles)
{
    std::vector<double> places(angles.size());
    std::iota(places.begin(), places.end(), 0.0);
    return equalSteps(places, angles).off;
}

} // namespace

std::vector<double> HorizonSearch::viewAngles(const tvec3<double>& a, const tvec3<double>& b) const
{
    std::vector<double> angles;
    for (const InputImage* image : images_) {
        const tvec3<double> view = viewingDirection(image->projection.orientation);
        angles.push_back(toDegrees(std::atan2(dot(view, b), dot(view, a))));
    }
    return angles;
}

HorizonSearch::ViewGaps HorizonSearch::viewGaps(const tvec3<double>& a, const tvec3<double>& b) const
{
    std::vector<double> angles = viewAngles(a, b);
    std::ranges::sort(angles);
    std::vector<double> gaps; // gaps[i] ends at angles[i]
    for (size_t i = 0; i < angles.size(); ++i)
        gaps.push_back(i == 0 ? angles.front() + 360 - angles.back() : angles[i] - angles[i - 1]);
    const auto widest = std::ranges::max_element(gaps);
    ViewGaps result{*widest, angles[size_t(widest - gaps.begin())]};
    *widest = 0;
    result.next = std::ranges::max(gaps);
    return result;
}

bool HorizonSearch::isColumn(const tvec3<double>& a, const tvec3<double>& b, double spread) const
{
    // Frames of one view drift by the hand as far up and down as to the side: a burst through a 300 mm lens that
    // turned a little further about its axes than along them was stood on that drift as on a column's plane, tilted
    // 48 degrees and stretched half as wide again. A column turns clearly further about its axes than aside.
    const double turn = 360 - viewGaps(a, b).widest;
    return spread <= axesExactly ? turn >= clearlyFurther * viewsAside(a, b) : turn >= clearlyFurther * spread;
}

bool HorizonSearch::turnsAlongTheirRow(const tvec3<double>& a, const tvec3<double>& b, double spread) const
{
    return spread > axesExactly || viewsAside(a, b) >= clearlyFurther * (360 - viewGaps(a, b).widest);
}

std::optional<tvec3<double>> HorizonSearch::upOfFramesAsShot(const tvec3<double>& a, const tvec3<double>& b,
                                                             double extraRoll) const
{
    constexpr double cancelledOut = 1e-3; // the length of the sum of unit ups, as for frames facing apart
    tvec3<double> ups{0, 0, 0};
    for (const InputImage* image : images_)
        ups = ups + (rotationRead(*image, extraRoll) * tvec4<double>{0, 1, 0, 0}).xyz();
    const tvec3<double> across = a * dot(ups, a) + b * dot(ups, b);
    if (across.length() < cancelledOut)
        return std::nullopt;
    return across.normalized();
}

double HorizonSearch::viewsAside(const tvec3<double>& a, const tvec3<double>& b) const
{
    const tvec3<double> line = cross(a, b).normalized();
    std::vector<double> asides;
    for (const InputImage* image : images_)
        asides.push_back(std::asin(std::clamp(dot(viewingDirection(image->projection.orientation), line), -1.0, 1.0)));
    const auto [lowest, highest] = std::ranges::minmax(asides);
    return toDegrees(highest - lowest);
}

UpCandidate HorizonSearch::columnUp(const tvec3<double>& a, const tvec3<double>& b, double meanSquareY,
                                    int acceptedCount, double extraRoll) const
{
    constexpr double clearlyWider = 30;
    constexpr double halfTurn = 180;
    const ViewGaps gaps = viewGaps(a, b);
    const std::optional<tvec3<double>> facingApart = upOfFramesFacingApart(a, b, extraRoll);
    // Views that span no more than a half turn look past neither pole only with the horizon in their middle, as
    // those of a pair at the zenith and the nadir do, however little their two gaps differ.
    if (gaps.widest < gaps.next + clearlyWider && (facingApart || gaps.widest < halfTurn))
        return {facingApart.value_or(turningLeast(a, b)), meanSquareY, acceptedCount, /*column=*/true};
    if (facingApart)
        return {*facingApart, meanSquareY, acceptedCount, /*column=*/true, /*centred=*/false, /*tiltedAlike=*/true};
    const auto [across, along] = turningPlane(a, b, extraRoll);
    const double up = toRadians(middleAsShot(across, along) + 90);
    return {across * std::cos(up) + along * std::sin(up), meanSquareY, acceptedCount, /*column=*/true,
            /*centred=*/true};
}

std::optional<tvec3<double>> HorizonSearch::upOfFramesFacingApart(const tvec3<double>& a, const tvec3<double>& b,
                                                                  double extraRoll) const
{
    const tvec3<double> line = cross(a, b).normalized();
    tvec3<double> ups{0, 0, 0};
    bool forward = false, backward = false;
    for (const InputImage* image : images_) {
        const tmatrix4x4<double> rotation = rotationRead(*image, extraRoll);
        const double along = dot((rotation * tvec4<double>{1, 0, 0, 0}).xyz(), line);
        (along > 0 ? forward : backward) = true;
        ups = ups + (rotation * tvec4<double>{0, 1, 0, 0}).xyz();
    }
    const tvec3<double> across = a * dot(ups, a) + b * dot(ups, b);
    if (!forward || !backward || across.length() < 1e-3)
        return std::nullopt;
    return across.normalized();
}

std::pair<tvec3<double>, tvec3<double>> HorizonSearch::turningPlane(const tvec3<double>& a, const tvec3<double>& b,
                                                                    double extraRoll) const
{
    constexpr double clearlyMore = 3; // times the error of the views' own plane, or of both leans together
    const tvec3<double> axesNormal = cross(a, b).normalized();
    tmatrix3x3<double> moments = tmatrix3x3<double>::zero();
    const auto add = [&](const tvec3<double>& v, double weight) {
        const double parts[] = {v.x, v.y, v.z};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                moments(row, column) += weight * parts[row] * parts[column];
    };
    for (const InputImage* image : images_)
        add(viewingDirection(image->projection.orientation), 1 / double(images_.size()));
    const auto least = [](const tmatrix3x3<double>& matrix) {
        const EigenSystem system = JacobiCyclicMethod(matrix);
        const int index = int(std::ranges::min_element(system.values) - system.values.begin());
        const tmatrix3x3<double>& vectors = system.vectors;
        return std::pair{tvec3<double>{vectors(0, index), vectors(1, index), vectors(2, index)}, system.values};
    };
    auto [viewsNormal, spreads] = least(moments);
    add(axesNormal, -1);
    const tvec3<double> followed = least(moments).first;
    if (dot(viewsNormal, followed) < 0)
        viewsNormal = -viewsNormal;

    // How far the views' own plane may lean by the hand's turns to the side: their mean square off it, with two
    // views' worth taken for laying it, against how far they turn in it.
    const double count = double(images_.size());
    std::array<double, 3> sorted = spreads;
    std::ranges::sort(sorted);
    const double viewsError = count > 2 && sorted[1] > 0
                                  ? std::sqrt(std::max(0.0, sorted[0]) / ((count - 2) * sorted[1]))
                                  : std::numeric_limits<double>::infinity();

    const auto [across, along] = planeAcross(followed, a);
    const double upAngle = toRadians(middleView(across, along) + 90);
    const tvec3<double> up = across * std::cos(upAngle) + along * std::sin(upAngle);
    const std::optional<AxesLean> readings = axesLean(followed, up, extraRoll);
    tvec3<double> turnAxis = followed;
    if (readings && std::isfinite(viewsError)) {
        const Estimate views{std::asin(std::clamp(dot(viewsNormal, up), -1.0, 1.0)), viewsError * viewsError};
        const auto clearlyOff = [&](const Estimate& axes) {
            return std::abs(axes.angle - views.angle) > clearlyMore * std::sqrt(axes.variance + views.variance);
        };
        // A false roll leans the axes away from the views' own plane, which no roll moves; a heading that turns
        // along the column leans that plane too, so the level reading is taken only where the views agree with it.
        const Estimate axes = readings->level && clearlyOff(readings->taken) && !clearlyOff(*readings->level)
                                  ? *readings->level
                                  : readings->taken;
        const double lean = clearlyOff(axes) ? axes.angle
                                             : (axes.angle * views.variance + views.angle * axes.variance) /
                                                   (axes.variance + views.variance);
        turnAxis = followed * std::cos(lean) + up * std::sin(lean);
    } else if (const std::optional<double> lean = leanOfPair(followed, up, viewsNormal, extraRoll)) {
        turnAxis = followed * std::cos(*lean) + up * std::sin(*lean);
    } else if (std::acos(std::min(1.0, std::abs(dot(viewsNormal, axesNormal)))) >
               clearlyMore * std::hypot(viewsError, headingLean(a, b))) {
        // Too few frames to tell a common roll from a lean: a camera held crooked, which leans the axes' plane
        // as a whole and leaves no trace in their scatter, is the likelier, where the views' plane leans clearly
        // further than a hand's turn to the side leans it.
        turnAxis = viewsNormal;
    }
    return planeAcross(turnAxis, a);
}

double HorizonSearch::headingLean(const tvec3<double>& a, const tvec3<double>& b) const
{
    // A column through a long lens turns little about its axis: three frames up a tree at 200 mm, their aim wandering
    // two degrees aside, lie on a plane leant by 17 degrees, far further than a hand holds the camera crooked.
    const double turned = toRadians(360 - viewGaps(a, b).widest);
    return turned > 0 ? handTurn / turned : std::numeric_limits<double>::infinity();
}

std::optional<double> HorizonSearch::leanOfPair(const tvec3<double>& axis, const tvec3<double>& up,
                                                const tvec3<double>& viewsNormal, double extraRoll) const
{
    constexpr double alongOneLine = 0.05; // the sine of the angle between the views
    constexpr double clearlyApart = 3;    // times the error of both leans together
    if (images_.size() != 2)
        return std::nullopt;
    std::array<tvec3<double>, 2> views;
    tvec3<double> horizontals{0, 0, 0};
    double cosines = 0, cosineSquares = 0, sideways = 1;
    for (size_t i = 0; i < 2; ++i) {
        const tmatrix4x4<double> rotation = rotationRead(*images_[i], extraRoll);
        const tvec3<double> horizontal = (rotation * tvec4<double>{1, 0, 0, 0}).xyz();
        const double cosine = std::abs(dot((rotation * tvec4<double>{0, 1, 0, 0}).xyz(), up));
        horizontals = horizontals + (dot(horizontal, axis) < 0 ? -horizontal : horizontal);
        cosines += cosine / 2;
        cosineSquares += cosine * cosine / 4;
        // A turn to the side moves a view across the plane by the turn times the cosine of its height.
        views[i] = viewingDirection(images_[i]->projection.orientation);
        sideways *= 1 - std::pow(dot(views[i], up), 2);
    }
    const double apart = cross(views[0], views[1]).length();
    if (apart < alongOneLine || horizontals.length() < 1e-6)
        return std::nullopt;
    // Turning one view to the side by t turns the plane about the other, and leans it by t times the cosines of
    // both heights over the sine of the angle between them. Between the frames the heading moves by both frames'
    // shake and by the hand's turn.
    const double turnVariance = 2 * handShake * handShake + handTurn * handTurn;
    const double viewsVariance = turnVariance * sideways / (apart * apart);
    const double axesVariance = handShake * handShake * cosineSquares + crookedHand * crookedHand * cosines * cosines;
    const double viewsLean = std::asin(std::clamp(dot(viewsNormal, up), -1.0, 1.0));
    const double axesLean = std::asin(std::clamp(dot(horizontals.normalized(), up), -1.0, 1.0));
    // Leans clearly further apart than either a hand's turn or its roll explains come of a heading turned on purpose
    // between the frames, as between two fisheyes aimed apart, which leaves the axes level: as along a longer column,
    // the axes are taken.
    if (std::abs(viewsLean - axesLean) > clearlyApart * std::sqrt(axesVariance + viewsVariance))
        return axesLean;
    return (viewsLean * axesVariance + axesLean * viewsVariance) / (axesVariance + viewsVariance);
}

std::pair<tvec3<double>, tvec3<double>> HorizonSearch::planeAcross(const tvec3<double>& axis, const tvec3<double>& a)
{
    const tvec3<double> across = (a - axis * dot(a, axis)).normalized();
    return {across, cross(axis, across)};
}

std::optional<HorizonSearch::AxesLean> HorizonSearch::axesLean(const tvec3<double>& axis, const tvec3<double>& up,
                                                               double extraRoll) const
{
    constexpr int fewest = 4;        // two to fit, two to see how well
    constexpr double ownError = 0.1; // how far the alignment moves an axis, against how far the hand's roll does
    constexpr double tiny = 1e-12;   // a variance where the frames fit exactly
    constexpr double clearly = 3;    // times the common roll's error
    if (std::ssize(images_) < fewest)
        return std::nullopt;
    std::vector<std::array<double, 3>> frames; // cosine of the tilt, rise, weight
    for (const InputImage* image : images_) {
        const tmatrix4x4<double> rotation = rotationRead(*image, extraRoll);
        tvec3<double> horizontal = (rotation * tvec4<double>{1, 0, 0, 0}).xyz();
        tvec3<double> vertical = (rotation * tvec4<double>{0, 1, 0, 0}).xyz();
        if (dot(horizontal, axis) < 0) {
            horizontal = -horizontal;
            vertical = -vertical;
        }
        const double cosine = dot(vertical, up);
        frames.push_back({cosine, dot(horizontal, up), 1 / (cosine * cosine + ownError * ownError)});
    }
    double weights = 0, meanCosine = 0, meanRise = 0;
    for (const auto& [cosine, rise, weight] : frames) {
        weights += weight;
        meanCosine += weight * cosine;
        meanRise += weight * rise;
    }
    meanCosine /= weights;
    meanRise /= weights;
    double cosineSquares = 0, product = 0;
    for (const auto& [cosine, rise, weight] : frames) {
        cosineSquares += weight * (cosine - meanCosine) * (cosine - meanCosine);
        product += weight * (cosine - meanCosine) * (rise - meanRise);
    }
    if (cosineSquares <= tiny * weights)
        return std::nullopt;
    const auto fit = [&](double roll, int parameters) {
        const double lean = meanRise - roll * meanCosine;
        double residuals = 0;
        for (const auto& [cosine, rise, weight] : frames)
            residuals += weight * std::pow(rise - lean - roll * cosine, 2);
        return std::pair{lean, residuals / double(std::ssize(frames) - parameters)};
    };
    // A roll that the frames do not clearly share is the hand's shake, and a hand holds the camera level. A few
    // frames in pairs of alike tilts can leave the scatter far below the hand's shake by chance, so that the shake of
    // a roll or two reads as a clear common roll: where the roll is clear against the scatter only, not against the
    // hand's shake, the level reading is kept beside it.
    const double roll = product / cosineSquares;
    const auto [lean, scatter] = fit(roll, 2);
    const auto [levelLean, levelScatter] = fit(0, 1);
    const Estimate level{levelLean, std::max(tiny, levelScatter / weights)};
    const auto clearAgainst = [&](double variance) {
        return std::abs(roll) > clearly * std::sqrt(variance / cosineSquares);
    };
    if (!clearAgainst(scatter))
        return AxesLean{level, std::nullopt};
    const Estimate rolled{lean, std::max(tiny, scatter * (1 / weights + meanCosine * meanCosine / cosineSquares))};
    return AxesLean{rolled, clearAgainst(handShake * handShake) ? std::nullopt : std::optional{level}};
}

double HorizonSearch::middleView(const tvec3<double>& a, const tvec3<double>& b) const
{
    const ViewGaps gaps = viewGaps(a, b);
    const double range = 360 - gaps.widest;
    std::vector<double> fromMiddle = viewAngles(a, b);
    for (double& angle : fromMiddle)
        angle = std::remainder(angle - gaps.widestEnd - range / 2, 360);
    std::ranges::sort(fromMiddle);

    const double mean = std::reduce(fromMiddle.begin(), fromMiddle.end()) / double(fromMiddle.size());
    const bool evenSteps = offEqualSteps(fromMiddle) <= stepShake;
    return gaps.widestEnd + range / 2 + (evenSteps ? mean : 0);
}

double HorizonSearch::middleAsShot(const tvec3<double>& a, const tvec3<double>& b) const
{
    constexpr double quarter = 90;
    const double middle = middleView(a, b);
    const HorizonOptions::ShootingOrder& order = options_.shootingOrder;
    if (order.unlinkedBefore + order.unlinkedAfter == 0 || order.places.size() != images_.size() || images_.size() < 2)
        return middle;
    std::vector<double> angles = viewAngles(a, b);
    for (double& angle : angles)
        angle = std::remainder(angle - middle, 360);
    const std::vector<double> places(order.places.begin(), order.places.end());
    const EqualSteps line = equalSteps(places, angles);
    const auto [lowest, highest] = std::ranges::minmax(angles);
    if (line.off > stepShake || highest - lowest > 2 * quarter)
        return middle;
    const auto [first, last] = std::ranges::minmax(order.places);
    const double asShot = std::clamp(line.at((first - order.unlinkedBefore + last + order.unlinkedAfter) / 2.0),
                                     highest - quarter, lowest + quarter); // no placed view looks past a pole
    if (order.unlinkedBefore == order.unlinkedAfter)
        return middle + asShot;
    // The frames left out show the sky, so up lies toward their end of the column.
    const double skyEnd = order.unlinkedAfter > order.unlinkedBefore ? line.at(last + order.unlinkedAfter)
                                                                     : line.at(first - order.unlinkedBefore);
    const double upAngle = toRadians(middle + asShot + (skyEnd > asShot ? quarter : -quarter));
    return showsSkyBelowHorizon(a * std::cos(upAngle) + b * std::sin(upAngle)) ? middle : middle + asShot;
}

bool HorizonSearch::showsSkyBelowHorizon(const tvec3<double>& up) const
{
    constexpr double clearOfHorizon = 3; // degrees, as far as a hand's shake moves a column's middle
    constexpr double brighter = 10;      // 8-bit steps, as for the other readings of the sky
    constexpr double plainer = 1;        // 8-bit steps of texture; a sky shows hardly any, a ground several
    const double clear = std::sin(toRadians(clearOfHorizon));
    const std::vector<Seen> seen = seenDirections();
    std::vector<double> brightness, texture;
    for (const Seen& sample : seen)
        if (dot(sample.direction, up) > clear) {
            brightness.push_back(sample.brightness);
            texture.push_back(sample.texture);
        }
    if (brightness.empty())
        return false;
    const auto median = [](std::vector<double> values) {
        std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
        return values[values.size() / 2];
    };
    const double skyBrightness = median(brightness), skyTexture = median(texture);
    if (skyTexture > plainer)
        return false; // what lies above is no sky either
    double below = 0, skyLike = 0;
    for (const Seen& sample : seen)
        if (dot(sample.direction, up) < -clear) {
            ++below;
            skyLike += sample.brightness > skyBrightness - brighter && sample.texture < skyTexture + plainer;
        }
    return below > 0 && skyLike > seenEnough * below;
}

tvec3<double> HorizonSearch::turningLeast(const tvec3<double>& a, const tvec3<double>& b)
{
    const tvec3<double> nearest = a * a.y + b * b.y;
    const double length = nearest.length();
    return length < 1e-3 ? a : nearest / length; // unless that line is the vertical
}

} // namespace vlx::horizon
