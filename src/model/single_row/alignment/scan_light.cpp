#include "model/single_row/alignment/scan_light.h"

#include "photo/pano_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace vlx::singlerow {
namespace {

/// The paper's brightness over a scan as a quadratic in the position, with both coordinates reduced to -0.5 … 0.5.
class LightField {
public:
    static constexpr int terms = 6;

    static std::array<double, terms> termsAt(double u, double v) { return {1, u, v, u * u, u * v, v * v}; }

    /// The least-squares fit to `levels` at `places`, or nothing where they do not determine one.
    static std::optional<LightField> fitted(const std::vector<std::pair<double, double>>& places,
                                            const std::vector<double>& levels)
    {
        // The normal equations, solved by elimination with the largest pivot of each column.
        std::array<std::array<double, terms + 1>, terms> system{};
        for (size_t i = 0; i < places.size(); ++i) {
            const auto t = termsAt(places[i].first, places[i].second);
            for (int r = 0; r < terms; ++r) {
                for (int c = 0; c < terms; ++c)
                    system[r][c] += t[r] * t[c];
                system[r][terms] += t[r] * levels[i];
            }
        }
        for (int column = 0; column < terms; ++column) {
            int pivot = column;
            for (int r = column + 1; r < terms; ++r)
                if (std::abs(system[r][column]) > std::abs(system[pivot][column]))
                    pivot = r;
            // A pivot this small against the count of places leaves the field undetermined, as places along one
            // line do.
            constexpr double degenerate = 1e-9;
            if (std::abs(system[pivot][column]) <= degenerate * double(places.size()))
                return std::nullopt;
            std::swap(system[pivot], system[column]);
            for (int r = 0; r < terms; ++r)
                if (r != column) {
                    const double factor = system[r][column] / system[column][column];
                    for (int c = column; c <= terms; ++c)
                        system[r][c] -= factor * system[column][c];
                }
        }
        LightField field;
        for (int r = 0; r < terms; ++r)
            field.coefficients_[size_t(r)] = system[r][terms] / system[r][r];
        return field;
    }

    double at(double u, double v) const
    {
        const auto t = termsAt(u, v);
        double level = 0;
        for (size_t i = 0; i < t.size(); ++i)
            level += coefficients_[i] * t[i];
        return level;
    }

private:
    std::array<double, terms> coefficients_{};
};

/// Empties the lines along each edge of `scan`, lit evenly to `paper`, that show no paper: the shadow of the lid's
/// edge or of the scanner's frame, which lies at the same edge of every scan wherever the page lies, so that scans
/// would agree best where those bands meet rather than where their print does. A band counts only where the line at
/// the edge is darker against the paper than `edgeBelow`. Whether it emptied any.
bool leaveOutLidEdges(PanoImage& scan, double paper, double edgeBelow)
{
    // A line shows paper where its brightest fifth is at least this bright against the paper; one of print does.
    constexpr double paperShare = 0.2, paperAtLeast = 0.85;
    // A band of the lid reaches less than this share of the side into a scan, also where a book too thick for the lid
    // to close keeps it ajar; a band that reaches further is the page's own dark print, as a photograph.
    constexpr int mostBandShare = 3;
    const int width = scan.width(), height = scan.height();
    std::vector<int> greys;
    const auto brightestFifth = [&](bool isRow, int index) {
        greys.clear();
        const int length = isRow ? width : height;
        for (int i = 0; i < length; ++i) {
            const Pixel8& pixel = isRow ? scan.row<Pixel8>(index)[i] : scan.row<Pixel8>(i)[index];
            if (!pixel.isEmpty())
                greys.push_back(pixel[0] + pixel[1] + pixel[2]);
        }
        if (greys.empty())
            return paper;
        const auto brightest = greys.begin() + ptrdiff_t(double(greys.size()) * (1 - paperShare));
        std::ranges::nth_element(greys, brightest);
        return double(*brightest);
    };
    const auto showsPaper = [&](bool isRow, int index) { return brightestFifth(isRow, index) >= paperAtLeast * paper; };
    const auto empty = [&](bool isRow, int index) {
        const int length = isRow ? width : height;
        for (int i = 0; i < length; ++i)
            (isRow ? scan.row<Pixel8>(index)[i] : scan.row<Pixel8>(i)[index]).setEmpty();
    };
    bool emptied = false;
    for (const bool isRow : {true, false}) {
        const int lines = isRow ? height : width;
        for (const bool fromStart : {true, false}) {
            if (lines == 0 || brightestFifth(isRow, fromStart ? 0 : lines - 1) >= edgeBelow * paper)
                continue;
            int band = 0;
            while (band < lines / mostBandShare && !showsPaper(isRow, fromStart ? band : lines - 1 - band))
                ++band;
            if (band == lines / mostBandShare)
                continue;
            for (int i = 0; i < band; ++i)
                empty(isRow, fromStart ? i : lines - 1 - i);
            emptied = emptied || band > 0;
        }
    }
    return emptied;
}

} // namespace

std::unique_ptr<PanoImage> evenlyLitCopy(const PanoImage& scan)
{
    // The paper of a block is as bright as the brightest fifth of its pixels; print leaves more of a block blank.
    constexpr int blockSide = 32;
    constexpr double paperShare = 0.2;
    // A block lies on blank paper where its paper is this bright against the field fitted so far; shaded boxes, a
    // photograph or the lid beside the page do not.
    constexpr double onPaper = 0.025;
    // Blocks as dark as this against the brightest half of them are taken for print before any field is fitted:
    // scans are lit unevenly by a few hundredths.
    constexpr double printBelow = 0.8;
    // A smooth light accounts for the paper where at least this share of the blocks lies on it, and the field
    // misses them by no more than this on the average.
    constexpr double leastOnPaper = 0.4, mostMiss = 0.01;
    // Paper darker than this (8-bit codes times three channels) is not blank paper lit a little unevenly.
    constexpr int darkestPaper = 3 * 128;

    auto copy = scan.scale2tile(scan.bounds(), 1, 0);
    const int width = copy->width(), height = copy->height();
    if (width < 2 * blockSide || height < 2 * blockSide)
        return nullptr;
    const auto place = [width, height](double x, double y) { return std::pair(x / width - 0.5, y / height - 0.5); };

    std::vector<std::pair<double, double>> places;
    std::vector<double> levels;
    std::vector<int> histogram(size_t{3} * 256);
    for (int top = 0; top + blockSide <= height; top += blockSide)
        for (int left = 0; left + blockSide <= width; left += blockSide) {
            std::ranges::fill(histogram, 0);
            int count = 0;
            for (int y = top; y < top + blockSide; ++y) {
                const Pixel8* row = copy->row<Pixel8>(y);
                for (int x = left; x < left + blockSide; ++x)
                    if (!row[x].isEmpty()) {
                        ++histogram[size_t(row[x][0] + row[x][1] + row[x][2])];
                        ++count;
                    }
            }
            if (2 * count < blockSide * blockSide)
                continue;
            int grey = int(histogram.size()), above = 0;
            while (grey > 0 && above < paperShare * count)
                above += histogram[size_t(--grey)];
            places.push_back(place(left + blockSide / 2.0, top + blockSide / 2.0));
            levels.push_back(grey);
        }
    if (places.size() < 2 * size_t(LightField::terms))
        return nullptr;

    std::vector<double> sorted = levels;
    std::ranges::sort(sorted);
    const double bright = sorted[sorted.size() * 3 / 4];
    std::vector<bool> taken(levels.size());
    for (size_t i = 0; i < levels.size(); ++i)
        taken[i] = levels[i] >= printBelow * bright && levels[i] >= darkestPaper;
    std::optional<LightField> field;
    // Each fit leaves out the blocks that the one before shows off the paper; a few settle it.
    constexpr int fits = 4;
    for (int pass = 0; pass < fits; ++pass) {
        std::vector<std::pair<double, double>> paperPlaces;
        std::vector<double> paperLevels;
        for (size_t i = 0; i < levels.size(); ++i)
            if (taken[i]) {
                paperPlaces.push_back(places[i]);
                paperLevels.push_back(levels[i]);
            }
        if (paperPlaces.size() < 2 * size_t(LightField::terms))
            return nullptr;
        field = LightField::fitted(paperPlaces, paperLevels);
        if (!field)
            return nullptr;
        for (size_t i = 0; i < levels.size(); ++i) {
            const double expected = field->at(places[i].first, places[i].second);
            taken[i] = expected > 0 && std::abs(levels[i] / expected - 1) < onPaper;
        }
    }
    double miss = 0;
    int onPaperCount = 0;
    for (size_t i = 0; i < levels.size(); ++i)
        if (taken[i]) {
            miss += std::abs(levels[i] / field->at(places[i].first, places[i].second) - 1);
            ++onPaperCount;
        }
    if (onPaperCount < leastOnPaper * double(levels.size()) || miss > mostMiss * onPaperCount)
        return nullptr;

    // How unevenly the paper is lit, over the whole scan, by the field at the middle of each block.
    double brightest = 0, darkest = std::numeric_limits<double>::max(), sum = 0;
    for (const auto& [u, v] : places) {
        const double level = field->at(u, v);
        brightest = std::max(brightest, level);
        darkest = std::min(darkest, level);
        sum += level;
    }
    if (darkest <= 0)
        return nullptr;
    const bool litEvenly = brightest / darkest - 1 <= evenLight;

    const double mean = sum / double(places.size());
    for (int y = 0; y < height && !litEvenly; ++y) {
        Pixel8* row = copy->row<Pixel8>(y);
        for (int x = 0; x < width; ++x) {
            const auto [u, v] = place(x + 0.5, y + 0.5);
            const double gain = mean / std::max(field->at(u, v), 1.0);
            for (int c = 0; c < 3; ++c)
                row[x][c] = uint8_t(std::clamp(std::lround(row[x][c] * gain), 0L, 255L));
        }
    }
    // A flatbed lights its glass evenly, and the lid's shadow along an edge is all that a copy needs to take out; the
    // shadow is darkest at the edge, far darker than a shaded column or box of the page that a scan may end on.
    constexpr double anyEdge = 0.85, lidEdge = 0.6;
    if (!leaveOutLidEdges(*copy, mean, litEvenly ? lidEdge : anyEdge) && litEvenly)
        return nullptr;
    return copy;
}

} // namespace vlx::singlerow
