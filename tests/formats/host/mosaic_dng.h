#pragma once

#include "core/io/atomic_file.h"
#include "formats/host/tiff_bytes.h"

namespace vlx::test {

/// A camera with the primaries of sRGB that sees linear (0.4, 0.2, 0.1) in light that halves its red.
inline bool writeMosaicDng(const std::wstring& path)
{
    constexpr int kWidth = 64, kHeight = 48;
    constexpr uint16_t kMosaic[2][2] = {{2000, 2000}, {2000, 1000}};
    using T = TiffBytes;
    T dng;
    for (int i = 0; i < kWidth * kHeight; ++i)
        dng.out.write(kMosaic[i / kWidth % 2][i % 2]);
    std::vector<int> fromXyz;
    for (const int value : {32406, -15372, -4986, -9689, 18758, 415, 557, -2040, 10570})
        fromXyz.insert(fromXyz.end(), {value, 10000});
    dng.addDirectory({{256, T::longs, {kWidth}},
                      {257, T::longs, {kHeight}},
                      {258, T::shorts, {16}},
                      {259, T::shorts, {1}},
                      {262, T::shorts, {32803}},
                      T::textEntry(271, "Acme"),
                      T::textEntry(272, "Snap 1"),
                      {273, T::longs, {8}},
                      {274, T::shorts, {6}},
                      {277, T::shorts, {1}},
                      {279, T::longs, {kWidth * kHeight * 2}},
                      {33421, T::shorts, {2, 2}},
                      {33422, T::bytes, {0, 1, 1, 2}},
                      {50706, T::bytes, {1, 4, 0, 0}},
                      {50717, T::longs, {10000}},
                      {50721, T::signedRationals, fromXyz},
                      {50728, T::rationals, {1, 2, 1, 1, 1, 1}}});
    return replaceFile(path, dng.out.bytes());
}

} // namespace vlx::test
