#pragma once

#include <array>
#include <cstdint>

namespace vlx {

/// A built-in RGB space. The numbers are stored in settings and exchanged with plug-ins.
enum tColorSpaceType : int32_t {
    colorSpaceSRGB = 0,
    colorSpaceRec2020 = 1,
    colorSpaceDciP3 = 2,
    colorSpaceDisplayP3D50 = 3,
    colorSpaceDisplayP3D65 = 4,
    colorSpaceACEScg = 5,
    colorSpaceAdobeRGB = 6,
    colorSpaceProPhoto = 7,
    colorSpaceProPhotoTrc24 = 8,
    colorSpaceACES2065 = 9,
    colorSpaceWideGamut = 10,
    colorSpaceCustom = 11, ///< described by an ICC profile; not a row of the table
};

inline constexpr int builtInColorSpaceCount = 11;

/// The row of the space table that serves `space`: sRGB for every number that names no built-in space.
constexpr tColorSpaceType builtInOrSRGB(tColorSpaceType space)
{
    return space >= 0 && space < builtInColorSpaceCount ? space : colorSpaceSRGB;
}

struct tCIExyY {
    double x = 0, y = 0, Y = 1;
    bool operator==(const tCIExyY&) const = default;
};

struct tCIEXYZ {
    double X = 0, Y = 0, Z = 0;
};

/// A transfer curve, with the kind numbers and parameter order of ICC parametric curves in Little CMS.
struct TransferCurve {
    static constexpr int32_t power = 1;        ///< linear = encoded^g
    static constexpr int32_t powerWithToe = 4; ///< linear = (a encoded + b)^g from d upwards, c encoded below

    int32_t curveType = 0;               ///< any other kind is linear
    std::array<double, 7> curveParams{}; ///< g, a, b, c, d, e, f

    float decode(float encoded) const;
    /// For linear values in 0..1.
    float encode(float linear) const;
    bool operator==(const TransferCurve&) const = default;
};

/// One RGB space. Equality ignores the name.
struct ProfilePrimaries {
    const char* name = "";
    tCIExyY white, red, green, blue;
    TransferCurve curve;

    bool operator==(const ProfilePrimaries& other) const
    {
        return white == other.white && red == other.red && green == other.green && blue == other.blue &&
               curve == other.curve;
    }
};

/// Row-major; acts on column vectors (R, G, B) or (X, Y, Z).
using ColorMatrix = std::array<std::array<float, 3>, 3>;
inline constexpr ColorMatrix identityColorMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

tCIEXYZ calculateWhitepointXYZ(const tCIExyY& white);
/// Degenerate primaries fall back to identity matrices.
void calculateXYZs(const ProfilePrimaries& space, ColorMatrix& rgbToXyz, ColorMatrix& xyzToRgb);
/// Maps XYZ relative to one white to XYZ relative to another.
ColorMatrix getChromaticAdaptionBradford(const tCIEXYZ& sourceWhite, const tCIEXYZ& destinationWhite);
/// Maps linear RGB of one space to linear RGB of another, white to white.
ColorMatrix conversionMatrix(const ProfilePrimaries& source, const ProfilePrimaries& destination);

} // namespace vlx
