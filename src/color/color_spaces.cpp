/*
 * Turns the chromaticities and transfer curves of RGB spaces into matrices and single encoded or
 * linear values. A constant table supplies the white, primaries and curve of the built-in spaces.
 * A conversion runs from linear source RGB to XYZ, through a Bradford adaptation between the two
 * whites, to linear destination RGB. The curves are evaluated apart from the matrices, which
 * expect linear values. Chromaticities are kept in double, matrices in float. No call changes
 * shared state, so calls need no order.
 */
#include "color/color_spaces.h"

#include "color/internal_cms.h"

#include <cmath>

namespace vlx {

namespace {

using Vector = std::array<float, 3>;

// The parameters are g, a, b, c, d; e and f stay 0 and are not read. The two branches meet at d:
// 0.04045 / 12.92 and ((0.04045 + 0.055) / 1.055)^2.4 are both about 0.00313.
constexpr TransferCurve srgbCurve{TransferCurve::powerWithToe, {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045}};
constexpr TransferCurve rec2020Curve{TransferCurve::powerWithToe, {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081}};
constexpr TransferCurve proPhotoCurve{TransferCurve::powerWithToe, {1.8, 1, 0, 0.0625, 0.03125}};
constexpr TransferCurve gamma22Curve{TransferCurve::power, {563.0 / 256}};
constexpr TransferCurve gamma26Curve{TransferCurve::power, {2.6}};

constexpr tCIExyY d65{0.3127, 0.329};
constexpr tCIExyY d50{0.345704, 0.35854};
constexpr tCIExyY acesWhite{0.32168, 0.33767};

// The two matrices belong together: `conesToXyz` is the rounded inverse of `xyzToCones`, so a
// change to one needs a change to the other.
constexpr ColorMatrix xyzToCones{
    {{0.8951f, 0.2664f, -0.1614f}, {-0.7502f, 1.7135f, 0.0367f}, {0.0389f, -0.0685f, 1.0296f}}};
constexpr ColorMatrix conesToXyz{{{0.9869929f, -0.1470543f, 0.1599627f},
                                  {0.4323053f, 0.5183603f, 0.0492912f},
                                  {-0.0085287f, 0.0400428f, 0.9684867f}}};

constexpr float singularDeterminant = 1e-5f;
constexpr double smallestDivisor = 0.0001;

Vector times(const ColorMatrix& m, const Vector& v)
{
    Vector result;
    for (int row = 0; row < 3; ++row)
        result[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return result;
}

// On a vector, `b` acts first and `a` second.
ColorMatrix product(const ColorMatrix& a, const ColorMatrix& b)
{
    ColorMatrix result;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            result[row][column] = a[row][0] * b[0][column] + a[row][1] * b[1][column] + a[row][2] * b[2][column];
    return result;
}

ColorMatrix diagonal(const Vector& v)
{
    return {{{v[0], 0, 0}, {0, v[1], 0}, {0, 0, v[2]}}};
}

ColorMatrix inverseOrIdentity(const ColorMatrix& m)
{
    // The cyclic indices bring the sign along with the minor: row 0, column 1 gives m12 m20 - m10
    // m22, which is already negated.
    const auto cofactor = [&](int row, int column) {
        const int r1 = (row + 1) % 3, r2 = (row + 2) % 3, c1 = (column + 1) % 3, c2 = (column + 2) % 3;
        return m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
    };
    const float determinant = m[0][0] * cofactor(0, 0) + m[0][1] * cofactor(0, 1) + m[0][2] * cofactor(0, 2);
    if (std::abs(determinant) < singularDeterminant)
        return identityColorMatrix;

    ColorMatrix inverse;
    // The indices are swapped on writing, because the inverse is the transposed cofactor matrix
    // over the determinant.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            inverse[column][row] = cofactor(row, column) / determinant;
    return inverse;
}

Vector toVector(const tCIEXYZ& xyz)
{
    return {static_cast<float>(xyz.X), static_cast<float>(xyz.Y), static_cast<float>(xyz.Z)};
}

} // namespace

// clang-format off
constinit const std::array<ProfilePrimaries, builtInColorSpaceCount> InternalCMS::internalPrimaries{{
    {"sRGB", d65, {0.64, 0.33}, {0.3, 0.6}, {0.15, 0.06}, srgbCurve},
    {"Rec.2020", d65, {0.708, 0.292}, {0.17, 0.797}, {0.131, 0.046}, rec2020Curve},
    {"DCI-P3", {0.314, 0.351}, {0.68, 0.32}, {0.265, 0.69}, {0.15, 0.06}, gamma26Curve},
    {"Display P3 D50", d50, {0.68, 0.32}, {0.265, 0.69}, {0.15, 0.06}, srgbCurve},
    {"Display P3 D65", d65, {0.68, 0.32}, {0.265, 0.69}, {0.15, 0.06}, srgbCurve},
    // The working space is linear; this curve applies only where integer pixels are held in it.
    {"ACEScg", acesWhite, {0.713, 0.293}, {0.165, 0.83}, {0.128, 0.044}, rec2020Curve},
    {"compatible with Adobe RGB (1998)", d65,
        {0.639996511, 0.329996864}, {0.210005295, 0.710004866}, {0.149997606, 0.060003644}, gamma22Curve},
    {"ProPhotoRGB", d50, {0.734699, 0.265301}, {0.159597, 0.840403}, {0.036598, 0.000105}, proPhotoCurve},
    {"ProPhotoRGB-TRC-2.4", d50, {0.734699, 0.265301}, {0.159597, 0.840403}, {0.036598, 0.000105}, srgbCurve},
    {"ACES 2065-1", acesWhite, {0.7347, 0.2653}, {0.0, 1.0}, {0.0001, -0.077}, rec2020Curve},
    {"Wide-gamut RGB", {0.3457, 0.3585}, {0.7347, 0.2653}, {0.1152, 0.8264}, {0.1566, 0.0177}, gamma22Curve},
}};
// clang-format on

float TransferCurve::decode(float encoded) const
{
    const auto& [g, a, b, c, d, e, f] = curveParams;
    if (curveType == power)
        return static_cast<float>(std::pow(encoded, g));
    if (curveType != powerWithToe)
        return encoded;
    // Negative values take the toe too and stay negative; d itself goes to the power branch.
    if (encoded < d)
        return static_cast<float>(c * encoded);
    const auto base = static_cast<float>(a * encoded + b);
    // A negative base with a fractional exponent would give NaN.
    return base > 0 ? static_cast<float>(std::pow(base, g)) : 0.0f;
}

float TransferCurve::encode(float linear) const
{
    const auto& [g, a, b, c, d, e, f] = curveParams;
    if (curveType == power)
        return static_cast<float>(std::pow(linear, 1 / g));
    if (curveType != powerWithToe)
        return linear;
    // The toe ends at the linear value that decode() gives for d, about 0.00313 for sRGB. There
    // 0.002 lies in the toe and becomes 0.002 * 12.92 = 0.0258, while 0.5 takes the power branch
    // and becomes 0.735.
    const auto endOfToe = static_cast<float>(std::pow(static_cast<float>(a * d + b), g));
    if (linear < endOfToe)
        return c < smallestDivisor ? 0.0f : static_cast<float>(linear / c);
    // Both are divisors in the line below, so values near 0 give 0 instead of infinity.
    if (std::abs(g) < smallestDivisor || std::abs(a) < smallestDivisor)
        return 0;
    return static_cast<float>((std::pow(linear, 1 / g) - b) / a);
}

// Divides by y, which must not be 0. D65 at Y = 1 gives about (0.9505, 1, 1.0891).
tCIEXYZ calculateWhitepointXYZ(const tCIExyY& white)
{
    return {white.x * white.Y / white.y, white.Y, (1 - white.x - white.y) * white.Y / white.y};
}

void calculateXYZs(const ProfilePrimaries& space, ColorMatrix& rgbToXyz, ColorMatrix& xyzToRgb)
{
    const Vector red = toVector(calculateWhitepointXYZ(space.red));
    const Vector green = toVector(calculateWhitepointXYZ(space.green));
    const Vector blue = toVector(calculateWhitepointXYZ(space.blue));
    // Each column is one primary at a luminance of 1, hence the row of ones.
    const ColorMatrix primaries{{{red[0], green[0], blue[0]}, {1, 1, 1}, {red[2], green[2], blue[2]}}};

    // Solves for the amounts of the three primaries that add up to the white, so that RGB (1, 1,
    // 1) lands on the white's XYZ. For sRGB they are about 0.2126, 0.7152 and 0.0722.
    const Vector sharesOfWhite = times(inverseOrIdentity(primaries), toVector(calculateWhitepointXYZ(space.white)));
    rgbToXyz = product(primaries, diagonal(sharesOfWhite));
    xyzToRgb = inverseOrIdentity(rgbToXyz);
}

ColorMatrix getChromaticAdaptionBradford(const tCIEXYZ& sourceWhite, const tCIEXYZ& destinationWhite)
{
    // Each cone response is scaled by destination over source, so equal whites give factors of 1
    // and nearly the identity matrix.
    const Vector from = times(xyzToCones, toVector(sourceWhite));
    const Vector to = times(xyzToCones, toVector(destinationWhite));
    return product(product(conesToXyz, diagonal({to[0] / from[0], to[1] / from[1], to[2] / from[2]})), xyzToCones);
}

ColorMatrix conversionMatrix(const ProfilePrimaries& source, const ProfilePrimaries& destination)
{
    ColorMatrix sourceToXyz, xyzToDestination, unused;
    calculateXYZs(source, sourceToXyz, unused);
    calculateXYZs(destination, unused, xyzToDestination);
    const ColorMatrix adaptation =
        getChromaticAdaptionBradford(calculateWhitepointXYZ(source.white), calculateWhitepointXYZ(destination.white));
    // Read from the right: source RGB to XYZ, white to white, XYZ to destination RGB.
    return product(product(xyzToDestination, adaptation), sourceToXyz);
}

} // namespace vlx
