#pragma once

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vlx::test {

/// The bytes of a 16-bit grey PNG whose header claims `side` × `side` pixels, followed by enough bytes that the claim
/// is not refused as too much for the file's length. Decoded, it takes `side`² × 8 bytes; its pixels never decode.
inline QByteArray hugePng(int side)
{
    const auto bigEndian = [](uint32_t value) {
        const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QByteArray(bytes, sizeof bytes);
    };
    const auto crc32Of = [](const QByteArray& bytes) {
        uint32_t crc = ~0u;
        for (const char byte : bytes) {
            crc ^= uint8_t(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320u : 0);
        }
        return ~crc;
    };
    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray typed = type + data;
        return bigEndian(uint32_t(data.size())) + typed + bigEndian(crc32Of(typed));
    };
    constexpr char sixteenBitGrey[] = {16, 0, 0, 0, 0}; // depth, colour type, compression, filter, interlace
    const QByteArray header = bigEndian(side) + bigEndian(side) + QByteArray(sixteenBitGrey, sizeof sixteenBitGrey);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", QByteArray(int(int64_t(side) * side / 10000), '\0')) + chunk("IEND", {});
}

inline void writeHugePng(const std::wstring& path, int side)
{
    QFile file(QString::fromStdWString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(hugePng(side));
}

} // namespace vlx::test
