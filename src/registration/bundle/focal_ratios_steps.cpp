#include "registration/bundle/focal_ratios_detail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

namespace vlx::VxRegistration::focal_ratios_detail {
namespace {

/// The middle of a list of values, which it reorders; 0 for none.
double middleOf(std::vector<double>& values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// The summary of `steps` of the logarithms of the lengths, one image after another.
StepsAlongOrder summaryOfSteps(const std::vector<double>& steps)
{
    StepsAlongOrder along{.count = int(steps.size())};
    if (steps.size() < 2)
        return along;
    along.mean = std::accumulate(steps.begin(), steps.end(), 0.0) / double(steps.size());
    double squares = 0;
    for (const double step : steps)
        squares += std::pow(step - along.mean, 2);
    along.standardError = std::sqrt(squares / double(steps.size() - 1) / double(steps.size()));
    along.sameWay = int(std::ranges::count_if(steps, [&](double step) { return step * along.mean > 0; }));
    return along;
}

/// Images that lie one beside the next, as the frames of a row or ring do.
struct NeighbourChain {
    std::vector<size_t> images; ///< from one end, or round a ring from any of them
    bool closed = false;        ///< a ring: the last lies beside the first
};

/// The images as their neighbours chain them: each beside the one with which it shares most points, and on the far
/// side of its centre from that one, within a sixth of a turn of straight across, beside the one of those with
/// which it shares most; where it is one of their two as well. The frames of a row or ring, which overlap the frames
/// beside them most, make one chain, whatever order their files were given in; each row of several makes one of its
/// own, as the frames above and below lie across from neither.
std::vector<NeighbourChain> neighbourChains(const std::vector<std::vector<Neighbour>>& neighbours)
{
    constexpr size_t sides = 2;

    const auto liesAcross = [](const Neighbour& first, const Neighbour& other) {
        // The overlaps of frames beside each other lie higher or lower in one than in the other, as a row is
        // shot by hand; the frames above and below lie a quarter of a turn off.
        constexpr double withinASixth = 0.5;
        const std::complex<double> turn = -other.side * std::conj(first.side);
        return turn.real() > withinASixth * std::abs(turn);
    };
    const auto besideOf = [&](size_t image) {
        std::vector<size_t> chosen;
        const std::vector<Neighbour>& all = neighbours[image];
        const auto first = std::ranges::max_element(all, {}, &Neighbour::matched);
        if (first == all.end())
            return chosen;
        chosen.push_back(size_t(first->image));
        const Neighbour* across = nullptr;
        for (const Neighbour& other : all)
            if (other.image != first->image && liesAcross(*first, other) &&
                (!across || other.matched > across->matched))
                across = &other;
        if (across)
            chosen.push_back(size_t(across->image));
        return chosen;
    };
    std::vector<std::vector<size_t>> chosenBy(neighbours.size());
    for (size_t image = 0; image < neighbours.size(); ++image)
        chosenBy[image] = besideOf(image);
    std::vector<std::vector<size_t>> beside(neighbours.size());
    for (size_t image = 0; image < neighbours.size(); ++image)
        for (const size_t other : chosenBy[image])
            if (std::ranges::find(chosenBy[other], image) != chosenBy[other].end())
                beside[image].push_back(other);

    std::vector<char> taken(neighbours.size(), 0);
    std::vector<NeighbourChain> chains;
    const auto follow = [&](size_t start) {
        NeighbourChain& chain = chains.emplace_back();
        for (std::optional<size_t> image = start; image;) {
            taken[*image] = 1;
            chain.images.push_back(*image);
            const auto next = std::ranges::find_if(beside[*image], [&](size_t other) { return !taken[other]; });
            image = next != beside[*image].end() ? std::optional<size_t>(*next) : std::nullopt;
        }
        chain.closed = chain.images.size() > sides &&
                       std::ranges::find(beside[chain.images.back()], start) != beside[chain.images.back()].end();
    };
    // The ends of open chains first, so that each is walked from one end; what is left closes.
    for (size_t image = 0; image < neighbours.size(); ++image)
        if (!taken[image] && beside[image].size() == 1)
            follow(image);
    for (size_t image = 0; image < neighbours.size(); ++image)
        if (!taken[image] && !beside[image].empty())
            follow(image);
    return chains;
}

/// The bend that the pairs `withinRows` show, each counted once, and the step that the pairs `acrossRows`, each from
/// the shorter rows to the longer, show through it, into `between`; nothing where either holds fewer than `fewest`.
///
/// Where every overlap between rows lies further out in one kind of frame, as where the rows lie evenly about their
/// meeting and the longer lens sets it further out, a bend alone shows a step there as well as a second setting does,
/// and the two kinds of pair that clear() compares are not both at hand. Along a row the frames share one setting, and
/// a camera held by hand lays their overlaps a little further out in one frame or the other: so the bend is told
/// where no step is.
void takeOutBendWithinRows(const std::vector<const Neighbour*>& withinRows,
                           const std::vector<const Neighbour*>& acrossRows, size_t fewest, StepBetweenRows& between)
{
    if (withinRows.size() < fewest || acrossRows.size() < fewest)
        return;
    // Least squares through no step, the weights taken relative to their mean, so that the bend's error comes from
    // the scatter of the pairs about it.
    double weights = 0;
    for (const Neighbour* pair : withinRows)
        weights += pair->weight;
    const double meanWeight = weights / double(withinRows.size());
    double moment = 0, levers = 0;
    for (const Neighbour* pair : withinRows) {
        moment += pair->weight / meanWeight * pair->bendLever * pair->logRatio;
        levers += pair->weight / meanWeight * pair->bendLever * pair->bendLever;
    }
    if (!(levers > 0))
        return;
    const double bend = moment / levers;
    double squares = 0;
    for (const Neighbour* pair : withinRows)
        squares += pair->weight / meanWeight * std::pow(pair->logRatio - bend * pair->bendLever, 2);
    between.bendWithinRows = bend;
    between.bendError = std::sqrt(squares / double(withinRows.size() - 1) / levers);
    between.missWithinRowsThroughBend = std::sqrt(squares / double(withinRows.size()));

    std::vector<double> steps;
    double leverSum = 0;
    for (const Neighbour* pair : acrossRows) {
        steps.push_back(pair->logRatio - bend * pair->bendLever);
        leverSum += pair->bendLever;
    }
    const StepsAlongOrder summary = summaryOfSteps(steps);
    between.stepThroughBend = summary.mean;
    between.errorThroughBend =
        std::hypot(summary.standardError, leverSum / double(acrossRows.size()) * between.bendError);
}

} // namespace

std::pair<double, double> neighbourSteps(const std::vector<std::vector<Neighbour>>& neighbours,
                                         const std::vector<double>& relative)
{
    std::vector<double> steps, offMean;
    for (size_t image = 0; image < neighbours.size(); ++image) {
        if (neighbours[image].empty())
            continue;
        const double log = std::log(relative.at(image));
        double sum = 0, weight = 0;
        for (const Neighbour& neighbour : neighbours[image]) {
            const double other = std::log(relative.at(size_t(neighbour.image)));
            if (size_t(neighbour.image) > image)
                steps.push_back(std::abs(other - log));
            sum += neighbour.weight * other;
            weight += neighbour.weight;
        }
        offMean.push_back(std::abs(log - sum / weight));
    }
    return {middleOf(steps), middleOf(offMean)};
}

StepsAlongOrder stepsAlongOrder(const std::vector<std::vector<Neighbour>>& neighbours,
                                const std::vector<double>& relative)
{
    std::vector<double> steps;
    std::optional<double> previous;
    for (size_t image = 0; image < neighbours.size(); ++image) {
        if (neighbours[image].empty())
            continue;
        const double log = std::log(relative.at(image));
        if (previous)
            steps.push_back(log - *previous);
        previous = log;
    }
    return summaryOfSteps(steps);
}

StepsAlongOrder stepsAsShot(const std::vector<std::vector<Neighbour>>& neighbours, const std::vector<double>& relative,
                            const std::vector<int>& moments)
{
    if (moments.size() != relative.size())
        return {};
    std::map<int, std::pair<double, int>> atMoment; // the sum of the logarithms, and how many
    for (size_t image = 0; image < neighbours.size(); ++image)
        if (!neighbours[image].empty()) {
            auto& [sum, count] = atMoment[moments[image]];
            sum += std::log(relative.at(image));
            ++count;
        }
    std::vector<double> steps;
    std::optional<double> previous;
    for (const auto& [moment, logs] : atMoment) {
        const double log = logs.first / logs.second;
        if (previous)
            steps.push_back(log - *previous);
        previous = log;
    }
    return summaryOfSteps(steps);
}

StepsAlongNeighbours stepsAlongNeighbours(const std::vector<std::vector<Neighbour>>& neighbours,
                                          const std::vector<double>& relative)
{
    StepsAlongNeighbours along;
    for (const NeighbourChain& chain : neighbourChains(neighbours)) {
        std::vector<double> steps;
        for (size_t k = 1; k < chain.images.size(); ++k)
            steps.push_back(std::log(relative.at(chain.images[k]) / relative.at(chain.images[k - 1])));
        if (chain.closed)
            steps.push_back(std::log(relative.at(chain.images.front()) / relative.at(chain.images.back())));
        if (!steps.empty())
            steps.erase(std::ranges::max_element(steps, {}, [](double step) { return std::abs(step); }));
        const StepsAlongOrder summary = summaryOfSteps(steps);
        if (summary.count < StepsAlongOrder::fewestSteps)
            continue;
        ++along.told;
        if (summary.steady())
            ++along.steady;
    }
    return along;
}

bool StepBetweenRows::clear() const
{
    // In standard errors, as for a steady drift.
    constexpr double clearStep = 3;
    // Times what the pairs within rows miss one length by: the lengths of one row must agree, as one setting's do.
    constexpr double beyondTheRows = 2.5;
    // The two kinds of pair show the step within so much of each other's share of it. Through a barrel the pairs
    // whose overlap lies further out in one kind of frame show the step enlarged, the others shrunk or reversed.
    constexpr double alike = 0.5;

    const auto clearAlone = [&](size_t kind) {
        return stepWhereFurtherOut[kind] > clearStep * errorWhereFurtherOut[kind] &&
               stepWhereFurtherOut[kind] > beyondTheRows * missWithinRows;
    };
    return clearAlone(0) && clearAlone(1) &&
           std::min(stepWhereFurtherOut[0], stepWhereFurtherOut[1]) >
               alike * std::max(stepWhereFurtherOut[0], stepWhereFurtherOut[1]);
}

bool StepBetweenRows::clearThroughBend() const
{
    // As for clear().
    constexpr double clearStep = 3;
    constexpr double beyondTheRows = 2.5;
    // Of the logarithm: half the twentieth that settings a user chooses lie apart at least. Rows of one setting
    // through a barrel of 0.1 to 0.15 came to a few thousandths once the bend was out, whichever way their overlaps
    // lay; a lens whose bend grows faster toward the corners than the square of the radius may leave more.
    constexpr double leastStep = 0.025;
    return stepThroughBend > clearStep * errorThroughBend &&
           stepThroughBend > beyondTheRows * missWithinRowsThroughBend && stepThroughBend > leastStep;
}

bool StepBetweenRows::setsOfOneSetting() const
{
    // Settings of a zoom a user would choose in turn lie a twentieth apart or more; rows of one setting, whose overlaps
    // lie higher or lower in their frames, a few thousandths.
    constexpr double withinAStep = 0.5;
    return !setOf.empty() && widestWithinSets < withinAStep * gapBetweenSets;
}

StepBetweenRows stepBetweenRows(const std::vector<std::vector<Neighbour>>& neighbours,
                                const std::vector<double>& relative)
{
    // A shorter chain is no row, and fewer pairs of a kind tell no step.
    constexpr size_t fewestInARow = 3;
    constexpr size_t fewestPairs = 4;

    std::vector<NeighbourChain> rows;
    std::ranges::copy_if(neighbourChains(neighbours), std::back_inserter(rows),
                         [](const NeighbourChain& chain) { return chain.images.size() >= fewestInARow; });
    StepBetweenRows between;
    if (rows.size() < 2)
        return between;
    const auto meanLog = [&](const NeighbourChain& row) {
        double sum = 0;
        for (const size_t image : row.images)
            sum += std::log(relative.at(image));
        return sum / double(row.images.size());
    };
    std::ranges::sort(rows, {}, meanLog);
    size_t split = 1;
    for (size_t k = 2; k < rows.size(); ++k)
        if (meanLog(rows[k]) - meanLog(rows[k - 1]) > meanLog(rows[split]) - meanLog(rows[split - 1]))
            split = k;
    // -1 for images in no row, else 0 in the shorter set and 1 in the longer; rows are told apart by their number.
    std::vector<int> setOf(neighbours.size(), -1), rowOf(neighbours.size(), -1);
    for (size_t k = 0; k < rows.size(); ++k)
        for (const size_t image : rows[k].images) {
            setOf[image] = k < split ? 0 : 1;
            rowOf[image] = int(k);
        }

    double withinSquares = 0, withinWeight = 0;
    std::array<std::vector<double>, 2> steps;
    std::vector<const Neighbour*> withinRows, acrossRows;
    for (size_t image = 0; image < neighbours.size(); ++image)
        for (const Neighbour& neighbour : neighbours[image]) {
            const auto other = size_t(neighbour.image);
            if (rowOf[image] < 0 || rowOf[other] < 0)
                continue;
            if (rowOf[image] == rowOf[other]) {
                withinSquares += neighbour.weight * neighbour.logRatio * neighbour.logRatio;
                withinWeight += neighbour.weight;
                if (image < other)
                    withinRows.push_back(&neighbour);
            } else if (setOf[image] == 0 && setOf[other] == 1) {
                steps[neighbour.bendLever > 0 ? 0 : 1].push_back(neighbour.logRatio);
                acrossRows.push_back(&neighbour);
            }
        }
    between.missWithinRows = withinWeight > 0 ? std::sqrt(withinSquares / withinWeight) : 0;
    takeOutBendWithinRows(withinRows, acrossRows, fewestPairs, between);
    between.setOf = std::move(setOf);
    between.widestWithinSets =
        std::max(meanLog(rows[split - 1]) - meanLog(rows.front()), meanLog(rows.back()) - meanLog(rows[split]));
    between.gapBetweenSets = meanLog(rows[split]) - meanLog(rows[split - 1]);
    for (size_t kind = 0; kind < 2; ++kind)
        if (steps[kind].size() >= fewestPairs) {
            const StepsAlongOrder summary = summaryOfSteps(steps[kind]);
            between.stepWhereFurtherOut[kind] = summary.mean;
            between.errorWhereFurtherOut[kind] = summary.standardError;
        }
    return between;
}

} // namespace vlx::VxRegistration::focal_ratios_detail
