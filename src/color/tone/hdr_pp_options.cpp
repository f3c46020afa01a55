/*
 * Keeps the tone and exposure settings consistent while they are changed, reset, copied and
 * stored. The options are made of parameter groups that are assigned as whole base-class parts.
 * Two kinds of derived values go with them: the fusion coefficients, which updateConstants()
 * computes from the widths, and the active flags, which postProcessingActive() refreshes. Reading
 * and writing walk the same member lists, so the two stay in step.
 */
#include "color/tone/hdr_pp_options.h"

#include "core/io/binary_writer.h"

namespace vlx::hdr {

namespace {

using Options = tHdrPPOptions;

// Projects with a lower version hold no such block, so read() consumes nothing for them.
constexpr int firstVersionWithBlock = 48;

// The order of the project file.
constexpr float Options::*storedValues[] = {
    &Options::efSigma,     &Options::efBrightness,  &Options::efBoostShadows, &Options::efBoostLights,
    &Options::tmExposure,  &Options::tmCompression, &Options::tmBlackPoint,   &Options::tmWhitePoint,
    &Options::clarity,     &Options::contrast,      &Options::basicsReserved, &Options::saturation,
    &Options::vibrance,    &Options::midtones,      &Options::shadows,        &Options::lights,
    &Options::temperature, &Options::tint,
};
// Like the values above, these are stored without names, so reordering the list would assign
// existing files' curves to the wrong channels.
constexpr CurvePoints Options::*storedCurves[] = {&Options::curveGray, &Options::curveRed, &Options::curveGreen,
                                                  &Options::curveBlue};

bool isActive(const CurvePoints& curve)
{
    // A curve with fewer than two points counts as inactive, which covers the empty one that
    // readCurve() leaves for a count of 0.
    return curve.size() >= 2 && curve != identityCurve();
}

bool anyChannelCurveActive(const CurveParams& curves)
{
    return isActive(curves.curveRed) || isActive(curves.curveGreen) || isActive(curves.curveBlue);
}

// `curve` must be one of the channel curves in `curves`. The flag is computed after the reset and
// stays set while another channel is still active.
void resetChannelCurve(CurveParams& curves, CurvePoints& curve)
{
    curve = identityCurve();
    curves.rgbCurvesActive = anyChannelCurveActive(curves);
}

void readCurve(BinaryReader& reader, CurvePoints& curve)
{
    int32_t count = 0;
    if (!reader.read(count))
        return;
    curve.clear();
    tpointf point;
    // Stops at the first failed read, so a count larger than the data ends the loop early and
    // keeps the points read so far.
    for (int i = 0; i < count && reader.read(point.x, point.y); ++i)
        curve.push_back(point);
}

template <class Group>
void assignGroup(Options& options, const Group& values = {})
{
    // The cast to the base part limits the assignment to that group. Without a second argument the
    // group gets its defaults.
    static_cast<Group&>(options) = values;
}

void copyUserGroups(const Options& source, Options& target)
{
    assignGroup<FusionParams>(target, source);
    assignGroup<ToneMapParams>(target, source);
    assignGroup<BasicsParams>(target, source);
    assignGroup<BalanceParams>(target, source);
    assignGroup<CurveParams>(target, source);
}

} // namespace

void FusionParams::setEFSigma(float sigma)
{
    efSigma = sigma;
    updateConstants();
}

void FusionParams::setEFBoostLights(float boost)
{
    efBoostLights = boost;
    updateConstants();
}

void FusionParams::setEFBoostShadows(float boost)
{
    efBoostShadows = boost;
    updateConstants();
}

void FusionParams::updateConstants()
{
    // With a sigma of 0.2 and a boost of 0.05 the width is 0.25 and the coefficient 8, so a larger
    // boost means a smaller coefficient. The width must not be 0.
    const auto coefficient = [](float width) { return 1 / (2 * width * width); };
    efLightsCoefficient = coefficient(efSigma + efBoostLights);
    efShadowsCoefficient = coefficient(efSigma + efBoostShadows);
}

void tHdrPPOptions::reset()
{
    // The assignment below overwrites the whole object, so these two values have to be saved first
    // and put back.
    const float kept = maxInputExposureIncrease, white = brightestInputWhite;
    *this = emptyHdrOptions;
    maxInputExposureIncrease = kept;
    brightestInputWhite = white;
}

void tHdrPPOptions::resetUserParams()
{
    copyUserGroups(emptyHdrOptions, *this);
}

void tHdrPPOptions::resetBasics()
{
    assignGroup<BasicsParams>(*this);
}

void tHdrPPOptions::resetBalance()
{
    assignGroup<BalanceParams>(*this);
}

void tHdrPPOptions::resetCurves()
{
    assignGroup<CurveParams>(*this);
}

void tHdrPPOptions::resetCurveGray()
{
    curveGray = identityCurve();
    grayCurveActive = false;
}

void tHdrPPOptions::resetCurveRed()
{
    resetChannelCurve(*this, curveRed);
}

void tHdrPPOptions::resetCurveGreen()
{
    resetChannelCurve(*this, curveGreen);
}

void tHdrPPOptions::resetCurveBlue()
{
    resetChannelCurve(*this, curveBlue);
}

void tHdrPPOptions::transferUserParamsTo(tHdrPPOptions& target) const
{
    copyUserGroups(*this, target);
    // Recomputed from the copied widths, so the target's coefficients match them even if the
    // source's were out of date.
    target.updateConstants();
    target.maxInputExposureIncrease = maxInputExposureIncrease;
    target.brightestInputWhite = brightestInputWhite;
}

// Not const, because it also refreshes the flags. All are assigned before the result is formed, so
// none is skipped by short-circuiting. Saturation and vibrance are neutral at 1, and clarity
// counts without a flag of its own.
bool tHdrPPOptions::postProcessingActive()
{
    colorBasicsActive = saturation != 1 || vibrance != 1 || temperature != 0 || tint != 0;
    lightBasicsActive = contrast != 0 || midtones != 0 || shadows != 0 || lights != 0;
    balanceActive = balance != BalanceParams().balance;
    grayCurveActive = isActive(curveGray);
    rgbCurvesActive = anyChannelCurveActive(*this);
    return colorBasicsActive || lightBasicsActive || balanceActive || grayCurveActive || rgbCurvesActive ||
           clarity != 0;
}

bool tHdrPPOptions::read(BinaryReader& reader, int version)
{
    if (version < firstVersionWithBlock)
        return reader.ok();
    for (const auto value : storedValues)
        reader.read(this->*value);
    // The values were written through member pointers, bypassing the setters that normally update
    // the coefficients.
    updateConstants();
    for (const auto curve : storedCurves)
        readCurve(reader, this->*curve);
    return reader.readAll(balance);
}

void tHdrPPOptions::write(BinaryWriter& writer) const
{
    for (const auto value : storedValues)
        writer.write(this->*value);
    for (const auto curve : storedCurves) {
        // readCurve() expects this 32-bit count ahead of the points.
        writer.writeAs<int32_t>((this->*curve).size());
        for (const tpointf& point : this->*curve)
            writer.write(point.x, point.y);
    }
    writer.writeAll(balance);
}

} // namespace vlx::hdr
