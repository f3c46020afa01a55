/*
 * Changes the levels of an image through a table of 256 entries, which is filled first and then
 * applied to the pixels in one pass. Stretching takes its input range from the histogram, gamma
 * uses the full range, and exposure fills its table directly.
 */
#include "photo/features/byte_image.h"

#include <cmath>

namespace vlx::VxDetection {
namespace {

int roundToLevel(double value)
{
    return int(std::clamp(value + 0.5, 0.0, 255.0));
}

/// `curve` reshapes the position inside the input range, both counted 0..255.
template <typename Curve>
void fillStretchTable(LevelTable& lut, int low, int high, int outLow, int outHigh, Curve curve)
{
    // `high` is limited first, so that `low` can stay below it and the division below never meets
    // zero.
    high = std::clamp(high, 1, 255);
    low = std::clamp(low, 0, high - 1);
    for (int level = 0; level < 256; ++level) {
        const double position = curve(std::clamp((level - low) * 255.0 / (high - low), 0.0, 255.0));
        // With 50..150 stretched to 0..255, level 100 has position 127.5 and becomes 128.
        const int out = int(position * (outHigh - outLow) / 255 + outLow + 0.5);
        lut[level] = uint8_t(std::clamp(std::min(std::max(out, outLow), outHigh), 0, 255));
    }
}

/// Number of histogram bins passed before the running sum reaches `count`.
template <typename Iterator>
int binsBefore(Iterator bin, size_t count)
{
    // The bins must add up to at least `count`, or the loop would run past the end. A `count` of 0
    // passes no bin.
    int passed = 0;
    for (size_t sum = *bin; sum < count; sum += *++bin)
        ++passed;
    return passed;
}

} // namespace

void fill_stretch_lut(LevelTable& lut, int low, int high, int outLow, int outHigh, double gamma)
{
    if (gamma != 0)
        fillStretchTable(lut, low, high, outLow, outHigh, [](double position) { return position; });
}

void fill_stretch_lut_gamma(LevelTable& lut, int low, int high, int outLow, int outHigh, double gamma)
{
    if (gamma != 0)
        fillStretchTable(lut, low, high, outLow, outHigh,
                         [gamma](double position) { return roundToLevel(255 * std::pow(position / 255, 1 / gamma)); });
}

void byteImage::applyTable(const LevelTable& table)
{
    for (uint8_t& level : data)
        level = table[level];
}

void byteImage::spreadLevelsTo(int outLow, int outHigh)
{
    std::array<size_t, 256> histogram{};
    for (const uint8_t level : data)
        ++histogram[level];
    // Under 100 pixels this is 0, and the input range stays 0..255.
    const size_t onePercent = data.size() / 100;
    const int black = binsBefore(histogram.begin(), onePercent);
    const int white = 255 - binsBefore(histogram.rbegin(), onePercent);

    LevelTable table;
    // The gamma merely has to differ from 0 here, or the table would stay unfilled.
    fill_stretch_lut(table, black, white, outLow, outHigh, 1.0);
    applyTable(table);
}

void byteImage::applyGamma(double gamma)
{
    // The table would be left uninitialised for 0, so it must not be applied.
    if (gamma == 0)
        return;
    LevelTable table;
    fill_stretch_lut_gamma(table, 0, 255, 0, 255, gamma);
    applyTable(table);
}

void byteImage::applyExposure(double factor)
{
    LevelTable table;
    for (int level = 0; level < 256; ++level)
        table[level] = uint8_t(roundToLevel(level * factor));
    applyTable(table);
}

} // namespace vlx::VxDetection
