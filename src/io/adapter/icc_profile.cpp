/*
 * Reads, builds and applies RGB colour profiles that consist of a matrix and a transfer curve.
 * Every profile, whether from the host, a file or bare chromaticities, passes as bytes through the
 * same parser, so the matrix checks hold for all of them. The bytes are kept beside the matrix,
 * and the curve is read from them again when a decoding table is wanted.
 */
#include "io/adapter/icc_profile.h"

#include <lcms2.h>

#include <memory>

namespace vlx::io {

namespace {

using Handle = std::unique_ptr<void, decltype(&cmsCloseProfile)>;

Handle open(ByteView bytes)
{
    return {cmsOpenProfileFromMem(bytes.data(), cmsUInt32Number(bytes.size())), cmsCloseProfile};
}

/// `save(buffer, size)` answers the size for a null buffer and fills any other.
template <class Save>
Bytes serialise(Save save)
{
    // The first call only asks for the size; a failure leaves it at 0 and gives empty bytes, which
    // the parser then turns down.
    unsigned size = 0;
    save(nullptr, size);
    Bytes bytes(size);
    return size > 0 && save(bytes.data(), size) ? bytes : Bytes();
}

} // namespace

IccProfile IccProfile::builtIn(const _FormatRecord& record, tColorSpaceType space, bool linear)
{
    void* handle = record.getCMSProfileProc(builtInOrSRGB(space), linear);
    require(handle, "the host has no colour profiles");
    // value() throws if the host's profile is not of the matrix kind, so callers get a usable
    // profile or an exception.
    return fromBytes(serialise([&](uint8_t* buffer, unsigned& size) {
               return record.saveProfileToMemProc(handle, buffer, size);
           }))
        .value();
}

std::optional<IccProfile> IccProfile::fromBytes(ByteView bytes)
{
    if (!isRgbProfile(bytes))
        return {};
    const Handle handle = open(bytes);
    // The green curve stands for all three channels. Insisting on it here is what lets
    // decodingTable() use the tag without a test.
    if (!handle || !cmsReadTag(handle.get(), cmsSigGreenTRCTag))
        return {};

    IccProfile profile;
    profile.bytes_.assign(bytes.begin(), bytes.end());
    int column = 0;
    for (const cmsTagSignature tag : {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag}) {
        const auto* colorant = static_cast<const cmsCIEXYZ*>(cmsReadTag(handle.get(), tag));
        if (!colorant)
            return {};
        // Each colorant fills one column, so multiplying by (1, 0, 0) yields the XYZ of pure red.
        profile.toXyz_(0, column) = colorant->X;
        profile.toXyz_(1, column) = colorant->Y;
        profile.toXyz_(2, column++) = colorant->Z;
    }
    if (const auto* adaptation = static_cast<const double*>(cmsReadTag(handle.get(), cmsSigChromaticAdaptationTag)))
        std::copy_n(adaptation, profile.adaptation_.m.size(), profile.adaptation_.m.begin());
    // Turns away determinants that are zero, subnormal, infinite or NaN, because conversionTo()
    // and chromaticities() invert this matrix.
    return std::isnormal(determinant(profile.toXyz_)) ? std::optional(profile) : std::nullopt;
}

std::optional<IccProfile> IccProfile::fromChromaticities(const Chromaticities& space)
{
    const auto point = [](const tCIExyY& p) { return cmsCIExyY{p.x, p.y, 1}; };
    const cmsCIExyY white = point(space.white);
    const cmsCIExyYTRIPLE primaries{point(space.red), point(space.green), point(space.blue)};
    const std::unique_ptr<cmsToneCurve, decltype(&cmsFreeToneCurve)> linear(cmsBuildGamma(nullptr, 1),
                                                                            cmsFreeToneCurve);
    cmsToneCurve* curves[] = {linear.get(), linear.get(), linear.get()};
    // Turning xyY into XYZ divides by y, so a white point with y = 0 must not get that far.
    const Handle handle(white.y > 0 ? cmsCreateRGBProfile(&white, &primaries, curves) : nullptr, cmsCloseProfile);
    if (!handle)
        return {};
    return fromBytes(
        serialise([&](uint8_t* buffer, unsigned& size) { return cmsSaveProfileToMem(handle.get(), buffer, &size); }));
}

Chromaticities IccProfile::chromaticities() const
{
    // The colorants are relative to D50, so the adaptation is undone first to find the space's own
    // white. For a space whose white is D50, (1, 1, 1) gives about (0.9642, 1, 0.8249), hence x =
    // 0.9642 / 2.7891 = 0.3457 and y = 0.3585.
    const Matrix3 toOwnXyz = inverse(adaptation_) * toXyz_;
    const auto of = [&](double red, double green, double blue) {
        const tvec3<double> xyz = toOwnXyz * tvec3<double>{red, green, blue};
        const double sum = xyz.x + xyz.y + xyz.z;
        return tCIExyY{xyz.x / sum, xyz.y / sum};
    };
    return {of(1, 0, 0), of(0, 1, 0), of(0, 0, 1), of(1, 1, 1)};
}

std::vector<float> IccProfile::decodingTable(int codes) const
{
    const Handle handle = open(bytes_);
    const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(handle.get(), cmsSigGreenTRCTag));
    std::vector<float> table(codes);
    // The last code must land on 1: with 256 codes, 255 / 255. At least two codes are needed,
    // since one would divide zero by zero.
    for (int code = 0; code < codes; ++code)
        table[code] = cmsEvalToneCurveFloat(curve, float(code) / float(codes - 1));
    return table;
}

bool isRgbProfile(ByteView bytes)
{
    constexpr size_t kHeaderSize = 128;
    constexpr size_t kColorSpaceOffset = 16;
    // The size is tested first, because substr() throws for an offset past the end. The trailing
    // blank belongs to the four-character signature.
    return bytes.size() >= kHeaderSize && asText(bytes).substr(kColorSpaceOffset, 4) == "RGB ";
}

void transformColors(PixelFloat* pixels, int count, const Matrix3& matrix)
{
    std::array<float, 9> m;
    std::ranges::copy(matrix.m, m.begin());
    for (PixelFloat& pixel : std::span(pixels, count)) {
        // All three channels are read before any is written, as each result depends on all of
        // them.
        const float red = pixel[channel::red], green = pixel[channel::green], blue = pixel[channel::blue];
        pixel[channel::red] = m[0] * red + m[1] * green + m[2] * blue;
        pixel[channel::green] = m[3] * red + m[4] * green + m[5] * blue;
        pixel[channel::blue] = m[6] * red + m[7] * green + m[8] * blue;
    }
}

} // namespace vlx::io
