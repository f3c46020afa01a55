/*
 * Keeps the exposure, white balance and vignetting parameters of an image, reads and writes them
 * in project files, and converts between factors and EV. Older file versions are brought to the
 * current meaning while loading. Fitted, manual and global values stay apart in params_ and are
 * combined only when asked for. Some setters end with updateLUTs() and others only store, so a
 * caller of the latter must not expect rebuilt tables.
 */
#include "geometry/photometric/exposure_correction.h"

#include "core/io/binary_writer.h"

#include <cmath>

namespace vlx::VxRegistration {

namespace {

// Project file versions
constexpr int firstWithImageWhiteBalance = 39; // and with the fifth response coefficient
constexpr int firstWithAllWhiteBalances = 40;
constexpr int firstWithSeparateManualExposure = 42;

// The file holds doubles whatever type the values have in memory. The forwarding reference also
// accepts a temporary span, such as the one first() returns.
template <class Range>
void readDoubles(BinaryReader& reader, Range&& values)
{
    for (auto& value : values)
        reader.readAs<double>(value);
}

template <class Range>
void writeDoubles(BinaryWriter& writer, const Range& values)
{
    // The loop variable widens each value to double, which keeps the layout that readDoubles()
    // expects.
    for (const double value : values)
        writer.write(value);
}

} // namespace

// The reads follow the order of writeParams(); fields that an older version lacks keep their
// defaults.
ExposureCorrection::ExposureCorrection(BinaryReader& reader, int version)
{
    _ExposureCorrectionParams stored;
    reader.read(stored.vignettingEnabled);
    reader.readAs<double>(stored.imageExposureFactor);
    readDoubles(reader, stored.vignettingCoeffs);
    readDoubles(reader, std::span(stored.emorParams).first(version >= firstWithImageWhiteBalance ? 5 : 4));
    reader.readAs<double>(stored.manualExposure);
    reader.readAs<double>(stored.correctionStrength);
    reader.readAs<double>(stored.globalExposure);
    reader.read(blackPoint_, whitePoint_);
    if (version >= firstWithImageWhiteBalance)
        readDoubles(reader, stored.imageWhiteBalance);
    if (version >= firstWithAllWhiteBalances) {
        readDoubles(reader, stored.globalWhiteBalance);
        readDoubles(reader, stored.manualWhiteBalance);
    }
    // A red factor of 0 would wipe out the channel in totalWB(), so it counts as no white balance
    // at all.
    if (stored.imageWhiteBalance[whiteBalanceRed] == 0)
        stored.imageWhiteBalance = neutralWhiteBalance;
    setParams(stored);

    if (version < firstWithSeparateManualExposure) {
        // Folds the fitted factor and its strength into the manual exposure, which must happen
        // before both are set to 1 below. Factor 3, strength 0.5 and manual 2 give (1 - 0.5 + 1.5)
        // * 2 = 4, and afterwards the same formula still yields 4. A factor of 0 or less leaves
        // the manual exposure as read.
        if (params_.imageExposureFactor > 0)
            params_.manualExposure = getExposureCorrectionValue();
        params_.correctionStrength = 1;
        params_.imageExposureFactor = 1;
    }
    updateLUTs();
}

// Writes the newest layout, with all response coefficients and white balances, so the file's
// version must be at least firstWithSeparateManualExposure, or loading would fold the exposures
// together. imageWhiteBalanceEnabled_ is not stored.
void ExposureCorrection::writeParams(BinaryWriter& writer) const
{
    writer.write(params_.vignettingEnabled);
    writer.writeAs<double>(params_.imageExposureFactor);
    writeDoubles(writer, params_.vignettingCoeffs);
    writeDoubles(writer, params_.emorParams);
    writer.writeAs<double>(params_.manualExposure, params_.correctionStrength, params_.globalExposure);
    writer.write(blackPoint_, whitePoint_);
    writeDoubles(writer, params_.imageWhiteBalance);
    writeDoubles(writer, params_.globalWhiteBalance);
    writeDoubles(writer, params_.manualWhiteBalance);
}

void ExposureCorrection::resetExposure()
{
    // Fields not named here, among them the exposures and white balances, return to their
    // defaults. The new value is complete before params_ is overwritten, so it can read from it.
    params_ = {.vignettingEnabled = params_.vignettingEnabled,
               .vignettingCoeffs = params_.vignettingCoeffs,
               .emorParams = params_.emorParams};
    blackPoint_ = 0;
    whitePoint_ = 255;
}

void ExposureCorrection::setParameters(const VignettingCoeffs* vignetting, const EmorParams& emor, float exposure,
                                       const WhiteBalance* whiteBalance)
{
    // Null switches vignetting off but keeps the old coefficients; a null white balance likewise
    // leaves the previous one in place.
    params_.vignettingEnabled = vignetting != nullptr;
    if (vignetting)
        params_.vignettingCoeffs = *vignetting;
    if (whiteBalance)
        params_.imageWhiteBalance = *whiteBalance;
    params_.emorParams = emor;
    params_.imageExposureFactor = exposure;
    updateLUTs();
}

void ExposureCorrection::setManualAndGlobalParams(float manualExposure, float correctionStrength, float globalExposure,
                                                  int blackPoint, int whitePoint,
                                                  const WhiteBalance& globalWhiteBalance, bool imageWhiteBalanceEnabled)
{
    params_.manualExposure = manualExposure;
    params_.correctionStrength = correctionStrength;
    params_.globalExposure = globalExposure;
    params_.globalWhiteBalance = globalWhiteBalance;
    blackPoint_ = blackPoint;
    whitePoint_ = whitePoint;
    imageWhiteBalanceEnabled_ = imageWhiteBalanceEnabled;
    updateLUTs();
}

// Replaces all parameters but does not rebuild the tables; the loading constructor does that
// itself afterwards. Vignetting coefficients that are NaN or infinite become 0.
void ExposureCorrection::setParams(const _ExposureCorrectionParams& params)
{
    params_ = params;
    for (float& coefficient : params_.vignettingCoeffs)
        if (!std::isfinite(coefficient))
            coefficient = 0;
}

void ExposureCorrection::setVignetting(const VignettingCoeffs& coeffs)
{
    params_.vignettingCoeffs = coeffs;
    updateLUTs();
}

void ExposureCorrection::setManualWB(float ev, int index)
{
    // The factor is a divisor in totalWB(): an ev of 1 stores 2 and halves the channel's total.
    params_.manualWhiteBalance.at(index) = std::exp2(ev);
}

void ExposureCorrection::manualWB_EV(float& red, float& blue) const
{
    red = std::log2(params_.manualWhiteBalance[whiteBalanceRed]);
    blue = std::log2(params_.manualWhiteBalance[whiteBalanceBlue]);
}

float ExposureCorrection::totalWB(int index) const
{
    // With fitted 1.2, global 1 and manual 2 the total is 0.6; with the image's white balance
    // disabled it is 0.5.
    const double fitted = imageWhiteBalanceEnabled_ ? params_.imageWhiteBalance[index] : 1;
    return static_cast<float>(fitted * params_.globalWhiteBalance[index] / params_.manualWhiteBalance[index]);
}

float ExposureCorrection::manualExposure_EV() const
{
    // The sign is opposite to that of the white balance: a factor of 0.5 reads as +1 EV.
    return -std::log2(params_.manualExposure);
}

void ExposureCorrection::setManualExposure_EV(float ev)
{
    params_.manualExposure = std::exp2(-ev);
}

float ExposureCorrection::getExposureCorrectionValue() const
{
    const float strength = params_.correctionStrength;
    // Blends linearly between 1 and the fitted factor, not in stops: factor 4 at strength 0.5
    // gives 2.5, not 2. Strength 0 leaves the manual exposure alone.
    return (1 - strength + params_.imageExposureFactor * strength) * params_.manualExposure;
}

float ExposureCorrection::totalEV() const
{
    return -std::log2(totalExposure());
}

} // namespace vlx::VxRegistration
