/*
 * Builds the brightness tables of the exposure correction, in 8-bit, 16-bit and fractional form.
 * One template takes a code through the inverse camera response to light, divides by the exposure
 * and returns through the response; the other applies levels and gamma directly to the codes. The
 * functions outside the anonymous namespace choose the table size and the scale of the window.
 * Both templates divide by the distance from black to white, so black must lie below white, which
 * LevelsWindow::limited ensures.
 */
#include "model/single_row/exposure/exposure_tables.h"

#include "geometry/photometric/exposure_correction.h"
#include "photo/input_image.h"
#include "photo/options/pano_config.h"

#include <cmath>

namespace vlx::singlerow {
namespace {

/// The camera of the default response, built on first use, once for every width of code.
const VxRegistration::InvEMoR<double>& defaultCamera()
{
    // The language guards the initialisation of a local static, so several threads may ask for the
    // camera at once.
    static const VxRegistration::InvEMoR<double> camera(VxRegistration::default_emor);
    return camera;
}

/// Fills a table of all codes. The brightness `black` becomes 0, and `white` becomes `whiteCode`.
template <class Code>
void fillExposed(std::span<Code> table, double exposure, double black, double white, double whiteCode)
{
    const VxRegistration::InvEMoR<double>& camera = defaultCamera();
    const double full = double(table.size() - 1);
    for (size_t code = 0; code < table.size(); ++code) {
        const double light = interpolateLut(camera.inverse, double(code) / full) / exposure;
        // With 8 bits and a window of 5 to 245, the brightness 125 becomes 120 * 255 / 240 =
        // 127.5, and the half added below makes it 128.
        const double level = (full * interpolateLut(camera.response, light) - black) * whiteCode / (white - black);
        // Held to 0..1 before the cast, because brightness outside the window leaves the range
        // that an unsigned code can hold.
        table[code] = Code(clampToUnit(level / full) * full + 0.5);
    }
}

/// Fills a table of all codes with the classic levels. Whole codes are rounded before they meet the output range.
template <class Code>
void fillLevels(std::span<Code> table, LevelsWindow input, LevelsWindow output, double gamma)
{
    const int full = int(table.size() - 1);
    input = LevelsWindow::limited(input.black, input.white, full);
    output = LevelsWindow::limited(output.black, output.white, full);
    // A gamma of zero or less skips the loop and leaves the zeros with which the callers create
    // their tables.
    for (int code = 0; code <= full && gamma > 0; ++code) {
        const double position = double(code - input.black) / (input.white - input.black);
        // Codes below the input black have a negative position, and a fractional power of a
        // negative number is not a number. So the sign is taken off and put back, and such codes
        // run on below the output black until the clamp stops them at 0. With full windows and
        // gamma 2, code 64 gives 127.75, plus the half 128.25, and ends as 128.
        double curved = full * std::copysign(std::pow(std::abs(position), 1 / gamma), position) + 0.5;
        if constexpr (std::is_integral_v<Code>)
            curved = std::trunc(curved);
        table[code] = Code(std::clamp<double>(output.black + curved * (output.white - output.black) / full, 0, full));
    }
}

} // namespace

LevelsWindow LevelsWindow::limited(int black, int white, int full)
{
    // White comes first and stays at 1 or more, which leaves room for black beneath it: black 300
    // and white 200 become 199 and 200.
    white = std::clamp(white, 1, full);
    return {std::clamp(black, 0, white - 1), white};
}

LevelsWindow LevelsWindow::weakened(int percent) const
{
    // Works in 64 bits, because a level times a share of up to 1000 may not fit into 32. Shares
    // outside 0..100 extrapolate: at 200 percent a black level of 20 becomes 40. The added 50
    // rounds to the nearest level.
    const auto towards = [share = int64_t(std::clamp(percent, -1000, 1000))](int64_t level, int neutral) {
        return int(std::clamp<int64_t>((level * share + neutral * (100 - share) + 50) / 100, 0, 255));
    };
    // Extrapolated ends may meet or cross, so they are put in order again.
    return limited(towards(black, 0), towards(white, 255));
}

LevelsWindow LevelsWindow::of(const _panoconfig& config)
{
    // A project file may hold any finite share.
    const int percent = int(std::clamp(config.expCorrAmount, -1000.0, 1000.0));
    return config.expCorr ? limited(config.blackLevel, config.whiteLevel).weakened(percent) : LevelsWindow{};
}

OldSRExposureCorrection::Lut8 fill_EmoR_Lut(double exposure, LevelsWindow window)
{
    OldSRExposureCorrection::Lut8 table;
    fillExposed<uint8_t>(table, exposure, window.black, window.white, 255);
    return table;
}

std::vector<uint16_t> fill_EmoR_Lut_16(double exposure, LevelsWindow window)
{
    // An 8-bit level covers 256 codes and is represented by their middle. The default window runs
    // from 127 to 65407, which is just 255 * 256 codes, so it is moved down by 127 without being
    // stretched. Level 255 then lands on 65280, whose upper byte is 255.
    const auto middleOf = [](int level) { return level * 256 + 127; };
    std::vector<uint16_t> table(Pixel16::maxValue + 1);
    fillExposed<uint16_t>(table, exposure, middleOf(window.black), middleOf(window.white), 255 * 256);
    return table;
}

OldSRExposureCorrection::Lut8 fill_levels_lut(LevelsWindow input, LevelsWindow output, double gamma)
{
    OldSRExposureCorrection::Lut8 table{};
    fillLevels<uint8_t>(table, input, output, gamma);
    return table;
}

std::vector<uint16_t> fill_levels_lut_16(LevelsWindow input, LevelsWindow output, double gamma)
{
    std::vector<uint16_t> table(Pixel16::maxValue + 1);
    fillLevels<uint16_t>(table, input, output, gamma);
    return table;
}

std::array<double, 256> fill_levels_lut_d(LevelsWindow input, LevelsWindow output, double gamma)
{
    std::array<double, 256> table{};
    fillLevels<double>(table, input, output, gamma);
    return table;
}

void setImageExposure(InputImage& image, double factor)
{
    if (VxRegistration::ExposureCorrection* model = image.projection.exposure.get()) {
        // Changing a copy of the whole set and handing it back keeps the other parameters as they
        // are.
        VxRegistration::_ExposureCorrectionParams params = model->getParams();
        params.imageExposureFactor = float(factor);
        model->setParams(params);
    }
}

} // namespace vlx::singlerow
