#pragma once

#include "io/bytes.h"

#include <functional>
#include <map>
#include <string>

namespace vlx::io {

/// Precedes the TIFF-structured data in a JPEG segment.
constexpr std::string_view kExifSignature{"Exif\0\0", 6};
/// What a JPEG segment holds besides its length and that signature.
constexpr size_t kLargestExifData = 65527;

constexpr double kCentimetresPerInch = 2.54;
constexpr double kInchesPerMetre = 100 / kCentimetresPerInch;

enum class ExifType : uint16_t {
    byte = 1,
    ascii = 2,
    uint16 = 3,
    uint32 = 4,
    rational = 5,
    int8 = 6,
    undefined = 7,
    int16 = 8,
    int32 = 9,
    signedRational = 10,
    float32 = 11,
    float64 = 12,
    directory = 13,
    uint64 = 16,
    directory64 = 18,
};

/// The value of one tag.
struct ExifValue {
    static ExifValue ofText(std::string_view text);
    /// A rational takes two numbers.
    static ExifValue ofNumbers(ExifType type, std::span<const uint32_t> numbers);
    static ExifValue ofShort(uint32_t number) { return ofNumbers(ExifType::uint16, {&number, 1}); }
    /// To four decimals.
    static ExifValue ofRatio(double value);

    /// Up to the first NUL, without trailing blanks.
    std::string text() const;
    /// Counts numerators and denominators separately; 0 beyond the last.
    uint64_t number(size_t index) const;

    ExifType type = ExifType::undefined;
    Bytes bytes; ///< little-endian
};

/// How directories are laid out in the file that they go into.
struct TiffFlavour {
    std::endian order = std::endian::little;
    bool big = false; ///< BigTIFF
};

/// The tags that describe a photograph. Those that describe how a file stores its pixels, and the thumbnail, are not
/// among them.
struct ExifDirectories {
    using Directory = std::map<uint16_t, ExifValue>;

    static constexpr uint16_t kPhotoPointer = 34665;
    static constexpr uint16_t kGpsPointer = 34853;

    /// Reads TIFF-structured data, a whole TIFF or RAW file included. What is damaged is left out.
    static ExifDirectories parse(ByteView tiffData);
    /// Copies the bytes from `position` on into `target` and answers how many there were.
    using ReadAt = std::function<size_t(uint64_t position, std::span<uint8_t> target)>;
    /// The same for TIFF-structured data of `size` bytes that `readAt` reads piece by piece, such as a large file.
    static ExifDirectories parse(uint64_t size, const ReadAt& readAt);
    /// One directory with its values, for the even position `offset` of a file.
    static Bytes encodeDirectory(const Directory& directory, uint64_t offset, TiffFlavour flavour);

    /// TIFF-structured data of at most kLargestExifData bytes; nothing when there are no tags.
    Bytes encode() const;
    bool empty() const { return main.empty() && photo.empty() && gps.empty(); }
    /// The value of a resolution tag, 0 when it is missing.
    double dotsPerInch(uint16_t tag) const;

    Directory main;
    Directory photo;
    Directory gps;
    bool saysAdobeRgb = false; ///< how cameras mark that space without embedding a profile

    /// A maker's note holds offsets of its own, so it stays readable only in its old place and byte order.
    Bytes makerNote;
    uint64_t makerNoteOffset = 0;
    std::endian order = std::endian::little;
};

} // namespace vlx::io
