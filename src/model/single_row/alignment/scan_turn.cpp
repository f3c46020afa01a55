#include "model/single_row/alignment/scan_turn.h"

#include "core/interface/debug_message.h"
#include "core/pixel/pixel.h"
#include "core/threads/thread_pool.h"
#include "model/single_row/alignment/image_compare.h"
#include "model/single_row/alignment/line_drift.h"
#include "model/single_row/alignment/pair_alignment.h"
#include "photo/input_images.h"
#include "photo/pano_image.h"
#include "photo/resample/image_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>

namespace vlx::singlerow {
namespace {

// The histogram of edge directions covers a quarter turn, in tenths of a degree.
constexpr int binsPerDegree = 10;
constexpr int bins = 90 * binsPerDegree;

using Directions = std::array<double, bins>;

int wrapped(int bin)
{
    return (bin % bins + bins) % bins;
}

/// The edges of `scan` by direction folded into a quarter turn, weighed by their strength.
Directions directionsOf(const PanoImage& scan)
{
    // Steps of grey (three channels) weaker than this are noise of the paper or of the scanner.
    constexpr double faintestEdge = 40;

    Directions found{};
    const auto grey = [&scan](int x, int y) {
        const Pixel8& pixel = scan.row<Pixel8>(y)[x];
        return pixel.isEmpty() ? -1 : pixel[0] + pixel[1] + pixel[2];
    };
    for (int y = 1; y + 1 < scan.height(); ++y)
        for (int x = 1; x + 1 < scan.width(); ++x) {
            std::array<int, 9> around{};
            bool complete = true;
            for (int k = 0; k < 9 && complete; ++k)
                complete = (around[size_t(k)] = grey(x + k % 3 - 1, y + k / 3 - 1)) >= 0;
            if (!complete)
                continue;
            const double dx = around[2] + 2 * around[5] + around[8] - around[0] - 2 * around[3] - around[6];
            const double dy = around[6] + 2 * around[7] + around[8] - around[0] - 2 * around[1] - around[2];
            const double strength = std::hypot(dx, dy) / 4;
            if (strength < faintestEdge)
                continue;
            // The direction of the edge, counterclockwise with rows growing downwards, folded into a quarter turn.
            const double degrees = std::atan2(-dy, dx) * 180 / std::numbers::pi;
            const double position = std::fmod(degrees + 360 + 45, 90.0) * binsPerDegree;
            const int bin = int(position);
            const double share = position - bin;
            found[size_t(wrapped(bin))] += strength * (1 - share);
            found[size_t(wrapped(bin + 1))] += strength * share;
        }
    return found;
}

/// +1 or -1, as `lying` counts the ways that scans lie, where the lines of print run across the scans that lie one way
/// and up and down on those that lie the other; 0 where any scan tells otherwise or the scans of a way tell nothing.
int wayOfThePrint(const InputImages& images, const std::function<int(int)>& lying)
{
    std::vector<int> print(size_t(images.size()));
    ThreadPool::pool.loop(
        0, images.size(),
        [&](int i) {
            if (lying(i) != 0)
                print[size_t(i)] = printDirection(*images.workImg(i));
        },
        tLoopStrategy::perItem);
    // For each way, +1 and -1: how many of its scans show their print across, and how many up and down.
    std::map<int, std::pair<int, int>> reading;
    for (int i = 0; i < images.size(); ++i) {
        debug_message2("Scan %d: its lines of print run %s", i + 1,
                       print[size_t(i)] > 0   ? "across"
                       : print[size_t(i)] < 0 ? "up and down"
                                              : "no way");
        auto& [across, down] = reading[lying(i)];
        across += print[size_t(i)] > 0 ? 1 : 0;
        down += print[size_t(i)] < 0 ? 1 : 0;
    }
    for (const int way : {1, -1}) {
        const auto [wayAcross, wayDown] = reading[way];
        const auto [otherAcross, otherDown] = reading[-way];
        if (wayAcross > 0 && wayDown == 0 && otherDown > 0 && otherAcross == 0)
            return way;
    }
    return 0;
}

/// Where within the peak of `found` about the bin `peak` the direction of the edges lies, in bins, to a small part of
/// one; may lie a little beyond either end of the histogram.
double middleOfThePeak(const Directions& found, int peak)
{
    // On a reduced copy the edges of print that lies nearly straight keep almost wholly to its rows and columns, and
    // the rest to the few directions that steps of a grey level or two give: teeth of a comb some 0.3 degrees apart,
    // alike on either side whether the page lies straight or turned a tenth of a degree. A window that counts every
    // edge within it alike takes in a tooth on one side and not its twin on the other and reads such a page turned by
    // up to half a degree. One as wide as a few teeth that weighs them less towards its ends, centred again on what it
    // reads until that stays, reads the middle of the comb; a wider one takes in the strokes of figures and letters
    // turned every way, which lean more one way on some print than the other.
    constexpr int reach = binsPerDegree;
    constexpr int rounds = 10;
    constexpr double settled = 0.01;

    double middle = peak;
    for (int round = 0; round < rounds; ++round) {
        const int base = int(std::lround(middle));
        double sum = 0, moment = 0;
        for (int k = -reach; k <= reach; ++k) {
            const double weight = std::max(0.0, 1 - std::abs(base + k - middle) / (reach + 1));
            sum += weight * found[size_t(wrapped(base + k))];
            moment += weight * k * found[size_t(wrapped(base + k))];
        }
        if (sum <= 0)
            break;
        const double next = base + moment / sum;
        const bool stays = std::abs(next - middle) < settled;
        middle = next;
        if (stays)
            break;
    }
    return middle;
}

} // namespace

int printDirection(const PanoImage& scan)
{
    constexpr int smallestSide = 300;
    // Lines of print on a page at that size lie some 4 to 8 pixels apart; what changes more slowly, such as the
    // parts of a picture or the margins, is taken out with a running mean as wide as this.
    constexpr int slowest = 9;
    // How well a profile matches itself shifted by the spacing of its lines: print comes to half and more in the way
    // that its lines run, to a fifth or so across them; pictures and maps to about a fifth either way.
    constexpr double evenLines = 0.4;
    constexpr double clearlyMore = 0.2;
    // Steps of grey between neighbours along lines of print (letters, the gaps between words) come to about as much
    // as across them, and to a third or so where the words come out as blots; along the bars of a fence, railings,
    // blinds or a corrugated roof, to a tenth and less, as the bars are even along their length.
    constexpr double lettersAlong = 0.15;

    const int reduction = reductionFor(std::min(scan.width(), scan.height()), smallestSide);
    const std::unique_ptr<PanoImage> reduced = scan.scale(reduction, /*to8bit=*/true, /*roundUp=*/false);
    // The mean grey of each row and of each column, of the pixels that the scan holds.
    std::vector<double> rows(size_t(reduced->height())), columns(size_t(reduced->width()));
    std::vector<int> rowCounts(rows.size()), columnCounts(columns.size());
    // The squared steps of grey from each pixel to its left neighbour and to the one above it, of pixels both held.
    double stepsAcross = 0, stepsDown = 0;
    const auto greyAt = [&reduced](int x, int y) {
        const Pixel8& pixel = reduced->row<Pixel8>(y)[x];
        return pixel.isEmpty() ? -1 : pixel[0] + pixel[1] + pixel[2];
    };
    for (int y = 0; y < reduced->height(); ++y)
        for (int x = 0; x < reduced->width(); ++x)
            if (const int grey = greyAt(x, y); grey >= 0) {
                rows[size_t(y)] += grey;
                columns[size_t(x)] += grey;
                ++rowCounts[size_t(y)];
                ++columnCounts[size_t(x)];
                if (const int left = x > 0 ? greyAt(x - 1, y) : -1; left >= 0)
                    stepsAcross += double(grey - left) * (grey - left);
                if (const int above = y > 0 ? greyAt(x, y - 1) : -1; above >= 0)
                    stepsDown += double(grey - above) * (grey - above);
            }
    // The best match of a profile with itself shifted, among the shifts where it matches better than at its
    // neighbours: high where the profile repeats, as it does along lines of print.
    const auto repetition = [](std::vector<double>& sums, const std::vector<int>& counts) {
        for (size_t k = 0; k < sums.size(); ++k)
            sums[k] = counts[k] > 0 ? sums[k] / counts[k] : 0;
        const int length = int(sums.size());
        std::vector<double> quick(sums.size());
        for (int k = 0; k < length; ++k) {
            double sum = 0;
            for (int d = -slowest / 2; d <= slowest / 2; ++d)
                sum += sums[size_t(std::clamp(k + d, 0, length - 1))];
            quick[size_t(k)] = sums[size_t(k)] - sum / slowest;
        }
        double energy = 0;
        for (const double value : quick)
            energy += value * value;
        if (energy <= 0)
            return 0.0;
        const auto match = [&](int shift) {
            double sum = 0;
            for (int k = 0; k + shift < length; ++k)
                sum += quick[size_t(k)] * quick[size_t(k) + size_t(shift)];
            return sum / energy;
        };
        double best = 0;
        for (int shift = 2; shift + 1 < length / 6; ++shift)
            if (const double here = match(shift); here > match(shift - 1) && here >= match(shift + 1))
                best = std::max(best, here);
        return best;
    };
    const double along = repetition(rows, rowCounts), down = repetition(columns, columnCounts);
    // Evenly spaced lines that are as even along their length are stripes, not print: they tell no way.
    if (along >= evenLines && along >= down + clearlyMore)
        return stepsAcross >= lettersAlong * stepsDown ? 1 : 0;
    if (down >= evenLines && down >= along + clearlyMore)
        return stepsDown >= lettersAlong * stepsAcross ? -1 : 0;
    return 0;
}

std::optional<double> edgeDirection(const PanoImage& scan)
{
    // Edges within this of the peak count as keeping its direction; those further off are the rest of the page.
    constexpr int peakHalfWidth = binsPerDegree / 2;
    // The peak holds this many times the share of a part of the histogram as wide, where the page keeps to a direction.
    // Shapes turned every way come to about one, a page of text to ten and more.
    constexpr double distinctPeak = 4;
    constexpr int smallestSide = 300;

    const int reduction = reductionFor(std::min(scan.width(), scan.height()), smallestSide);
    const std::unique_ptr<PanoImage> reduced = scan.scale(reduction, /*to8bit=*/true, /*roundUp=*/false);
    const Directions found = directionsOf(*reduced);
    double total = 0;
    for (const double weight : found)
        total += weight;
    if (total <= 0)
        return std::nullopt;

    const auto around = [&found](int centre) {
        double sum = 0;
        for (int k = -peakHalfWidth; k <= peakHalfWidth; ++k)
            sum += found[size_t(wrapped(centre + k))];
        return sum;
    };
    int peak = 0;
    double best = -1;
    for (int bin = 0; bin < bins; ++bin)
        if (const double sum = around(bin); sum > best)
            std::tie(best, peak) = std::pair(sum, bin);
    // The edges of lines thin against the pixels of the reduced copy keep mostly to its rows and columns and read small
    // turns as a third or half of what they are, and those of fine dots, as of the leaders of a price list, keep to a
    // few directions of their own; how far the lines move between bands of a larger copy reads the turn itself.
    constexpr int sharperSmallestSide = 600;
    const int sharperReduction = reductionFor(std::min(scan.width(), scan.height()), sharperSmallestSide);
    const std::unique_ptr<PanoImage> sharper = scan.scale(sharperReduction, /*to8bit=*/true, /*roundUp=*/false);
    // Lines of plain text leave their edges at the ends of the letters turned every way, and the peak of those along
    // the lines may not stand out; most bands then still move the lines alike, where a picture's bands match by chance.
    const bool distinct = best >= distinctPeak * total * (2 * peakHalfWidth + 1) / bins;
    if (const std::optional<double> betweenBands =
            turnBetweenBands(*sharper, distinct ? BandsTelling::anyPair : BandsTelling::mostPairsAgree))
        return *betweenBands;
    if (!distinct)
        return std::nullopt;
    const double degrees = middleOfThePeak(found, peak) / binsPerDegree - 45;
    return degrees >= 45 ? degrees - 90 : degrees < -45 ? degrees + 90 : degrees;
}

std::vector<int> scansTurnedApart(const InputImages& images)
{
    // Half a degree moves the ends of a seam along a scan as long as a page apart by almost a hundredth of its length:
    // lines of text split, and the fits of the scans in other places that tell their order lose their true place.
    constexpr double largestTurn = 0.5;
    // The turns of lines of print, staves and rulings read true to a few hundredths of a degree; scans read as turned
    // apart by less than half a degree and this may lie within it.
    constexpr double readingError = 0.05;
    constexpr double clearlyApart = largestTurn + readingError;

    std::vector<std::optional<double>> directions(size_t(images.size()));
    ThreadPool::pool.loop(
        0, images.size(), [&](int i) { directions[size_t(i)] = edgeDirection(*images.workImg(i)); },
        tLoopStrategy::perItem);
    std::vector<double> known;
    for (int i = 0; i < images.size(); ++i)
        if (const std::optional<double>& direction = directions[size_t(i)]) {
            debug_message2("Scan %d: its edges turned by %.2f degrees", i + 1, *direction);
            known.push_back(*direction);
        }
    if (known.size() < 2)
        return {};
    std::sort(known.begin(), known.end());
    if (known.back() - known.front() <= clearlyApart)
        return {};
    const size_t middle = known.size() / 2;
    const double median = known.size() % 2 ? known[middle] : (known[middle - 1] + known[middle]) / 2;
    std::vector<int> turned;
    for (int i = 0; i < images.size(); ++i)
        if (directions[size_t(i)] && std::abs(*directions[size_t(i)] - median) > clearlyApart / 2)
            turned.push_back(i);
    return turned;
}

QuarterTurns scansTurnedAQuarter(const InputImages& images, const PairSearchLimits& limits)
{
    // Sides as unlike as this tell which way a scan lies; nearly square ones may lie either way.
    constexpr double clearlyLonger = 1.2;
    // As the fits of a row's true overlaps against wrong ones: 0.5 and more against mostly 0.1 to 0.3.
    constexpr double clearlyBetter = 0.15;

    const auto lying = [&images](int i) {
        const PanoImage& scan = *images.workImg(i);
        return scan.width() > clearlyLonger * scan.height() ? 1 : scan.height() > clearlyLonger * scan.width() ? -1 : 0;
    };
    int balance = 0;
    for (int i = 0; i < images.size(); ++i)
        balance += lying(i);
    // As many lying one way as the other, as two scans fed each their own way: the page lies as its print reads.
    if (balance == 0)
        balance = wayOfThePrint(images, lying);
    // Where that does not tell either, turning either way makes the scans fit: the first scan that tells how it lies
    // is taken, as a flat original is kept as upright as its first scan, and the others are named beside.
    const bool eitherWay = balance == 0;
    for (int i = 0; i < images.size() && balance == 0; ++i)
        balance = lying(i);
    std::vector<int> candidates;
    for (int i = 0; i < images.size(); ++i)
        if (lying(i) != 0 && lying(i) * balance < 0)
            candidates.push_back(i);

    // Every candidate is fitted as fed and turned back either way beside each scan lying as most do, four ways each:
    // all these fits are searched at once, as a candidate alone would keep one thread busy for seconds.
    std::vector<std::unique_ptr<PanoImage>> turnedBackScans;
    struct Fit {
        size_t candidate;
        bool turnedBack;
        const PanoImage* scan;
        int other;
        bool below;
        bool scanFirst;
    };
    std::vector<Fit> fits;
    for (size_t k = 0; k < candidates.size(); ++k) {
        const PanoImage* fed = images.workImg(candidates[k]);
        std::vector<const PanoImage*> ways{fed};
        for (const int quarter : {90, 270}) {
            auto back = std::make_unique<PanoImage>(fed);
            if (tImageScale::quarterRotation(back.get(), quarter))
                ways.push_back(turnedBackScans.emplace_back(std::move(back)).get());
        }
        if (ways.size() < 3)
            continue;
        for (const PanoImage* scan : ways)
            for (int other = 0; other < images.size(); ++other)
                if (lying(other) * balance > 0)
                    for (const bool below : {false, true})
                        for (const bool scanFirst : {false, true})
                            fits.push_back({k, scan != fed, scan, other, below, scanFirst});
    }
    std::vector<double> fitted(fits.size());
    ThreadPool::pool.loop(
        0, int(fits.size()),
        [&](int f) {
            const Fit& fit = fits[size_t(f)];
            const PanoImage& other = *images.workImg(fit.other);
            fitted[size_t(f)] = fit.scanFirst ? arrangementFit(*fit.scan, other, fit.below, limits)
                                              : arrangementFit(other, *fit.scan, fit.below, limits);
        },
        tLoopStrategy::perItem);

    std::vector<double> asFed(candidates.size()), turnedBack(candidates.size());
    for (size_t f = 0; f < fits.size(); ++f) {
        double& best = (fits[f].turnedBack ? turnedBack : asFed)[fits[f].candidate];
        best = std::max(best, fitted[f]);
    }
    QuarterTurns found;
    for (size_t k = 0; k < candidates.size(); ++k) {
        debug_message2("Scan %d fits at %.2f as fed, at %.2f turned a quarter", candidates[k] + 1, asFed[k],
                       turnedBack[k]);
        if (turnedBack[k] > asFed[k] + clearlyBetter)
            found.turned.push_back(candidates[k]);
    }
    // Where the page does not tell which way it lies, the alternatives are the two ways of lying, each whole: a scan
    // of the other way that fits as well as fed cannot be told to lie upright where its way may be the page's.
    if (eitherWay && !found.turned.empty()) {
        found.turned = candidates;
        for (int i = 0; i < images.size(); ++i)
            if (lying(i) * balance > 0)
                found.orInstead.push_back(i);
    }
    return found;
}

} // namespace vlx::singlerow
