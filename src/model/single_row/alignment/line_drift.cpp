#include "model/single_row/alignment/line_drift.h"

#include "core/pixel/pixel.h"
#include "photo/pano_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace vlx::singlerow {
namespace {

/// The mean grey of each row of pixels held within each of `bands` even bands of `scan` side by side, less the mean of
/// the rows about it, so that what is left is the lines running across the bands. With `acrossBands`, of each column
/// within bands one above the other. Rows or columns a band does not hold are 0.
std::vector<std::vector<double>> bandProfiles(const PanoImage& scan, int bands, bool acrossBands)
{
    // Lines of print and rulings on a reduced scan are a few pixels thick and apart; a mean over as many rows as this
    // takes out the shading of the paper and the parts of pictures that change slowly.
    constexpr int slowest = 15;
    constexpr int softenings = 2;

    const int length = acrossBands ? scan.width() : scan.height();
    const int breadth = acrossBands ? scan.height() : scan.width();
    const auto bandCount = size_t(bands), rowCount = size_t(length);
    std::vector<std::vector<double>> profiles(bandCount, std::vector<double>(rowCount));
    std::vector<std::vector<int>> counts(bandCount, std::vector<int>(rowCount));
    for (int y = 0; y < scan.height(); ++y)
        for (int x = 0; x < scan.width(); ++x)
            if (const Pixel8& pixel = scan.row<Pixel8>(y)[x]; !pixel.isEmpty()) {
                const int along = acrossBands ? x : y;
                const auto band = size_t(std::min(bands - 1, (acrossBands ? y : x) * bands / breadth));
                profiles[band][size_t(along)] += pixel[0] + pixel[1] + pixel[2];
                ++counts[band][size_t(along)];
            }
    for (size_t band = 0; band < profiles.size(); ++band) {
        std::vector<double>& profile = profiles[band];
        for (size_t k = 0; k < profile.size(); ++k)
            profile[k] = counts[band][k] > 0 ? profile[k] / counts[band][k] : 0;
        std::vector<double> quick(profile.size());
        for (int k = 0; k < length; ++k) {
            double sum = 0;
            int held = 0;
            for (int d = -slowest / 2; d <= slowest / 2; ++d)
                if (const int at = k + d; at >= 0 && at < length && counts[band][size_t(at)] > 0) {
                    sum += profile[size_t(at)];
                    ++held;
                }
            quick[size_t(k)] = counts[band][size_t(k)] > 0 ? profile[size_t(k)] - sum / held : 0;
        }
        // Lines a pixel thick match their move only at whole pixels; softened over a few, they match it as a smooth
        // hill, whose top between the pixels the parabola through three of them finds without leaning to either.
        for (int pass = 0; pass < softenings; ++pass) {
            for (int k = 0; k < length; ++k)
                profile[size_t(k)] = (quick[size_t(std::max(0, k - 1))] + 2 * quick[size_t(k)] +
                                      quick[size_t(std::min(length - 1, k + 1))]) /
                                     4;
            std::swap(profile, quick);
        }
        profile = std::move(quick);
    }
    return profiles;
}

// Neighbouring bands of lines of print, rulings or bands match at their true move by 0.6 and more; parts of pictures
// and blank paper by chance, mostly below 0.4.
constexpr double clearMatch = 0.5;
// Matches a line apart on even print differ by a few hundredths, as one falls at a whole pixel and the other between.
constexpr double aboutAsWell = 0.1;
// Neighbouring bands of lines of text match at their move by 0.75 and more and read a turn to within a quarter of a
// pixel over the 40 pixels between them. Where more than half the pairs of one way of laying the bands match and agree
// so, they tell the lines of a page; in photographs of buildings, streets and maps a third of them do at most.
constexpr double closeMatch = 0.7;
constexpr double neighboursAgree = 0.35;
constexpr double mostPairs = 0.5;

/// A turn read from one pair of bands, and how well the bands match at the move that it gives.
struct Move {
    double degrees, match;
};

/// How far the lines of `first` lie moved in `next`, in pixels to a small part of one, searched from `from` to `to`
/// pixels, with how well the two match there; none where they match best at an end of the search or not clearly.
std::optional<std::pair<double, double>> moveBetween(const std::vector<double>& first, const std::vector<double>& next,
                                                     int from, int to)
{
    const int length = int(first.size());
    const auto match = [&](int shift) {
        double product = 0, firstEnergy = 0, nextEnergy = 0;
        for (int k = std::max(0, -shift); k < length && k + shift < length; ++k) {
            const int moved = k + shift;
            const double here = first[size_t(k)], there = next[size_t(moved)];
            product += here * there;
            firstEnergy += here * here;
            nextEnergy += there * there;
        }
        return firstEnergy > 0 && nextEnergy > 0 ? product / std::sqrt(firstEnergy * nextEnergy) : 0.0;
    };
    std::vector<double> matches;
    for (int shift = from; shift <= to; ++shift)
        matches.push_back(match(shift));
    const auto best = size_t(std::max_element(matches.begin(), matches.end()) - matches.begin());
    if (best == 0 || best + 1 == matches.size() || matches[best] < clearMatch)
        return std::nullopt;
    // The top of the parabola through a match and its neighbours, where it and its height lie.
    const auto topAt = [&matches](size_t at) {
        const double below = matches[at - 1], above = matches[at + 1], top = matches[at];
        const double curvature = below - 2 * top + above;
        const double between = curvature < 0 ? std::clamp((below - above) / (2 * curvature), -0.5, 0.5) : 0;
        return std::pair(double(at) + between, top - curvature * between * between / 4);
    };
    // Lines spaced evenly match as well a spacing further on: where close print moves by a third of its spacing or
    // more, the best match may fall at a whole pixel a line the other way and the true move between two pixels. The
    // move that turns the scan least of those matching about as well is the true one, as scans lie turned little.
    size_t chosen = best;
    const double bestTop = topAt(best).second;
    for (size_t at = 1; at + 1 < matches.size(); ++at)
        if (matches[at] > matches[at - 1] && matches[at] >= matches[at + 1] &&
            topAt(at).second >= bestTop - aboutAsWell &&
            std::abs(from + topAt(at).first) < std::abs(from + topAt(chosen).first))
            chosen = at;
    return std::pair(from + topAt(chosen).first, matches[chosen]);
}

/// The middle of `moves` by their matches: a pair of bands that holds the edge of a column of print, or a picture,
/// reads a move of its own. `moves` is not empty.
double middleOf(std::vector<Move> moves)
{
    std::sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.degrees < b.degrees; });
    double total = 0;
    for (const Move& move : moves)
        total += move.match;
    double sum = 0;
    for (const Move& move : moves) {
        sum += move.match;
        if (sum >= total / 2)
            return move.degrees;
    }
    return moves.back().degrees;
}

} // namespace

std::optional<double> turnBetweenBands(const PanoImage& scan, BandsTelling telling)
{
    // Neighbouring bands this narrow move lines some 10 pixels apart, as staves or close print lie, by less than half
    // their spacing up to a turn of 7 degrees, so that no line is taken for its neighbour; they also keep within a
    // column of print, where the lines of the next column may lie at other heights. Bands this many apart then tell
    // the move to a few hundredths of a degree.
    constexpr int bandWidth = 40;
    constexpr int fewestBands = 3;
    constexpr int span = 4;
    // As far as the lines are looked for between neighbours, in degrees, and about their move between bands `span`
    // apart, in pixels.
    constexpr double furthestTurn = 10;
    constexpr int reach = 2;

    struct Family {
        bool acrossBands;
        double apart;
        std::vector<std::vector<double>> profiles;
    };
    std::vector<Family> families;
    for (const bool acrossBands : {false, true}) {
        const int breadth = acrossBands ? scan.height() : scan.width();
        if (const int bands = breadth / bandWidth; bands >= fewestBands)
            families.push_back({acrossBands, double(breadth) / bands, bandProfiles(scan, bands, acrossBands)});
    }
    // Lines turned counterclockwise rise to the right, and lean to the right further down.
    const auto degreesOf = [](const Family& family, double shift, int bandsApart) {
        return std::atan2(family.acrossBands ? shift : -shift, bandsApart * family.apart) * 180 / std::numbers::pi;
    };
    std::vector<Move> moves;
    // The moves read between the neighbouring bands of each family, of how many pairs of neighbours it has.
    struct FamilyMoves {
        std::vector<Move> moves;
        size_t pairs;
    };
    std::vector<FamilyMoves> byFamily;
    for (const Family& family : families) {
        const int furthest = int(std::ceil(family.apart * std::tan(furthestTurn * std::numbers::pi / 180))) + 1;
        byFamily.push_back({{}, family.profiles.size() - 1});
        for (size_t band = 0; band + 1 < family.profiles.size(); ++band)
            if (const auto move = moveBetween(family.profiles[band], family.profiles[band + 1], -furthest, furthest)) {
                moves.push_back({degreesOf(family, move->first, 1), move->second});
                byFamily.back().moves.push_back(moves.back());
            }
    }
    if (moves.empty())
        return std::nullopt;
    const double roughly = middleOf(moves);
    if (telling == BandsTelling::mostPairsAgree) {
        const auto agreeing = [&](const FamilyMoves& family) {
            size_t count = 0;
            for (const Move& move : family.moves)
                if (move.match >= closeMatch && std::abs(move.degrees - roughly) <= neighboursAgree)
                    ++count;
            return double(count) / double(family.pairs);
        };
        double most = 0;
        for (const auto& family : byFamily)
            most = std::max(most, agreeing(family));
        if (most <= mostPairs)
            return std::nullopt;
    }

    std::vector<Move> finer;
    for (const Family& family : families) {
        const int bandsApart = std::min(span, int(family.profiles.size()) - 1);
        const double tangent = std::tan(roughly * std::numbers::pi / 180);
        const int expected = int(std::lround((family.acrossBands ? 1 : -1) * bandsApart * family.apart * tangent));
        for (size_t band = 0; band + size_t(bandsApart) < family.profiles.size(); ++band)
            if (const auto move = moveBetween(family.profiles[band], family.profiles[band + size_t(bandsApart)],
                                              expected - reach, expected + reach))
                finer.push_back({degreesOf(family, move->first, bandsApart), move->second});
    }
    return finer.empty() ? roughly : middleOf(finer);
}

} // namespace vlx::singlerow
