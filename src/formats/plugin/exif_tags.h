#pragma once

namespace vlx {

/// The tag numbers that the program and its format plug-ins read or write. Main, EXIF and GPS directories share one
/// number space.
namespace ExifTag {
enum : int {
    gpsVersion = 0,
    gpsLatitudeRef = 1,
    gpsLatitude = 2,
    gpsLongitudeRef = 3,
    gpsLongitude = 4,
    gpsAltitudeRef = 5,
    gpsAltitude = 6,
    gpsDirectionRef = 16,
    gpsDirection = 17,
    make = 271,
    model = 272,
    orientation = 274,
    xResolution = 282,
    yResolution = 283,
    resolutionUnit = 296,
    software = 305,
    exposureTime = 33434,
    fNumber = 33437,
    isoSpeed = 34855,
    dateTimeOriginal = 36867,
    focalLength = 37386,
    subSecTimeOriginal = 37521,
    focalLength35mm = 41989,
};
} // namespace ExifTag

/// The raw EXIF block is a JPEG APP1 segment without its marker: its own length (two bytes, big-endian), "Exif" and
/// two zeros, then TIFF-structured data.
constexpr unsigned kExifBlockHeaderSize = 8;
constexpr unsigned exifBlockSize(const unsigned char* block)
{
    return block ? unsigned{block[0]} << 8 | block[1] : 0;
}

} // namespace vlx
