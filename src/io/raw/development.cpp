/*
 * Turns the record's RAW settings into adjustments, and linear rows into the pixels that the host
 * wants. A Development combines the change of primaries and the exposure in one matrix when it is
 * built, and putRow applies it to each row. Integer targets then go through a table that holds the
 * target's tone curve; floating-point ones stay linear.
 */
#include "io/raw/development.h"

namespace vlx::io {

namespace {

constexpr int kCodes = 65536;

RawAdjustments requested(const _FormatRecord& record, float exposure, int highlightLevel)
{
    constexpr float kMostStops = 4;
    // Exposure is held within four stops, so 6 EV becomes 4, and a value that is not finite counts
    // as 0.
    return {std::isfinite(exposure) ? std::clamp(exposure, -kMostStops, kMostStops) : 0, record.rawCameraWB != 0,
            record.rawAutoWB != 0, std::min(highlightLevel, 9)};
}

tColorSpaceType spaceOfCode(int code)
{
    constexpr std::pair<int, tColorSpaceType> kSpaces[] = {{2, colorSpaceAdobeRGB},
                                                           {3, colorSpaceWideGamut},
                                                           {4, colorSpaceProPhoto},
                                                           {7, colorSpaceDisplayP3D65},
                                                           {8, colorSpaceRec2020}};
    const auto* found = std::ranges::find(kSpaces, code, &std::pair<int, tColorSpaceType>::first);
    return found == std::end(kSpaces) ? colorSpaceSRGB : found->second;
}

// Inverts the decoding curve in one pass: code only moves forward, which requires ascending
// decoded values. It advances while the midpoint to the next code lies below the wanted value, and
// so ends at the nearest code. For a pure gamma of 2 each index maps to itself.
std::vector<uint16_t> encodingTable(const IccProfile& space)
{
    const std::vector<float> decoded = space.decodingTable(kCodes);
    std::vector<uint16_t> table(kCodes);
    for (int index = 0, code = 0; index < kCodes; ++index) {
        const float root = float(index) / (kCodes - 1);
        while (code < kCodes - 1 && (decoded[code] + decoded[code + 1]) / 2 < root * root)
            ++code;
        table[index] = uint16_t(code);
    }
    return table;
}

IccProfile targetSpace(const _FormatRecord& record, bool linear)
{
    // Without colour management nobody will look at the profile.
    const bool hasChoice = !record.profile || record.cmsEnabled;
    const tColorSpaceType space = hasChoice ? spaceOfCode(record.rawColorProfile) : colorSpaceSRGB;
    return IccProfile::builtIn(record, linear ? kInternalSpace : space, linear);
}

} // namespace

RawAdjustments RawAdjustments::forRaw(const _FormatRecord& record)
{
    constexpr uint32_t kNone = 0x03;
    return (record.rawPreprocessing & 0x0F) == kNone ? RawAdjustments()
                                                     : requested(record, record.rawExposure, record.rawHighlights);
}

RawAdjustments RawAdjustments::forDng(const _FormatRecord& record, bool native)
{
    constexpr uint32_t kNativeOnly = 0x20, kNone = 0x30;
    // The high four bits concern DNG files, the low four other RAW files. With 0x23, native DNG
    // files are adjusted, while finished ones and camera RAW files get the defaults.
    const uint32_t scope = record.rawPreprocessing & 0xF0;
    const bool applies = scope != kNone && (native || scope < kNativeOnly);
    return applies ? requested(record, record.dngExposure, record.dngHighlights) : RawAdjustments();
}

Development::Development(LoadJob& job, const IccProfile& source, float exposure) : job_(job)
{
    const _FormatRecord& record = job.record();
    const bool linear = isFloat(record.imagePixelType);
    const IccProfile target = targetSpace(record, linear);
    toTarget_ = source.conversionTo(target);
    // Exposure counts in stops, so +1 EV doubles each element.
    for (double& element : toTarget_.m)
        element *= std::exp2(exposure);
    if (!linear) {
        encoding_ = encodingTable(target);
        job.setProfile(target.bytes());
    }
}

void Development::describeIntegerTarget(LoadJob& job)
{
    job.setProfile(targetSpace(job.record(), /*linear=*/false).bytes());
}

template <class P>
void Development::encode(std::span<const PixelFloat> pixels, P* target) const
{
    const auto code = [&](float linear) {
        // A linear 0.25 has the root 0.5 and reads entry 32768. If that holds 32768 and the
        // maximum is 255, the result is (32768 * 255 + 32768) / 65535 = 128.
        const uint32_t value = encoding_[int(std::sqrt(std::clamp(linear, 0.0f, 1.0f)) * (kCodes - 1) + 0.5f)];
        return typename P::Component((value * P::maxValue + kCodes / 2) / (kCodes - 1));
    };
    for (const PixelFloat& pixel : pixels)
        *target++ = {code(pixel[0]), code(pixel[1]), code(pixel[2]), P::opaqueAlpha};
}

void Development::putRow(int y, std::span<PixelFloat> pixels)
{
    const int width = int(pixels.size());
    const tPixelType type = job_.record().imagePixelType;
    transformColors(pixels.data(), width, toTarget_);
    limitToHalfRange(pixels);
    job_.fillTargetRow(y, [&](uint8_t* row) {
        // encoding_ is empty for floating-point targets, so encode may only be reached for the
        // integer types named here.
        if (!dispatchAmong<Pixel8, Pixel16>(type, [&]<class P>(P) { encode(pixels, reinterpret_cast<P*>(row)); }))
            convertPixels(job_.record(), pixels.data(), tPixelType::rgbaFloat, row, type, width);
    });
}

} // namespace vlx::io
