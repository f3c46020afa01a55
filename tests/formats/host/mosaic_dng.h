#pragma once

#include "core/io/atomic_file.h"
#include "formats/host/tiff_bytes.h"

#include <functional>

namespace vlx::test {

/// An uncompressed 16-bit RGGB mosaic DNG of a camera with the primaries of sRGB.
struct MosaicDng {
    int width = 64;
    int height = 48;
    /// The value of the photosite at (x, y): red where both are even, blue where both are odd, green elsewhere.
    std::function<uint16_t(int x, int y)> sample;
    int white = 10000;
    /// The EXIF orientation; 0 writes none.
    int orientation = 0;
    /// What a neutral grey gives in red, green and blue, as three fractions.
    std::vector<int> asShotNeutral = {1, 1, 1, 1, 1, 1};
};

inline bool writeMosaicDng(const std::wstring& path, const MosaicDng& mosaic)
{
    using T = TiffBytes;
    T dng;
    for (int y = 0; y < mosaic.height; ++y)
        for (int x = 0; x < mosaic.width; ++x)
            dng.out.write(mosaic.sample(x, y));
    std::vector<int> fromXyz;
    for (const int value : {32406, -15372, -4986, -9689, 18758, 415, 557, -2040, 10570})
        fromXyz.insert(fromXyz.end(), {value, 10000});
    std::vector<T::Entry> entries = {{256, T::longs, {mosaic.width}},
                                     {257, T::longs, {mosaic.height}},
                                     {258, T::shorts, {16}},
                                     {259, T::shorts, {1}},
                                     {262, T::shorts, {32803}},
                                     T::textEntry(271, "Acme"),
                                     T::textEntry(272, "Snap 1"),
                                     {273, T::longs, {8}},
                                     {277, T::shorts, {1}},
                                     {279, T::longs, {mosaic.width * mosaic.height * 2}},
                                     {33421, T::shorts, {2, 2}},
                                     {33422, T::bytes, {0, 1, 1, 2}},
                                     {50706, T::bytes, {1, 4, 0, 0}},
                                     {50717, T::longs, {mosaic.white}},
                                     {50721, T::signedRationals, fromXyz},
                                     {50728, T::rationals, mosaic.asShotNeutral}};
    if (mosaic.orientation != 0)
        entries.insert(entries.begin() + 8, {274, T::shorts, {mosaic.orientation}});
    dng.addDirectory(entries);
    return replaceFile(path, dng.out.bytes());
}

/// A camera that sees linear (0.4, 0.2, 0.1) in light that halves its red, held on its side.
inline bool writeMosaicDng(const std::wstring& path)
{
    static constexpr uint16_t kMosaic[2][2] = {{2000, 2000}, {2000, 1000}};
    return writeMosaicDng(path, {.sample = [](int x, int y) { return kMosaic[y % 2][x % 2]; },
                                 .orientation = 6,
                                 .asShotNeutral = {1, 2, 1, 1, 1, 1}});
}

} // namespace vlx::test
