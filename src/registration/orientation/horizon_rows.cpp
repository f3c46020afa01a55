#include "registration/orientation/horizon_search.h"

#include "core/interface/debug_message.h"
#include "registration/image_angles.h"
#include "registration/orientation/jacobi_method.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace vlx::horizon {

std::vector<std::vector<tvec3<double>>> HorizonSearch::viewRows(const tvec3<double>& up, bool slanted) const
{
    constexpr double rowHeight = 10; // degrees: a hand's shake within a row, far less than the step between rows
    std::vector<std::pair<double, tvec3<double>>> views;
    for (const InputImage* image : images_) {
        const tvec3<double> view = viewingDirection(image->projection.orientation);
        views.emplace_back(toDegrees(std::asin(std::clamp(dot(view, up), -1.0, 1.0))), view);
    }
    std::ranges::sort(views, {}, &std::pair<double, tvec3<double>>::first);
    std::vector<std::vector<tvec3<double>>> rows;
    for (size_t start = 0, end = 0; start < views.size(); start = end) {
        for (end = start + 1; end < views.size() && views[end].first - views[end - 1].first <= rowHeight;)
            ++end;
        const std::span<const std::pair<double, tvec3<double>>> row(views.begin() + std::ptrdiff_t(start), end - start);
        const bool level = row.back().first - row.front().first <= rowHeight;
        if (row.size() >= 2 && (slanted ? !level && unslantedHeightRange(row, up) <= rowHeight : level)) {
            rows.emplace_back();
            for (const auto& [height, view] : row)
                rows.back().push_back(view);
        }
    }
    return rows;
}

double unslantedHeightRange(std::span<const std::pair<double, tvec3<double>>> views, const tvec3<double>& up)
{
    constexpr size_t fewest = 4; // three to fit the height and its slant, one to see how well
    // Degrees of lean: a hand holds a camera crooked by up to some 12 degrees without seeing it, and that leans
    // the plane of the axes of a row over a quarter or a third of a turn by about 1.1 to 1.3 times as far.
    constexpr double steepest = 16;
    constexpr double tiny = 1e-6; // a determinant where the headings cannot tell a slant
    const double none = std::numeric_limits<double>::infinity();
    if (views.size() < fewest)
        return none;
    const tvec3<double> first = std::abs(up.x) < 0.9 ? tvec3<double>{1, 0, 0} : tvec3<double>{0, 0, 1};
    const tvec3<double> across = (first - up * dot(first, up)).normalized();
    const tvec3<double> along = cross(up, across);
    // A lean by a (across) and b (along), in degrees, raises a view by a * view.across + b * view.along.
    tmatrix3x3<double> normal = tmatrix3x3<double>::zero();
    std::array<double, 3> right{};
    for (const auto& [height, view] : views) {
        const std::array<double, 3> terms{dot(view, across), dot(view, along), 1};
        for (size_t i = 0; i < 3; ++i) {
            right[i] += terms[i] * height;
            for (size_t j = 0; j < 3; ++j)
                normal(int(i), int(j)) += terms[i] * terms[j];
        }
    }
    if (std::abs(determinant(normal)) < tiny * std::pow(double(views.size()), 3))
        return none;
    const std::array<double, 3> slant = solved(normal, right);
    if (!(std::hypot(slant[0], slant[1]) <= steepest))
        return none;
    double lowest = none, highest = -none;
    for (const auto& [height, view] : views) {
        const double rest = height - slant[0] * dot(view, across) - slant[1] * dot(view, along);
        lowest = std::min(lowest, rest);
        highest = std::max(highest, rest);
    }
    return highest - lowest;
}

Fit fitted(const std::vector<Rise>& rises, int freedoms)
{
    Fit fit;
    for (const Rise& rise : rises) {
        for (size_t i = 0; i < 3; ++i) {
            fit.right[i] -= rise.weight * rise.terms[i] * rise.rise;
            for (size_t j = 0; j < 3; ++j)
                fit.normal(int(i), int(j)) += rise.weight * rise.terms[i] * rise.terms[j];
        }
    }
    fit.solution = solved(fit.normal, fit.right);
    double residuals = 0;
    for (const Rise& rise : rises) {
        const double off =
            rise.rise + std::inner_product(rise.terms.begin(), rise.terms.end(), fit.solution.begin(), 0.0);
        residuals += rise.weight * off * off;
    }
    fit.scatter = residuals / double(freedoms);
    fit.residuals = residuals;
    return fit;
}

double moved(const Fit& candidate, const Fit& fit)
{
    double sum = 0;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            sum += (candidate.solution[i] - fit.solution[i]) * fit.normal(int(i), int(j)) *
                   (candidate.solution[j] - fit.solution[j]);
    return sum;
}

bool addedViewsKeepToRows(const Fit& candidate, const Fit& fit, int added, double scatter)
{
    constexpr double viewsWithin = 3; // times the spread of the added views' squares
    const double viewsOff = candidate.residuals - fit.residuals - moved(candidate, fit);
    const double viewsExpected = double(added) + viewsWithin * std::sqrt(2.0 * double(added));
    return viewsOff <= viewsExpected * scatter;
}

bool keepsTo(const Fit& candidate, const Fit& fit, int added)
{
    constexpr double within = 4; // times the scatter, that the rises move off their best fit
    const double scatter = std::max(fit.scatter, handShake * handShake);
    return moved(candidate, fit) <= within * scatter && addedViewsKeepToRows(candidate, fit, added, scatter);
}

bool viewsTellMore(const Fit& candidate, const Fit& fit)
{
    // The variance of the roll shrinks by more than half once the views count.
    constexpr double halved = 2;
    return inverse(fit.normal)(2, 2) > halved * inverse(candidate.normal)(2, 2);
}

bool agrees(const Fit& candidate, const Fit& fit, int added)
{
    constexpr double clearly = 2; // times the error of the roll that `fit` tells
    const double scatter = std::max(fit.scatter, handShake * handShake);
    const double roll = fit.solution[2];
    return candidate.solution[2] * roll > 0 &&
           std::abs(roll) >= clearly * std::sqrt(scatter * inverse(fit.normal)(2, 2)) && keepsTo(candidate, fit, added);
}

bool pathTellsCrookedRoll(const Fit& candidate, const Fit& fit, int added, bool scatterShown)
{
    constexpr double ownScatter = 9; // times the rises' own scatter: three times their error
    // The least a steady hand rolls each frame, against the scatter that two or three frames' worth of freedoms
    // can show by chance.
    constexpr double steadyHand = toRadians(0.25);
    const double scatter = std::max(fit.scatter, handShake * handShake);
    const double own = scatterShown ? std::max(fit.scatter, steadyHand * steadyHand) : scatter;
    const double shift = moved(candidate, fit);
    // How much further the rises are off with the camera held level, however the set then leans.
    const double roll = fit.solution[2];
    const double level = roll * roll / inverse(fit.normal)(2, 2);
    return shift <= ownScatter * own && shift <= level && addedViewsKeepToRows(candidate, fit, added, scatter);
}

RowReadings readRows(const std::vector<std::vector<tvec3<double>>>& rows, const tvec3<double>& up,
                     const tvec3<double>& across, const tvec3<double>& along)
{
    RowReadings read;
    for (const std::vector<tvec3<double>>& row : rows) {
        tvec3<double> mean{0, 0, 0};
        for (const tvec3<double>& view : row)
            mean = mean + view / double(row.size());
        const tvec3<double> facing = (mean - up * dot(mean, up)).normalized();
        const tvec3<double> side = cross(up, facing);
        std::vector<double> headings;
        headings.reserve(row.size());
        for (const tvec3<double>& view : row)
            headings.push_back(std::atan2(dot(view, side), dot(view, facing)));
        const double meanHeading = std::accumulate(headings.begin(), headings.end(), 0.0) / double(row.size());
        const size_t first = read.level.size();
        for (size_t i = 0; i < row.size(); ++i) {
            const tvec3<double> off = row[i] - mean;
            read.level.push_back({{dot(off, across), dot(off, along), 0}, dot(off, up), 1});
            read.rising.push_back(read.level.back());
            read.rising.back().terms[2] = headings[i] - meanHeading;
        }
        // The steady rise that fits each of the rises and terms best, along the row.
        const std::span<const Rise> rising(read.rising.begin() + std::ptrdiff_t(first), row.size());
        double alongSquared = 0, riseAlong = 0, acrossAlong = 0, alongAlong = 0;
        for (const Rise& view : rising) {
            const double heading = view.terms[2];
            alongSquared += heading * heading;
            riseAlong += heading * view.rise;
            acrossAlong += heading * view.terms[0];
            alongAlong += heading * view.terms[1];
        }
        for (const Rise& view : rising) {
            const double heading = view.terms[2] / alongSquared;
            read.unrisen.push_back({{view.terms[0] - heading * acrossAlong, view.terms[1] - heading * alongAlong, 0},
                                    view.rise - heading * riseAlong,
                                    view.weight});
        }
    }
    return read;
}

double missed(const std::vector<Rise>& from, const Fit& fit, std::vector<Rise> into)
{
    for (size_t i = 0; i < into.size(); ++i)
        into[i].rise = -std::inner_product(from[i].terms.begin(), from[i].terms.end(), fit.solution.begin(), 0.0);
    return fitted(into, 1).residuals;
}

std::optional<std::pair<double, double>> risingAimLean(const std::vector<Rise>& axes, const RowReadings& rows,
                                                       double scatter)
{
    constexpr double clearlyBetter = 2; // times the scatter: odds of e to one
    constexpr double apart = 3;         // times the scatter, that the rising reading misses the level one
    const auto withAxes = [&](const std::vector<Rise>& views, bool rolled) {
        std::vector<Rise> rises = axes;
        if (!rolled)
            for (Rise& frame : rises)
                frame.terms[2] = 0;
        rises.insert(rises.end(), views.begin(), views.end());
        return rises;
    };
    const std::vector<Rise> level = withAxes(rows.level, /*rolled=*/true);
    const std::vector<Rise> rising = withAxes(rows.rising, /*rolled=*/false);
    const Fit levelFit = fitted(level, 1);
    const Fit risingFit = fitted(rising, 1);
    if (!(levelFit.residuals - risingFit.residuals >= clearlyBetter * scatter) ||
        !(missed(level, levelFit, rising) >= apart * scatter))
        return std::nullopt;
    std::vector<Rise> unrisen = withAxes(rows.unrisen, /*rolled=*/true);
    unrisen.push_back({{0, 0, 1}, 0, scatter / (crookedHand * crookedHand)});
    const Fit lean = fitted(unrisen, 1);
    if (!std::isfinite(lean.solution[0]) || !std::isfinite(lean.solution[1]))
        return std::nullopt;
    return std::pair{lean.solution[0], lean.solution[1]};
}

tvec3<double> HorizonSearch::withoutCommonRoll(const tvec3<double>& up, double extraRoll) const
{
    constexpr int fewest = 5;           // three to fit, two to see how well
    constexpr int fewestInRows = 4;     // where a row's views see how well, too
    constexpr size_t seeingRow = 3;     // views: two to slant, one to see how well
    constexpr double ownError = 0.1;    // how far the alignment moves an axis, against how far the hand's roll does
    constexpr double clearly = 3;       // times the common roll's error, told by the axes alone
    constexpr double tiny = 1e-12;      // a variance where the frames fit exactly
    constexpr double roundGap = 90;     // no wider between neighbouring axes where they go all the way round
    constexpr double barelyLeans = 0.1; // a crooked camera's roll times this is within the hand's shake
    constexpr double onItsSide = 0.7;   // the rise of an axis rolled by 45 degrees and more
    const tvec3<double> first = std::abs(up.x) < 0.9 ? tvec3<double>{1, 0, 0} : tvec3<double>{0, 0, 1};
    const tvec3<double> across = (first - up * dot(first, up)).normalized();
    const tvec3<double> along = cross(up, across);

    // The up sought is up + a * across + b * along, and each frame's horizontal axis rises toward it by the roll r
    // times the cosine of the frame's tilt, in radians: rise + a * axis.across + b * axis.along - r * cosine = 0,
    // fitted by least squares with each frame weighted by how little its roll moves its axis.
    std::vector<Rise> frames;
    std::vector<double> headings;
    for (const InputImage* image : images_) {
        const tmatrix4x4<double> rotation = rotationRead(*image, extraRoll);
        const tvec3<double> horizontal = (rotation * tvec4<double>{1, 0, 0, 0}).xyz();
        const double cosine = dot((rotation * tvec4<double>{0, 1, 0, 0}).xyz(), up);
        // A frame on its side against the others, as one stored turned, shows how it was stored, not the hand's
        // roll; weighed by how little a roll moves its axis, it would count a hundred times an upright one.
        if (std::abs(dot(horizontal, up)) > onItsSide)
            continue;
        const Rise frame{{dot(horizontal, across), dot(horizontal, along), -cosine},
                         dot(horizontal, up),
                         1 / (cosine * cosine + ownError * ownError)};
        frames.push_back(frame);
        headings.push_back(toDegrees(std::atan2(frame.terms[1], frame.terms[0])));
    }
    const int count = int(frames.size());
    if (count < fewestInRows)
        return up;
    // The plane of the axes, which `up` stands on, takes a shared roll for a lean as far as the roll's even rise
    // of every axis is like a lean's rise on one side and fall on the other: per unit of roll, the lean fitted
    // to the rises of the roll alone. Axes that go round evenly leave that at none.
    double across2 = 0, along2 = 0, both = 0, acrossRoll = 0, alongRoll = 0;
    for (const Rise& frame : frames) {
        const auto [x, y, roll] = frame.terms;
        across2 += x * x;
        along2 += y * y;
        both += x * y;
        acrossRoll += x * roll;
        alongRoll += y * roll;
    }
    const double leanDeterminant = across2 * along2 - both * both;
    const double leanPerRoll =
        std::hypot(acrossRoll * along2 - alongRoll * both, alongRoll * across2 - acrossRoll * both) / leanDeterminant;
    if (widestGap(headings) < roundGap && !(leanPerRoll >= barelyLeans))
        return up;
    // Each view off the mean of its row rises toward the up sought by a * view.across + b * view.along.
    const auto addRows = [&](std::vector<Rise>& to, const std::vector<std::vector<tvec3<double>>>& rows) {
        const std::vector<Rise> views = readRows(rows, up, across, along).level;
        to.insert(to.end(), views.begin(), views.end());
        return int(views.size() - rows.size());
    };
    std::vector<std::vector<tvec3<double>>> rows = viewRows(up, /*slanted=*/false);
    const std::vector<std::vector<tvec3<double>>> slanted = viewRows(up, /*slanted=*/true);
    if (count < fewest && slanted.empty() &&
        std::ranges::none_of(rows, [&](const auto& row) { return row.size() >= seeingRow; }))
        return up;
    int freedoms = count - 3;
    Fit fit = fitted(frames, freedoms);
    const std::vector<Rise> axes = frames;
    const double axesScatter = std::max(fit.scatter, handShake * handShake);
    // A row whose views keep within a hand's shake of one tilt may still have been shot with an aim that rose or
    // fell along it by a few degrees, which slants its views as a lean does; a level camera's axes show no such
    // lean, nor does a crooked one's as much. So the rows count only where the axes keep to the lean and roll
    // that they tell together, as a row shot at one tilt does. Over a short row, though, the axes tell a roll
    // apart from a lean hardly at all, and a hand's roll that happens to differ between the middle and the ends
    // of the row reads as a large roll with the opposite lean. Where the views tell the roll more than the axes
    // do, the axes do not outvote them: both keep to `up` as it stands, which leaves the views at one height.
    if (!rows.empty()) {
        std::vector<Rise> withRows = frames;
        const int added = addRows(withRows, rows);
        const Fit candidate = fitted(withRows, freedoms + added);
        if (keepsTo(candidate, fit, added)) {
            frames = std::move(withRows);
            freedoms += added;
            fit = candidate;
        } else if (count < fewest || viewsTellMore(candidate, fit)) {
            return up;
        } else {
            rows.clear();
        }
    }
    // A row that keeps one tilt only once a lean's slant is taken out is one where the axes agree: a crooked
    // camera that leans the plane of the axes rolls every frame alike, so with that lean and roll the axes fit
    // as well as they do without the row. Where the aim rose or fell along the row instead, the frames show no
    // such roll, and the lean that would flatten the row leaves the axes clearly off what they tell. Over a short
    // row, though, the axes tell a roll apart from a lean hardly at all once the hand rolls each frame by a degree
    // or two, and there the row's views tell the roll more than they do: they count where the axes fit the lean
    // and roll they tell at least as well as a camera held level, whose aim would have risen along the row.
    if (!slanted.empty()) {
        std::vector<Rise> withRows = frames;
        const int added = addRows(withRows, slanted);
        const Fit candidate = fitted(withRows, freedoms + added);
        if (viewsTellMore(candidate, fit)
                ? pathTellsCrookedRoll(candidate, fit, added, /*scatterShown=*/count >= fewest)
                : count >= fewest && agrees(candidate, fit, added)) {
            fit = candidate;
            rows.insert(rows.end(), slanted.begin(), slanted.end());
        }
    }
    // Too few frames to tell a roll by their axes alone.
    if (count < fewest && rows.empty())
        return up;
    tmatrix3x3<double>& normal = fit.normal;
    const std::array<double, 3>& right = fit.right;
    const std::array<double, 3>& solution = fit.solution;
    const double scatter = fit.scatter;
    const double roll = solution[2];
    const double rollVariance = std::max(tiny, scatter * inverse(normal)(2, 2));
    if (rows.empty()) {
        if (std::isfinite(roll) && std::abs(roll) > clearly * std::sqrt(rollVariance))
            return (up + across * solution[0] + along * solution[1]).normalized();
        return up;
    }
    // A single row of every frame whose aim rose or fell steadily along it, the camera held level.
    if (rows.size() == 1 && std::ssize(rows.front()) == std::ssize(images_))
        if (const auto lean = risingAimLean(axes, readRows(rows, up, across, along), axesScatter))
            return (up + across * lean->first + along * lean->second).normalized();
    // The lean with the camera held level, which the rows' views tell with the axes.
    const double determinant = normal(0, 0) * normal(1, 1) - normal(0, 1) * normal(1, 0);
    const double levelA = (right[0] * normal(1, 1) - right[1] * normal(0, 1)) / determinant;
    const double levelB = (right[1] * normal(0, 0) - right[0] * normal(1, 0)) / determinant;
    // And with the camera held crooked: the roll weighed against how far a hand holds it so, as the frames are
    // weighed against how far it shakes, so that a roll the frames tell only roughly is taken in part.
    normal(2, 2) += scatter / (crookedHand * crookedHand);
    const std::array<double, 3> crooked = solved(normal, right);
    // Each reading counts by how well it explains the roll that the frames show: how likely that roll is from
    // the frames' scatter alone, against from the scatter and a crooked hand. Held level or crooked, each is
    // as likely before the frames are seen.
    const double spread = rollVariance + crookedHand * crookedHand;
    const double oddsCrooked =
        std::sqrt(rollVariance / spread) * std::exp(roll * roll / 2 * (1 / rollVariance - 1 / spread));
    const double crookedShare = 1 / (1 + 1 / oddsCrooked);
    const double a = crookedShare * crooked[0] + (1 - crookedShare) * levelA;
    const double b = crookedShare * crooked[1] + (1 - crookedShare) * levelB;
    if (!std::isfinite(a) || !std::isfinite(b))
        return up;
    return (up + across * a + along * b).normalized();
}

std::array<double, 3> solved(const tmatrix3x3<double>& normal, const std::array<double, 3>& right)
{
    const tmatrix3x3<double> inverted = inverse(normal);
    std::array<double, 3> solution{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            solution[i] += inverted(int(i), int(j)) * right[j];
    return solution;
}

HorizonSearch::RowAxis HorizonSearch::turningAxis(const tvec3<double>& up, double extraRoll) const
{
    constexpr size_t fewest = 3;      // two to lay the row's chord, one to see the frames' axes rise alike
    constexpr size_t curving = 4;     // three to fit the plane of the views, one to see how well
    constexpr double clearly = 3;     // times the spread of the frames' squares, that the axes fit better about it
    constexpr double widest = 45;     // degrees: how far a crooked hand leans the plane of the axes at most
    constexpr double foreAndAft = 5;  // degrees: the error of the axis that the curve of the views leaves
    constexpr double onItsSide = 0.7; // the rise of an axis rolled by 45 degrees and more
    const size_t count = images_.size();
    if (count < fewest)
        return {};
    const auto holdsEveryFrame = [&](const auto& row) { return row.size() == count; };
    if (std::ranges::any_of(viewRows(up, /*slanted=*/false), holdsEveryFrame) ||
        std::ranges::any_of(viewRows(up, /*slanted=*/true), holdsEveryFrame))
        return {};
    // The plane that the views lie in, off the centre where the row is shot above or below the horizon.
    std::vector<tvec3<double>> views;
    tvec3<double> mean{0, 0, 0};
    for (const InputImage* image : images_) {
        views.push_back(viewingDirection(image->projection.orientation));
        mean = mean + views.back() / double(count);
    }
    auto spread = tmatrix3x3<double>::zero();
    for (const tvec3<double>& view : views) {
        const tvec3<double> off = view - mean;
        const double parts[] = {off.x, off.y, off.z};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                spread(row, column) += parts[row] * parts[column];
    }
    const auto [values, vectors] = JacobiCyclicMethod(spread);
    std::array<int, 3> order{0, 1, 2};
    std::ranges::sort(order, {}, [&](int k) { return values[size_t(k)]; });
    tvec3<double> axis{vectors(0, order[0]), vectors(1, order[0]), vectors(2, order[0])};
    tvec3<double> facing{vectors(0, order[1]), vectors(1, order[1]), vectors(2, order[1])};
    double curve = values[size_t(order[1])];
    if (count < curving) {
        // Three views lie in a plane whatever their shake, and its tip about the row's chord is mostly that shake:
        // the chord alone tells the axis, which stands across it, where the camera's roll leans `up` sideways. Toward
        // where the row faces the roll leaves `up` as it was, and the axis keeps to it as far as the frames' axes
        // rise alike about it.
        const tvec3<double> chord{vectors(0, order[2]), vectors(1, order[2]), vectors(2, order[2])};
        axis = (up - chord * dot(up, chord)).normalized();
        facing = cross(chord, axis);
        curve = 0;
    } else if (!(toDegrees(handShake / std::sqrt(curve)) <= foreAndAft) ||
               !(std::sqrt(values[size_t(order[0])] / double(count - 3)) <= 3 * handShake)) {
        // A hand's shake in tilt tilts the axis about the row's chord by that shake over the depth of the row's
        // curve: a short row of narrow frames hardly curves, and tells nothing there.
        return {};
    }
    if (dot(axis, up) < 0)
        axis = -axis;
    if (!(angleBetween(axis, up) <= toRadians(widest)))
        return {};
    // About the turning axis, a crooked camera raises every frame's horizontal axis alike; about `up`, the plane
    // that the axes lie in, a level camera raises none. The axis is taken where the frames fit it clearly better,
    // tipped toward where the row faces, which the views tell least, by as much as the axes tell it there.
    std::vector<std::array<double, 3>> rises; // the roll's term, the tip's term, the rise about the axis
    double aboutUp = 0;
    std::array<double, 3> sums{};
    std::array<double, 2> right{};
    for (const InputImage* image : images_) {
        const tmatrix4x4<double> rotation = rotationRead(*image, extraRoll);
        const tvec3<double> horizontal = (rotation * tvec4<double>{1, 0, 0, 0}).xyz();
        // A frame on its side against the others, as one stored turned, shows how it was stored and not the roll
        // of the hand; its view still lies on the circle.
        if (std::abs(dot(horizontal, up)) > onItsSide)
            continue;
        const std::array<double, 3> rise{dot((rotation * tvec4<double>{0, 1, 0, 0}).xyz(), axis),
                                         dot(horizontal, facing), dot(horizontal, axis)};
        sums = {sums[0] + rise[0] * rise[0], sums[1] + rise[0] * rise[1], sums[2] + rise[1] * rise[1]};
        right = {right[0] + rise[0] * rise[2], right[1] + rise[1] * rise[2]};
        aboutUp += dot(horizontal, up) * dot(horizontal, up);
        rises.push_back(rise);
    }
    if (rises.size() < curving - 1)
        return {};
    const double determinant = sums[0] * sums[2] - sums[1] * sums[1];
    const double roll = (right[0] * sums[2] - right[1] * sums[1]) / determinant;
    const double tip = (right[1] * sums[0] - right[0] * sums[1]) / determinant;
    double aboutAxis = 0;
    for (const auto& [rollTerm, tipTerm, rise] : rises)
        aboutAxis += (rise - roll * rollTerm - tip * tipTerm) * (rise - roll * rollTerm - tip * tipTerm);
    // The frames keep to one roll as a hand holding the camera crooked keeps them, each within its few degrees.
    const double framesFit = double(rises.size());
    const double expected = framesFit + clearly * std::sqrt(2.0 * framesFit);
    if (!(aboutAxis <= expected * crookedHand * crookedHand))
        return {};
    if (!(aboutUp - aboutAxis >= expected * handShake * handShake)) {
        if (count >= curving)
            return {};
        // Three frames' axes fit the plane that `up` lays through them nearly as well as a shared roll: a crooked
        // camera and a level one whose aim followed a slope, which the chord then rises along, read alike, and only
        // upright lines in the pictures, standing about the one or the other, tell which.
        const std::optional<tvec3<double>> upright = uprights_.upByUprights(axis, up);
        if (!upright)
            return {.axis = std::nullopt, .leanUntold = true};
        if (*upright == up)
            return {};
    }
    // The views keep the axis where it is with the weight of their curve, the axes move it by the tip with the
    // weight of how well they tell it apart from the roll, both shaken alike.
    const double axesWeight = determinant / sums[0];
    const double shared = tip * axesWeight / (axesWeight + curve);
    return {.axis = (axis - facing * shared).normalized()};
}

void HorizonSearch::layAsARowOnItsSide(const tvec3<double>& sideUp)
{
    constexpr tvec3<double> vertical{0, 1, 0};
    const LaidOnItsSide row = laidOnItsSide(sideUp);
    debug_message("Laid on its side as a row, the images level %.1f degrees off the plane of their axes%s",
                  toDegrees(angleBetween(row.up, vertical)),
                  row.aboutTurningAxis ? ", about the axis their views turned about" : "");
}

HorizonSearch::LaidOnItsSide HorizonSearch::laidOnItsSide(const tvec3<double>& sideUp) const
{
    // Either sign of an up lays the images alike, with the side up that lies nearer the vertical as they are; as the
    // row lies on its side, a degree's roll may tip that, so the roll is taken out once the row is laid.
    constexpr tvec3<double> vertical{0, 1, 0};
    PanoramaOrientation::applyUpVector(images_, sideUp);
    // Read a quarter turned, a frame's vertical axis is the horizontal one of the camera held on its side; either
    // quarter reads the same roll, as both axes then point the other way.
    constexpr double quarterTurn = 90;
    const RowAxis turning = turningAxis(vertical, quarterTurn);
    const tvec3<double> up = turning.axis ? *turning.axis : withoutCommonRoll(vertical, quarterTurn);
    PanoramaOrientation::applyUpVector(images_, up);
    return {up, turning.axis.has_value()};
}

} // namespace vlx::horizon
