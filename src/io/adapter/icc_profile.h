#pragma once

#include "core/math/matrix.h"
#include "formats/plugin/format_record.h"
#include "io/bytes.h"

#include <optional>

namespace vlx::io {

/// The linear space in which the engine keeps half and float pixels.
constexpr tColorSpaceType kInternalSpace = colorSpaceACEScg;

/// Acts on column vectors (R, G, B) or (X, Y, Z).
using Matrix3 = tmatrix3x3<double>;

struct Chromaticities {
    tCIExyY red, green, blue, white;
};

/// An RGB space that a matrix and one transfer curve describe.
class IccProfile {
public:
    /// One of the host's spaces, with its own transfer curve or a linear one. A custom space counts as sRGB.
    static IccProfile builtIn(const _FormatRecord& record, tColorSpaceType space, bool linear);
    /// Nothing when the bytes are no profile of this kind.
    static std::optional<IccProfile> fromBytes(ByteView bytes);
    /// A linear space; nothing for impossible primaries.
    static std::optional<IccProfile> fromChromaticities(const Chromaticities& primaries);

    const Bytes& bytes() const { return bytes_; }
    /// From linear RGB to XYZ relative to D50.
    const Matrix3& toXyz() const { return toXyz_; }
    /// From the linear RGB of this space to that of `other`.
    Matrix3 conversionTo(const IccProfile& other) const { return inverse(other.toXyz_) * toXyz_; }
    Chromaticities chromaticities() const;
    /// The linear values of `codes` evenly spaced codes from black to white.
    std::vector<float> decodingTable(int codes) const;

private:
    Bytes bytes_;
    Matrix3 toXyz_;
    Matrix3 adaptation_; ///< from the space's own white to D50
};

/// True when the header says that the profile describes RGB pixels.
bool isRgbProfile(ByteView bytes);

/// Multiplies the colours of `count` pixels and leaves their alpha.
void transformColors(PixelFloat* pixels, int count, const Matrix3& matrix);

} // namespace vlx::io
