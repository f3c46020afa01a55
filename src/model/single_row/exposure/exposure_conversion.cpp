/*
 * Converts settings of the old gamma-based exposure correction into exposure factors. The old
 * tables are rebuilt from the stored values, and closestExposure() tries a series of factors for
 * the one whose table comes nearest. The overall correction is converted first, because each image
 * is then matched on top of it.
 */
#include "model/single_row/exposure/exposure_correction.h"

#include "model/single_row/exposure/exposure_tables.h"
#include "photo/input_images.h"
#include "photo/options/pano_config.h"

#include <cmath>
#include <numeric>

namespace vlx::singlerow {
namespace {

using Lut8 = OldSRExposureCorrection::Lut8;

/// The old brightness slider, -100..100, drew the gamma towards 0.4 or 3.
double withBrightness(double gamma, double brightness)
{
    // At -50 a gamma of 1 becomes 0.7, at 50 it becomes 2; 0 leaves it alone.
    return std::lerp(gamma, brightness < 0 ? 0.4 : 3.0, std::abs(brightness) / 100);
}

Lut8 oldOverallTable(const _panoconfig& config)
{
    // The amount is a percentage cut to whole numbers: factor 2 at 50.9 gives a gamma of 1.5.
    const double gamma =
        config.expCorr ? std::lerp(1.0, config.expCorrFactor, std::trunc(config.expCorrAmount) / 100) : 1;
    return fill_levels_lut(LevelsWindow::of(config), {}, withBrightness(gamma, config.manualOverallEV));
}

Lut8 oldImageTable(const _matchinfo& record, bool matched)
{
    // Without a match the factor drops out, as the gamma starts from 1, but the image's own
    // brightness still counts. That is stored in hundredths: 5000 means 50.
    const int percent = matched ? record.amount : 0;
    return fill_levels_lut(LevelsWindow{record.inBlack, record.inWhite}.weakened(percent),
                           LevelsWindow{record.outBlack, record.outWhite}.weakened(percent),
                           withBrightness(std::lerp(1.0, record.factor, percent / 100.0), record.brightness / 100.0));
}

/// The factor, within two EV, by which `baseExposure` gives the table that is most like `target`.
double closestExposure(const Lut8& target, double baseExposure, LevelsWindow window)
{
    constexpr int candidates = 160;

    double best = 1;
    int smallestError = std::numeric_limits<int>::max();
    for (int k = 0; k < candidates; ++k) {
        // Runs down from 4 in steps of 1/40 EV: k = 80 gives exactly 1, and the last, k = 159,
        // about 0.25.
        const double factor = std::exp2(2 - 4.0 * k / candidates);
        const Lut8 table = fill_EmoR_Lut(baseExposure * factor, window);
        const int error = std::transform_reduce(table.begin(), table.end(), target.begin(), 0, std::plus{},
                                                [](int a, int b) { return std::abs(a - b); });
        // Of equally good factors the first, and so the largest, stays.
        if (error < smallestError) {
            smallestError = error;
            best = factor;
        }
    }
    return best;
}

} // namespace

// Needs a record for every image. Must run only once on a config, as a second run would take the
// new factor for an old gamma.
void OldSRExposureCorrection::convertOldGammaToEmoRExposure(_panoconfig& config, const InputImages& images,
                                                            std::span<const _matchinfo> records)
{
    const LevelsWindow window = LevelsWindow::of(config);
    config.expCorrFactor = closestExposure(oldOverallTable(config), 1, window);
    // The new factor holds the old amount and brightness already, so it has to apply in full and
    // the brightness must go back to 0.
    config.expCorr = true;
    config.expCorrAmount = 100;
    config.manualOverallEV = 0;

    const Lut8 overall = fill_EmoR_Lut(config.expCorrFactor, window);
    for (int i = 0; i < images.size(); ++i) {
        Lut8 target = oldImageTable(records[i], config.expMatch && images.workImg(i)->info.matchLutValid);
        // Chains the image's old table with the new overall one. An image whose old table changes
        // nothing has the overall table as its target, which factor 1 meets without error.
        for (uint8_t& level : target)
            level = overall[level];
        setImageExposure(*images[i], closestExposure(target, config.expCorrFactor, window));
    }
}

} // namespace vlx::singlerow
