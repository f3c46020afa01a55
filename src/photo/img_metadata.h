#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vlx {

class ExifInfo;
class ImgHistory;
class tbaseImageData;
class tbaseImageProperties;

/// What a file says about its picture. Missing EXIF values read as 0.
class ImgMetadata {
public:
    static constexpr double invalidEV = -1000;
    static constexpr int64_t unknownDate = -1;

    ImgMetadata();
    ImgMetadata(const ImgMetadata& other);
    ImgMetadata& operator=(const ImgMetadata& other);
    ~ImgMetadata();

    /// Drops everything; the resolution becomes 300 dpi.
    void clear();
    /// As clear(), with an empty EXIF block ready to be filled.
    void init();
    void freeEmptyExifData();
    void swap(ImgMetadata& other);

    /// Turns `image` upright and returns the EXIF orientation 1..8 that it had, or 0 when there is none. An image
    /// without pixels only takes the upright size.
    int exifAutoRotate(tbaseImageData* image, ImgHistory* history) const;
    /// Undoes an EXIF orientation, recording the steps in `history` when that is given. `image` may be in memory or
    /// a stream image; one in memory without pixels only takes the size that it would have. False when turning a
    /// stream image lost pixels to a failed swap file.
    static bool orientationRotate(tbaseImageProperties* image, int orientation, ImgHistory* history);
    /// The size of a `width` × `height` picture once an EXIF orientation has been undone.
    static std::pair<int, int> orientedSize(int width, int height, int orientation);

    /// Seconds since 1970 of "YYYY:MM:DD hh:mm:ss", without regard to time zones, or unknownDate.
    static int64_t convertDateStringToSeconds(const std::string& date);
    static bool isLeapYear(int year);
    static int getDaysInMonth(int year, int month);
    int64_t exifCreationDateInSeconds() const;

    double exifExposureTime() const;
    double exifISO() const;
    double exifFNumber() const;
    /// The exposure value at ISO 100. False when f/9 or ISO 100 had to stand in for a missing value, and also,
    /// with invalidEV, when there is no exposure time.
    bool EVfromExif(double& ev) const;

    std::unique_ptr<ExifInfo> exif; ///< May be null.
    std::string text;               ///< An XMP packet, or empty.
    double resolution = 72;         ///< Dots per inch.

private:
    mutable std::optional<int64_t> creationDate_;
};

} // namespace vlx
